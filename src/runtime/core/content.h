#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/core/node.h"
#include "runtime/core/service.h"

namespace varnel {

/// Finds the files that scenes name, and keeps what has been loaded from them.
class Content : public Service<Content> {
public:
    /// The first of `folders` that has a file supplies it.
    explicit Content(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    /// Where a file is. When no folder has it, the error points at `namedBy`.
    std::filesystem::path Locate(const std::string& file, const Node* namedBy = nullptr) const;

    /// A parsed YAML file, given without its ending.
    const Node& Document(const std::string& name, const Node* namedBy = nullptr);

    /// What `load` made for this name when it was first asked for.
    template <class T, class Load>
    std::shared_ptr<T> Cached(const std::string& name, Load&& load) {
        const Key key{typeid(T), name};
        if (const auto found = cache_.find(key); found != cache_.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        std::shared_ptr<T> made = load();
        cache_.emplace(key, made);
        return made;
    }

private:
    using Key = std::pair<std::type_index, std::string>;

    std::vector<std::filesystem::path> folders_;
    std::map<Key, std::shared_ptr<void>> cache_;
};

}  // namespace varnel
