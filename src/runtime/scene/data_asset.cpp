#include "runtime/scene/data_asset.h"

#include "runtime/core/content.h"

namespace varnel {

DataAsset& DataAsset::Find(const Node& name) {
    return *Content::Get().Cached<DataAsset>(name.Text(), [&] {
        const Node& file = Content::Get().Document(name.text, &name);
        if (!file.IsMap()) file.Fail("expected a type with its fields");
        std::unique_ptr<DataAsset> asset;
        FieldReader<decltype(asset)>::Read(asset, file, NoNames());
        return asset;
    });
}

std::vector<Object*> NoNames::Resolve(const Node& name) const {
    name.Fail("this file cannot name an object of a scene");
}

}  // namespace varnel
