#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varnel {

/// The local platform on a free port of the loopback, with the accounts "tara" (a trainer) and
/// "tim o&b/c" (a trainee). It notes what it is asked, and can be made to misbehave.
class TestPlatform {
public:
    static constexpr const char* kTrainer = "tara";
    static constexpr const char* kTrainerPassword = "Pa55 &=+%$\\";
    static constexpr const char* kTrainee = "tim o&b/c";
    static constexpr const char* kTraineePassword = "lemon";
    static constexpr const char* kTrainerOtp = "otp-one";
    static constexpr const char* kTraineeOtp = "otp-two";
    static constexpr const char* kTrainerPin = "pin-one";
    static constexpr const char* kTraineePin = "pin-two";
    static constexpr const char* kApiToken = "site-token";

    /// A request as it came over the wire, with its query and form decoded.
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> fields;
    };

    /// What it answers in place of the truth.
    struct Fault {
        int status = 200;
        std::string body;
    };

    TestPlatform();
    ~TestPlatform();

    std::string url() const;
    /// Those that have been answered.
    std::vector<Request> requests() const;
    /// Answers so to the requests that begin with `start`, such as "GET /auth"; with no fault, it
    /// behaves again.
    void Misbehave(const std::string& start, std::optional<Fault> fault);

private:
    struct Running;

    std::unique_ptr<Running> running_;
};

/// A port of the loopback at which connections are refused, or else taken and never answered.
class DeadPort {
public:
    explicit DeadPort(bool listening);
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;
    ~DeadPort();

    const std::string& url() const { return url_; }
    uint16_t port() const { return port_; }
    /// Whether a connection has come, to one that is listening.
    bool Called() const;

private:
    int socket_;
    uint16_t port_ = 0;
    std::string url_;
};

}  // namespace varnel
