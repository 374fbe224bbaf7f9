/*
 * Keeps objects under their ids and finds them by path, one part at a time through the inner
 * scopes. Several objects may share an id, and all of them are returned.
 */
#include "runtime/scene/name_scope.h"

namespace varnel {

void NameScope::Add(const std::string& id, Object& object,
                    std::vector<std::shared_ptr<NameScope>> inner) {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.object; });
    entries_.emplace(id, Entry{object, std::move(inner)});
}

std::vector<Object*> NameScope::Resolve(std::string_view path) const {
    std::vector<Object*> found = ResolveHere(path);
    // The outer scope is asked only when nothing matched, so an inner id hides the same id
    // outside.
    return found.empty() && outer_ ? outer_->Resolve(path) : found;
}

std::vector<Object*> NameScope::ResolveHere(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<Object*> found;
    for (auto [entry, end] = entries_.equal_range(path.substr(0, slash)); entry != end; ++entry) {
        const auto& [object, inner] = entry->second;
        if (!object) continue;
        if (slash == std::string_view::npos) {
            found.push_back(object.get());
            continue;
        }
        for (const auto& scope : inner) {
            // For `a/b/c`, this scope matches `a` and the inner ones get `b/c`.
            for (Object* part : scope->ResolveHere(path.substr(slash + 1))) found.push_back(part);
        }
    }
    return found;
}

}  // namespace varnel
