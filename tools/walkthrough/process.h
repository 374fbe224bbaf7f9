#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace varnel::walkthrough {

/// A child process, which is killed when this object or its parent goes.
class Process {
public:
    /// Does `work` in a copy of this process. An error there is logged, and is exit status 1.
    explicit Process(const std::function<void()>& work);
    /// Starts a service that stands beside this program, and waits for the line that tells its
    /// port.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    uint16_t port() const { return port_; }
    /// Whether it is still running. Once it is not, `succeeded` tells how it ended.
    bool Running();
    bool succeeded() const { return status_ == 0; }

private:
    void Start(const std::function<void()>& work);

    pid_t id_ = 0;
    uint16_t port_ = 0;
    int output_ = -1;
    int status_ = -1;
    bool ended_ = false;
};

}  // namespace varnel::walkthrough
