#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace varnel::bench {

/// A process of the bench's own, with a pipe each way. It ends with its parent, and when it is
/// destroyed.
class Child {
public:
    /// Runs `work` in the new process with the ends of the pipes that it reads and writes.
    explicit Child(const std::function<void(int in, int out)>& work);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    void Write(const void* bytes, size_t size) const;
    /// Reads exactly so many bytes, or fails.
    void Read(void* bytes, size_t size) const;
    /// All that it writes until it ends.
    std::string ReadToEnd() const;
    /// The processor time that it has used so far, all threads together, in seconds.
    double CpuSeconds() const;
    /// Its resident memory, as the system counts it.
    double ResidentMegabytes() const;

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

}  // namespace varnel::bench
