/*
 * Serves a local platform over HTTP from a thread of its own, and offers bare sockets that never
 * answer. The service handles a request first; Note then records it and may replace the answer.
 * The test's thread and the server's share the record and the fault under one mutex.
 */
#include "support/test_platform.h"

#include <poll.h>

#include <thread>

#include "local_platform/service.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {

struct TestPlatform::Running {
    void Note(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.method,
                            request.target,
                            {request.headers.begin(), request.headers.end()},
                            {request.params.begin(), request.params.end()}});
        // The target keeps its query, so "GET /auth" also matches "GET /auth?x=1". An empty start
        // matches every request.
        if (!fault || !(request.method + ' ' + request.target).starts_with(faulty)) return;
        response.status = fault->status;
        response.body = fault->body;
        // Replaces all headers at once, since a length left from the service's own body would not
        // fit the new one. The location matters to a client only when the status is a redirect.
        response.headers = {{"Content-Length", std::to_string(fault->body.size())},
                            {"Location", "/elsewhere"}};
    }

    TemporaryFolder folder;
    local_platform::Service service{
        {{{kTrainer, "trainer", kTrainerPassword, kTrainerOtp, kTrainerPin},
          {kTrainee, "trainee", kTraineePassword, kTraineeOtp, kTraineePin}},
         kApiToken},
        folder.path() / "devices"};
    httplib::Server server;
    // Needs the server declared above it. Binding here settles the port before the thread starts,
    // so url() can read it without the lock.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;
    std::mutex mutex;
    std::vector<Request> requests;
    std::string faulty;
    std::optional<Fault> fault;
};

TestPlatform::TestPlatform() : running_(std::make_unique<Running>()) {
    httplib::Server& server = running_->server;
    running_->service.Mount(server);
    server.set_post_routing_handler(std::bind_front(&Running::Note, running_.get()));
    running_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would never end.
    while (!server.is_running()) std::this_thread::yield();
}

TestPlatform::~TestPlatform() {
    // Stopping makes the listening call return, which lets the join end. Both must come before the
    // members that the thread uses are destroyed.
    running_->server.stop();
    running_->thread.join();
}

std::string TestPlatform::url() const {
    return fmt::format("http://127.0.0.1:{}", running_->port);
}

std::vector<TestPlatform::Request> TestPlatform::requests() const {
    const std::scoped_lock lock(running_->mutex);
    return running_->requests;
}

void TestPlatform::Misbehave(const std::string& start, std::optional<Fault> fault) {
    const std::scoped_lock lock(running_->mutex);
    running_->faulty = start;
    running_->fault = std::move(fault);
}

DeadPort::DeadPort(bool listening) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, which asks the system for a free one; getsockname then tells which it
    // chose. Keeping the socket bound holds that port until destruction.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, plain, size) != 0 || getsockname(socket_, plain, &size) != 0 ||
        (listening && listen(socket_, 1) != 0)) {
        throw Error("There is no free port");
    }
    port_ = ntohs(address.sin_port);
    url_ = fmt::format("http://127.0.0.1:{}", port_);
}

bool DeadPort::Called() const {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    // A timeout of zero makes this return at once. The connection is never accepted, so it goes on
    // being reported.
    return poll(&waiting, 1, 0) == 1;
}

DeadPort::~DeadPort() {
    close(socket_);
}

}  // namespace varnel
