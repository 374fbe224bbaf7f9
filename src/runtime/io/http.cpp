/*
 * Carries out HTTP exchanges through libcurl without blocking, and holds the helpers that encode
 * texts and read hosts. A request is set up in the constructor, given its headers, and then driven
 * by Poll until that returns true. While transfer_ is set the exchange is open; success and
 * failure alike reset it and leave the outcome in answer_. A request that fails during setup
 * therefore reports its error at the first Poll.
 */
#include "runtime/io/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include "runtime/core/error.h"

namespace varnel {
namespace {

constexpr long kFirstErrorStatus = 400;

// Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Poll reports as
// an answer that is too long. The limit itself still fits. The unnamed size is 1 by libcurl's
// contract, so count is in bytes.
size_t Receive(char* bytes, size_t, size_t count, void* body) {
    auto& received = *static_cast<std::string*>(body);
    if (received.size() + count > HttpRequest::kLargestAnswer) return 0;
    received.append(bytes, count);
    return count;
}

bool Unreserved(char letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
           (letter >= '0' && letter <= '9') ||
           std::string_view("-._~").find(letter) != std::string_view::npos;
}

}  // namespace

// Works byte by byte, so a letter of two UTF-8 bytes becomes two escapes. "a b" gives "a%20b" and
// ".." gives "%2E%2E", while the dot in "a.b" stays.
std::string EncodeUriComponent(std::string_view text) {
    // Written plainly, these two would be steps through the path.
    const bool dots = text == "." || text == "..";
    std::string encoded;
    for (const char letter : text) {
        if (Unreserved(letter) && !dots) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

std::string EncodeForm(const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += EncodeUriComponent(name) + '=' + EncodeUriComponent(value);
    }
    return body;
}

// Uses libcurl's own parser, so that checks on the host agree with where the request goes. On
// failure host stays null, which curl_free accepts, and the name stays empty.
std::string HostOf(const std::string& url) {
    CURLU* parsed = curl_url();
    char* host = nullptr;
    std::string name;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        name = host;
    }
    curl_free(host);
    curl_url_cleanup(parsed);
    if (name.starts_with('[') && name.ends_with(']')) return name.substr(1, name.size() - 2);
    return name;
}

bool IsThisComputer(const std::string& url) {
    const std::string host = HostOf(url);
    in_addr v4{};
    in6_addr v6{};
    // The address is in network byte order; ntohl brings its first number to the top eight bits. A
    // name that merely begins with 127 is no address to inet_pton, and goes on to the comparison
    // with localhost.
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return strcasecmp(host.c_str(), "localhost") == 0;
}

struct HttpRequest::Transfer {
    // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
    // the header list goes last because the easy handle refers to it.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
};

HttpRequest::HttpRequest(const std::string& method, const std::string& url, const std::string& body)
    : transfer_(std::make_unique<Transfer>()) {
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from resolving dot segments in the path before it sends the address.
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(kTimeOut.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise the end of a request would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this pointer into the object during the transfer. That holds because the class
    // can be neither copied nor moved, given its unique_ptr and its declared destructor.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer_.body);
    // A site's proxy cannot reach a service on this computer, and must not see its passwords.
    if (IsThisComputer(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (method != "GET") {
        // The size must be set before the copy is made: libcurl would otherwise measure the body
        // up to its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        // Post fields imply POST; this puts the caller's method in its place.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    if (curl_multi_add_handle(transfer_->multi, easy) != CURLM_OK) {
        transfer_.reset();
        answer_.error = "The request could not be set up";
    }
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::SetHeader(const std::string& name, const std::string& value) {
    if (!transfer_) return;
    // A line break in a token would begin a header of the sender's choosing.
    if (value.find_first_of("\r\n") != std::string::npos) {
        transfer_.reset();
        answer_.error = fmt::format("The header {} holds a line break", name);
        return;
    }
    // Appending may return a new head, as it does for the first header, so the list is handed to
    // the easy handle again each time.
    transfer_->headers = curl_slist_append(transfer_->headers, (name + ": " + value).c_str());
    curl_easy_setopt(transfer_->easy, CURLOPT_HTTPHEADER, transfer_->headers);
}

// Does what can be done now, then asks whether the transfer has ended; no message means it goes
// on. Once it has ended, further calls return true and leave the answer alone.
bool HttpRequest::Poll() {
    if (!transfer_) return true;
    int count = 0;
    const CURLMcode progress = curl_multi_perform(transfer_->multi, &count);
    const CURLMsg* end = curl_multi_info_read(transfer_->multi, &count);
    if (progress != CURLM_OK) {
        answer_.error = curl_multi_strerror(progress);
    } else if (!end) {
        return false;
    } else if (end->data.result == CURLE_WRITE_ERROR) {
        answer_.error = fmt::format("The answer is longer than {} bytes", kLargestAnswer);
    } else if (end->data.result != CURLE_OK) {
        answer_.error = curl_easy_strerror(end->data.result);
    } else {
        long status = 0;
        curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
        answer_.code = status;
        // An error status still counts as an answer: a 404 leaves its code and body beside the
        // error text.
        if (status >= kFirstErrorStatus) answer_.error = fmt::format("HTTP status {}", status);
    }
    // Comes last, since the end message and the status belong to the handles that it frees.
    transfer_.reset();
    return true;
}

}  // namespace varnel
