#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ref.h"
#include "runtime/scene/object.h"

namespace varnel {

/// The ids of one scene file, or of one use of a template.
class NameScope {
public:
    /// What is not found here is looked for in `outer`, which must outlive the look-up.
    explicit NameScope(const NameScope* outer) : outer_(outer) {}

    /// `inner` holds the ids of the templates that `object` was made from.
    void Add(const std::string& id, Object& object, std::vector<std::shared_ptr<NameScope>> inner);

    /// The objects that an id names; `id/inner` reaches into the template that `id` was made from.
    std::vector<Object*> Resolve(std::string_view path) const;
    /// The same, without looking in the outer scopes.
    std::vector<Object*> ResolveHere(std::string_view path) const;

private:
    struct Entry {
        Ref<Object> object;
        std::vector<std::shared_ptr<NameScope>> inner;
    };

    const NameScope* outer_;
    std::multimap<std::string, Entry, std::less<>> entries_;
};

}  // namespace varnel
