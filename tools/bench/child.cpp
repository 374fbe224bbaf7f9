/*
 * Runs a function in a forked process and exchanges raw bytes with it over two pipes. The
 * constructor returns only in the parent, as the new process exits inside it. The processor time
 * and memory are read from /proc.
 */
#include "bench/child.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

#include "runtime/core/error.h"
#include "runtime/core/log.h"

namespace varnel::bench {

Child::Child(const std::function<void(int in, int out)>& work) {
    std::array<int, 2> down{};
    std::array<int, 2> up{};
    const pid_t parent = getpid();
    if (pipe(down.data()) != 0 || pipe(up.data()) != 0 || (pid_ = fork()) < 0)
        throw Error("No process can be started");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended before the signal was asked for, and then it would never come.
        if (getppid() != parent) _exit(1);
        // While the child held this end itself, it would never see the end of its input.
        close(down[1]);
        close(up[0]);
        bool done = false;
        log::Guarded([&] {
            work(down[0], up[1]);
            done = true;
        });
        // Leaves without running the exit handlers or flushing the buffers copied from the parent.
        _exit(done ? 0 : 1);
    }
    close(down[0]);
    close(up[1]);
    out_ = down[1];
    in_ = up[0];
}

Child::~Child() {
    close(out_);
    close(in_);
    kill(pid_, SIGTERM);
    // Waits until the process is gone, so that no zombie stays behind.
    waitpid(pid_, nullptr, 0);
}

void Child::Write(const void* bytes, size_t size) const {
    if (write(out_, bytes, size) != static_cast<ssize_t>(size)) throw Error("A process has ended");
}

void Child::Read(void* bytes, size_t size) const {
    // A pipe may hand over fewer bytes than asked for, so reading goes on until all have come.
    for (size_t got = 0; got < size;) {
        const ssize_t read = ::read(in_, static_cast<char*>(bytes) + got, size - got);
        if (read <= 0) throw Error("A process has ended early");
        got += static_cast<size_t>(read);
    }
}

std::string Child::ReadToEnd() const {
    std::string all;
    std::array<char, 1 << 16> chunk{};
    for (ssize_t read = 0; (read = ::read(in_, chunk.data(), chunk.size())) > 0;)
        all.append(chunk.data(), static_cast<size_t>(read));
    return all;
}

double Child::CpuSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", pid_));
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The name in brackets may hold spaces; user and system time are the 12th and 13th after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system)) throw Error("The time of process {} is not known", pid_);
    // The times are in clock ticks: 250 of them at 100 a second are 2.5 s.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Child::ResidentMegabytes() const {
    std::ifstream file(fmt::format("/proc/{}/status", pid_));
    for (std::string line; std::getline(file, line);) {
        size_t kilobytes = 0;
        // Only the line with this label gives 1; 2048 kB is returned as 2.
        if (std::sscanf(line.c_str(), "VmRSS: %zu kB", &kilobytes) == 1)
            return static_cast<double>(kilobytes) / 1024;
    }
    throw Error("The memory of process {} is not known", pid_);
}

}  // namespace varnel::bench
