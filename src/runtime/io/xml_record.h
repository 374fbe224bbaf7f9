#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varnel {

/// An XML element whose children each hold one text.
struct XmlRecord {
    /// Fails on a text that is not XML.
    static XmlRecord Parse(const std::string& xml);
    /// As a UTF-8 document without indentation.
    std::string ToXml() const;

    std::string name;
    std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace varnel
