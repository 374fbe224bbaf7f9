/*
 * Runs work in forked children and reaps them. Both constructors go through Start, which returns
 * only in the parent; the child does its work there and leaves by _exit. The command form also
 * holds the parent back until the child has printed its first line, which carries the port.
 */
#include "walkthrough/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "runtime/core/error.h"
#include "runtime/core/log.h"

namespace varnel::walkthrough {

Process::Process(const std::function<void()>& work) {
    Start(work);
}

Process::Process(std::vector<std::string> command) {
    int ends[2];
    if (pipe(ends) != 0) throw Error("There is no pipe for {}", command[0]);
    Start([&] {
        const auto program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / command[0];
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        dup2(ends[1], STDOUT_FILENO);
        execv(program.c_str(), arguments.data());
        throw Error("{} cannot be started", program.string());
    });
    // With this copy closed, a child that dies early gives end of file, so the loop below ends.
    close(ends[1]);
    output_ = ends[0];
    std::string line;
    for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
    if (!line.starts_with("Listening")) throw Error("{} has not started", command[0]);
    // A line ending in ":4567" gives port 4567.
    port_ = static_cast<uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
}

void Process::Start(const std::function<void()>& work) {
    // Text still buffered would be copied by the fork and written twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw Error("No more processes can be started");
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = 1;
    log::Guarded([&] {
        work();
        status = 0;
    });
    std::fflush(nullptr);
    _exit(status);
}

Process::~Process() {
    if (output_ >= 0) close(output_);
    // A reaped child's id may belong to another process by now.
    if (ended_) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Process::Running() {
    ended_ = ended_ || waitpid(id_, &status_, WNOHANG) == id_;
    return !ended_;
}

}  // namespace varnel::walkthrough
