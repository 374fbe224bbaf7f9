#include "runtime/io/http.h"

#include <curl/curl.h>

#include "runtime/core/error.h"

namespace varnel {
namespace {

constexpr long kFirstErrorStatus = 400;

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

struct HttpRequest::Transfer {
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
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(kTimeOut.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise the end of a request would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer_.body);
    // A site's proxy cannot reach a service on this computer, and must not see its passwords.
    if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }
    if (method != "GET") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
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
    transfer_->headers = curl_slist_append(transfer_->headers, (name + ": " + value).c_str());
    curl_easy_setopt(transfer_->easy, CURLOPT_HTTPHEADER, transfer_->headers);
}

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
        if (status >= kFirstErrorStatus) answer_.error = fmt::format("HTTP status {}", status);
    }
    transfer_.reset();
    return true;
}

}  // namespace varnel
