/*
 * Loads the site's settings and refuses a wrong value at startup, with a message tied to the node
 * that holds it. Load parses the file into a tree of nodes, checks the keys of each section and
 * passes the values to small readers. A reader checks the text of its node and either yields a
 * value or calls Fail, which does not return. A section that is left out keeps the defaults of the
 * Settings struct.
 */
#include "runtime/core/settings.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/core/node.h"
#include "runtime/io/cipher.h"
#include "runtime/io/http.h"

namespace varnel {
namespace {

// A missing node leaves the caller's default in place. Both limits are allowed: 160 passes and 159
// fails.
void ReadPixels(const Node* node, int& pixels) {
    if (!node) return;
    pixels = node->Integer();
    if (pixels < 160 || pixels > 8192) node->Fail("a window is from 160 to 8192 pixels a side");
}

// The parameter is unsigned so that the bytes of a UTF-8 letter, 128 and above, do not count: as
// signed chars they would be negative, and so less than a space.
bool IsControl(unsigned char c) {
    return c < ' ' || c == 127;
}

// A space or a line break, often pasted in with an address, would only fail at the first request
// or connection.
void RefuseBlanks(const Node& address, std::string_view name) {
    const auto blank = std::ranges::find_if(
        address.Text(), [](unsigned char c) { return c == ' ' || IsControl(c); });
    if (blank != address.text.end()) {
        // Positions count from 1: in "ab c" the space has index 2 and is reported as character 3.
        address.Fail("{} has a space or a line break at character {}", name,
                     blank - address.text.begin() + 1);
    }
}

log::Level ReadLevel(const Node& node) {
    if (node.Text() == "info") return log::Level::Info;
    if (node.text == "warning") return log::Level::Warning;
    if (node.text == "error") return log::Level::Error;
    node.Fail("expected info, warning or error, not '{}'", node.text);
}

std::string ReadUrl(const Node& node) {
    std::string url = node.Text().substr(0, node.text.find_last_not_of('/') + 1);
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        node.Fail("expected an address that begins with https:// or http://");
    }
    return url;
}

// Passwords, PINs and tokens would cross the network in the clear.
void RefusePlainHttp(const Node& url, const std::string& text) {
    if (!text.starts_with("http://") || IsThisComputer(text)) return;
    url.Fail(
        "platform.baseUrl: http:// would send passwords, PINs and tokens to '{}' "
        "unencrypted; use https://, or set platform.allowPlainHttp: true if the site's "
        "network is private",
        HostOf(text));
}

PlatformSettings ReadPlatform(const Node& node) {
    node.AllowOnly({"baseUrl", "allowPlainHttp", "loginType", "requiresPIN", "apiToken"});
    PlatformSettings platform{.requiresPIN = node.Flag("requiresPIN", false)};
    const Node* url = node.Find("baseUrl");
    if (url) RefuseBlanks(*url, "baseUrl");
    // An empty baseUrl counts as none, so the optional stays unset. allowPlainHttp matters only
    // beside an address that is not empty.
    if (url && !url->Text().empty()) {
        platform.baseUrl = ReadUrl(*url);
        if (!node.Flag("allowPlainHttp", false)) RefusePlainHttp(*url, *platform.baseUrl);
    }
    if (const Node* token = node.Find("apiToken")) {
        // It goes out in a header, where each request would refuse a line break: say so at start.
        const auto control = std::ranges::find_if(token->Text(), IsControl);
        if (control != token->text.end()) {
            token->Fail("apiToken has a line break or another control character at character {}",
                        control - token->text.begin() + 1);
        }
        platform.apiToken = token->text;
    }
    if (const Node* type = node.Find("loginType")) {
        // The match is exact, so "device" is refused as well. Without the key, deviceLogin stays
        // false.
        platform.deviceLogin = type->Text() == "Device";
        if (!platform.deviceLogin && type->text != "Username") {
            type->Fail("expected Username or Device, not '{}'", type->text);
        }
    }
    return platform;
}

void ReadRelay(const Node& node, Settings& settings) {
    node.AllowOnly({"host", "port"});
    const Node* host = node.Find("host");
    if (host) RefuseBlanks(*host, "host");
    if (host && !host->Text().empty()) settings.relayHost = host->text;
    if (const Node* port = node.Find("port")) {
        // The range is checked before the cast to 16 bits, which would otherwise turn 65537 into
        // port 1.
        if (port->Integer() < 1 || port->Integer() > UINT16_MAX)
            port->Fail("a port is from 1 to {}", UINT16_MAX);
        settings.relayPort = static_cast<uint16_t>(port->Integer());
    }
}

// The size counts bytes, and one printable ASCII character is one byte, so the count in the
// message holds for what the user typed. Bytes of other letters fall outside the range whether
// char is signed or not.
std::string ReadStoreKey(const Node& node) {
    const auto ascii = [](char letter) { return letter >= ' ' && letter <= '~'; };
    if (node.Text().size() != kAesKeyLength || !std::ranges::all_of(node.text, ascii)) {
        node.Fail("store.key is exactly {} ASCII characters", kAesKeyLength);
    }
    return node.text;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const Node root = Node::Load(file);
    root.AllowOnly({"window", "log", "content", "platform", "relay", "store"});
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
            // A relative folder is taken from the settings file's own folder, not from the working
            // directory; an absolute one replaces that base. The reference points into the vector
            // and holds only until the next emplace_back.
            const auto& path =
                settings.contentFolders.emplace_back(file.parent_path() / folder.Text());
            if (!is_directory(path)) folder.Fail("there is no folder {}", path.string());
        }
    }
    if (const Node* platform = root.Find("platform")) settings.platform = ReadPlatform(*platform);
    if (const Node* relay = root.Find("relay")) ReadRelay(*relay, settings);
    if (const Node* store = root.Find("store")) {
        store->AllowOnly({"key"});
        if (const Node* key = store->Find("key")) settings.storeKey = ReadStoreKey(*key);
    }
    return settings;
}

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over, as the XDG rules ask, and the folder under
    // HOME is used. Without HOME, the files go below the working directory.
    if (data && *data == '/') return std::filesystem::path(data) / "varnel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/varnel";
}

}  // namespace varnel
