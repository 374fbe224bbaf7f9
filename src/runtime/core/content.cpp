#include "runtime/core/content.h"

namespace varnel {

std::filesystem::path Content::Locate(const std::string& file, const Node* namedBy) const {
    std::string searched;
    for (const auto& folder : folders_) {
        std::error_code ignored;
        if (is_regular_file(folder / file, ignored)) return folder / file;
        searched += (searched.empty() ? "" : " or ") + folder.string();
    }
    if (namedBy) namedBy->Fail("there is no file {} in {}", file, searched);
    throw Error("There is no file {} in {}", file, searched);
}

const Node& Content::Document(const std::string& name, const Node* namedBy) {
    return *Cached<Node>(name, [&] {
        auto document = std::make_shared<Node>(Node::Load(Locate(name + ".yaml", namedBy)));
        // An empty file would otherwise count as one that asks for nothing, and fail, if at all,
        // where it is used.
        if (document->IsNull()) {
            if (namedBy)
                document->Fail("the file is empty, and {}:{} uses it", *namedBy->file,
                               namedBy->line);
            document->Fail("the file is empty");
        }
        return document;
    });
}

}  // namespace varnel
