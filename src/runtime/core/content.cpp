#include "runtime/core/content.h"

namespace varnel {
namespace {

// Whatever stands under the name in a folder, such as a site's, was meant to supply the file, so
// one that cannot be read is refused rather than passed over for the next folder's.
void RefuseUnreadable(const std::filesystem::path& path, const Node* namedBy) {
    std::error_code fault;
    const auto status = std::filesystem::status(path, fault);
    const std::string why = status.type() == std::filesystem::file_type::directory
                                ? "this is a folder, not a file"
                            : fault ? fault.message()
                                    : "this is not a plain file";
    if (namedBy) namedBy->Fail("{}: {}", path.string(), why);
    throw Error("{}: {}", path.string(), why);
}

}  // namespace

std::filesystem::path Content::Locate(const std::string& file, const Node* namedBy) const {
    std::string searched;
    for (const auto& folder : folders_) {
        const std::filesystem::path path = folder / file;
        std::error_code ignored;
        if (is_regular_file(path, ignored)) return path;
        if (exists(symlink_status(path, ignored))) RefuseUnreadable(path, namedBy);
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
