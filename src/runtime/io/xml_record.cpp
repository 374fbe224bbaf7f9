/*
 * Turns an XML element and its children into a record of names and texts, and back, with pugixml.
 * Fields keep the order of the children, and a repeated name stays repeated.
 */
#include "runtime/io/xml_record.h"

#include <pugixml.hpp>

#include <sstream>

#include "runtime/core/error.h"

namespace varnel {

XmlRecord XmlRecord::Parse(const std::string& xml) {
    pugi::xml_document document;
    // By default pugixml drops text that is only whitespace. The second flag keeps it where it is
    // an element's sole content, so a field of one space stays one space.
    const pugi::xml_parse_result result =
        document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw Error("The text is not XML: {}", result.description());
    XmlRecord record{document.document_element().name()};
    for (const pugi::xml_node& field : document.document_element().children()) {
        record.fields.emplace_back(field.name(), field.text().get());
    }
    return record;
}

std::string XmlRecord::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(name.c_str());
    for (const auto& [field, text] : fields) root.append_child(field.c_str()).text() = text.c_str();
    std::ostringstream xml;
    document.save(xml, "", pugi::format_raw, pugi::encoding_utf8);
    return xml.str();
}

}  // namespace varnel
