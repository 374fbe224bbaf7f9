#pragma once

#include <string>

#include "platform/secure_prefs.h"
#include "runtime/core/error.h"
#include "runtime/io/xml_record.h"

namespace varnel {

/// Keeps a whole record, as XML, in one entry of `SecurePrefs`. `T` gives its element's name as
/// `kName`, and its `Fields(visit)` calls `visit("name", member)` for each text, number and flag.
template <class T>
class SecureDataManager {
public:
    explicit SecureDataManager(std::string filename) : key(std::move(filename)), stats(Load()) {}

    /// The record as it was when the manager was made.
    const T& Get() const { return stats; }

    T Load() const {
        T loaded{};
        if (!SecurePrefs::HasKey(key)) return loaded;
        const XmlRecord record = XmlRecord::Parse(SecurePrefs::GetString(key));
        if (record.name != T::kName) {
            throw Error("The entry '{}' holds a {}, not a {}", key, record.name, T::kName);
        }
        loaded.Fields([&record](const char* name, auto& member) {
            for (const auto& [field, text] : record.fields) {
                if (field == name) SecurePrefs::FromText(text, member);
            }
        });
        return loaded;
    }

    void Save(T saved) const {
        XmlRecord record{T::kName};
        saved.Fields([&record](const char* name, const auto& member) {
            record.fields.emplace_back(name, SecurePrefs::ToText(member));
        });
        SecurePrefs::SetString(key, record.ToXml());
        SecurePrefs::Save();
    }

private:
    std::string key;
    T stats;
};

}  // namespace varnel
