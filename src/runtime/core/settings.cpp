#include "runtime/core/settings.h"

#include <cstdlib>

#include "runtime/core/node.h"

namespace varnel {
namespace {

void ReadPixels(const Node* node, int& pixels) {
    if (!node) return;
    pixels = node->Integer();
    if (pixels < 160 || pixels > 8192) node->Fail("a window is from 160 to 8192 pixels a side");
}

log::Level ReadLevel(const Node& node) {
    if (node.Text() == "info") return log::Level::Info;
    if (node.text == "warning") return log::Level::Warning;
    if (node.text == "error") return log::Level::Error;
    node.Fail("expected info, warning or error, not '{}'", node.text);
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const Node root = Node::Load(file);
    root.AllowOnly({"window", "log", "content"});
    Settings settings;
    if (const Node* window = root.Find("window")) {
        window->AllowOnly({"width", "height"});
        ReadPixels(window->Find("width"), settings.windowWidth);
        ReadPixels(window->Find("height"), settings.windowHeight);
    }
    if (const Node* log = root.Find("log")) {
        log->AllowOnly({"level"});
        settings.logLevel = ReadLevel((*log)["level"]);
    }
    if (const Node* content = root.Find("content")) {
        content->AllowOnly({"folders"});
        for (const Node& folder : (*content)["folders"].Items()) {
            const auto& path =
                settings.contentFolders.emplace_back(file.parent_path() / folder.Text());
            if (!is_directory(path)) folder.Fail("there is no folder {}", path.string());
        }
    }
    return settings;
}

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path(data) / "varnel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/varnel";
}

}  // namespace varnel
