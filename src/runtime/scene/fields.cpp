/*
 * Creates registered types by name and sets their declared members from parsed values. Configure
 * passes each entry of a map to SetField, which calls the reader stored with the field, and that
 * reader casts the untyped member pointer back to its real type.
 */
#include "runtime/scene/fields.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace varnel {
namespace {

// A local static is built on first use, so registrations made during static initialisation find
// the map ready, whatever order the source files are initialised in.
std::map<std::string, Factory, std::less<>>& Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Configurable::Configure(const Node& values, const Names& names) {
    if (values.IsNull()) return;
    if (!values.IsMap()) {
        if (fields_.empty()) values.Fail("{} has no fields", TypeName(typeid(*this)));
        return fields_.front().read(fields_.front().member, values, names);
    }
    for (const Node& entry : values.children) {
        if (!SetField(entry.key, entry, names)) {
            entry.Fail("{} has no field '{}'", TypeName(typeid(*this)), entry.key);
        }
    }
}

bool Configurable::SetField(std::string_view name, const Node& value, const Names& names) {
    const auto field = std::ranges::find(fields_, name, &Field::name);
    if (field == fields_.end()) return false;
    // A null value still counts as found: the field keeps what it holds and no error is raised.
    if (!value.IsNull()) field->read(field->member, value, names);
    return true;
}

std::vector<std::string_view> Configurable::FieldsNotIn(const Node& values) const {
    std::vector<std::string_view> absent;
    for (const Field& field : fields_) {
        if (!values.IsMap() || !values.Find(field.name)) absent.push_back(field.name);
    }
    return absent;
}

void RegisterFactory(std::string_view name, Factory factory) {
    Factories().emplace(name, factory);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, `npos + 1` wraps to 0 and the whole name stays; `varnel::Object` becomes
    // `Object`.
    return name.substr(name.rfind(':') + 1);
}

std::unique_ptr<Configurable> CreateConfigurable(const std::string& name, const Node& where) {
    const auto found = Factories().find(name);
    if (found == Factories().end()) where.Fail("unknown key or type '{}'", name);
    return found->second();
}

}  // namespace varnel
