#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/io/http.h"
#include "runtime/scene/component.h"

namespace varnel {

/// How a request is sent.
enum class e_RequestMethod { GET = 0, POST = 1, PATCH = 2 };
/// How far a request has come. `Done` says only that the transport saw no error.
enum class e_RequestStatus { Empty = 0, Ready = 1, Waiting = 2, Done = 3, Error = 4 };

/// The answer to a request.
struct s_ResponseStructure {
    /// No other status counts, not even another of the 200s.
    bool succeeded() const { return code == 200; }

    std::string data;
    /// The HTTP status, or zero when no whole answer arrived.
    int64_t code = 0;
    std::optional<std::string> error;
};

/// The client of a REST service.
class API : public Component {
public:
    /// Without a slash at its end.
    FIELD(std::string, baseUrl);
    /// For endpoints that have none of their own.
    FIELD(HttpFields, headers);
};

/// One request to a REST service. Headers, form values and answers hold secrets, so it logs none.
class Endpoint : public std::enable_shared_from_this<Endpoint> {
public:
    Endpoint(std::string path, e_RequestMethod method, API& owner,
             std::optional<HttpFields> headers, std::optional<HttpFields> body);

    /// Sends it, as a task of `runner`. The answer comes in a later frame.
    Task Request(const Owner& runner) { return Run(runner, shared_from_this()); }
    void SetRequestHeaders(const HttpFields& table);

    e_RequestStatus status = e_RequestStatus::Ready;
    std::string endpointPath;
    Ref<API> ownerAPI;
    HttpFields endpointHeaders;
    std::optional<HttpFields> endpointBody;
    ListenerList<const s_ResponseStructure&> IsDone;
    e_RequestMethod endpointMethod;

private:
    static Task Run(const Owner& runner, std::shared_ptr<Endpoint> endpoint);
    bool Send();
    void Finish();

    std::unique_ptr<HttpRequest> request;
};

}  // namespace varnel
