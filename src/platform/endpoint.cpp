/*
 * Carries one HTTP request from its parts to its listeners. `Run` is the task that drives it:
 * `Send` builds the transport request, the loop polls it once a frame, and `Finish` turns the
 * answer into a status and raises `IsDone`. The transport request exists only between `Send` and
 * `Finish`, so `SetRequestHeaders` may be called only in that span.
 */
#include "platform/endpoint.h"

#include "runtime/core/clock.h"

namespace varnel {

// Without headers of its own the endpoint copies the owner's here, so later changes to those do
// not reach it. An empty table that is passed stays empty.
Endpoint::Endpoint(std::string path, e_RequestMethod method, API& owner,
                   std::optional<HttpFields> headers, std::optional<HttpFields> body)
    : endpointPath(std::move(path)),
      ownerAPI(owner),
      endpointHeaders(std::move(headers).value_or(owner.headers)),
      endpointBody(std::move(body)),
      endpointMethod(method) {}

void Endpoint::SetRequestHeaders(const HttpFields& table) {
    for (const auto& [name, value] : table) request->SetHeader(name, value);
}

// The task holds the endpoint, since its client lets go of it when the next one is set up.
Task Endpoint::Run(const Owner&, std::shared_ptr<Endpoint> endpoint) {
    if (!endpoint->Send()) co_return;
    do {
        // The wait comes before the first poll, so listeners never hear an answer in the frame in
        // which the request was sent.
        co_await NextFrame();
    } while (!endpoint->request->Poll());
    endpoint->Finish();
}

bool Endpoint::Send() {
    const std::string uri = ownerAPI->baseUrl + endpointPath;
    const std::string body = endpointBody ? EncodeForm(*endpointBody) : "";
    if (endpointMethod == e_RequestMethod::GET) {
        request = std::make_unique<HttpRequest>("GET", uri, "");
    } else if (endpointMethod == e_RequestMethod::POST) {
        log::Info("Calling post method on {} | body: {}", uri, endpointBody ? "form" : "none");
        for (const auto& [name, value] : endpointHeaders) {
            if (name == "Content-Type") log::Info("{}", value);
        }
        request = std::make_unique<HttpRequest>("POST", uri, body);
    } else if (endpointMethod == e_RequestMethod::PATCH) {
        log::Info("Sending PATCH request");
        request = std::make_unique<HttpRequest>("PATCH", uri, body);
    } else {
        log::Warning("Unknown endpoint method");
        return false;
    }
    status = e_RequestStatus::Waiting;
    SetRequestHeaders(endpointHeaders);
    return true;
}

void Endpoint::Finish() {
    // The field is null from here on, and the answer is copied out before the request is destroyed
    // at the end of this statement.
    const HttpAnswer answer = std::exchange(request, nullptr)->answer();
    const bool failed = !answer.error.empty();
    log::Info("Status code {}{}{}", answer.code, failed ? ": " : "", answer.error);
    status = failed ? e_RequestStatus::Error : e_RequestStatus::Done;
    // The status is set before this, so listeners can read it. A 404 without a transport error
    // arrives here as `Done` with code 404.
    IsDone({answer.body, answer.code, failed ? std::optional(answer.error) : std::nullopt});
    if (failed && endpointMethod != e_RequestMethod::POST) log::Error("Error: {}", answer.error);
}

}  // namespace varnel
