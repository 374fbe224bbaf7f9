/*
 * Loads shared data files by name through the content cache, and notes which fields each file
 * leaves out, so that a message can later point to the file and line.
 */
#include "runtime/scene/data_asset.h"

#include <map>
#include <utility>

#include "runtime/core/content.h"

namespace varnel {
namespace {

using OmissionMap = std::map<std::string, std::string, std::less<>>;

// By field name: the first file read that leaves it out. It lasts as long as the content.
OmissionMap& Omissions() {
    return *Content::Get().Cached<OmissionMap>("", [] { return std::make_shared<OmissionMap>(); });
}

}  // namespace

DataAsset& DataAsset::Find(const Node& name) {
    return *Content::Get().Cached<DataAsset>(name.Text(), [&] {
        const Node& file = Content::Get().Document(name.text, &name);
        // The reader below also takes a bare type name, which has no child to read the fields
        // from; this turns it away first.
        if (!file.IsMap()) file.Fail("expected a type with its fields");
        std::unique_ptr<DataAsset> asset;
        FieldReader<decltype(asset)>::Read(asset, file, NoNames());
        // The reader has already made sure that there is exactly one child: the type, with its
        // fields below it.
        const Node& bank = file.children.at(0);
        for (const std::string_view field : asset->FieldsNotIn(bank)) {
            // Keeps the entry that is there, so the first file to leave a field out is the one
            // named.
            Omissions().try_emplace(std::string(field),
                                    fmt::format("{}:{}: no file supplies '{}' of {}", *bank.file,
                                                bank.line, field, bank.key));
        }
        return asset;
    });
}

std::optional<std::string> DataAsset::Omission(std::string_view field) {
    const auto found = Omissions().find(field);
    if (found == Omissions().end()) return std::nullopt;
    // The emptied entry stays in the map, so a second question gets an empty text and not
    // `nullopt`.
    return std::exchange(found->second, "");
}

std::vector<Object*> NoNames::Resolve(const Node& name) const {
    name.Fail("this file cannot name an object of a scene");
}

}  // namespace varnel
