/*
 * Plays a whole session on one machine: services first, then a process for each participant, then
 * the wait and the comparison. The children inherit the finished plan by fork and report through
 * the noticeboard, which is the memory they share with this process. Any failure is thrown, and
 * the unwinding kills the processes still running.
 */
#include "walkthrough/session_run.h"

#include <sys/mman.h>

#include <functional>
#include <list>
#include <thread>
#include <utility>

#include "runtime/core/error.h"
#include "runtime/core/files.h"
#include "walkthrough/lossy_proxy.h"
#include "walkthrough/participant.h"
#include "walkthrough/process.h"
#include "walkthrough/temporary_folder.h"

namespace varnel::walkthrough {
namespace {

// In metres. A turn of about 0.06 degrees moves a point one metre from the origin this far.
constexpr float kSamePlace = 0.001F;
constexpr std::chrono::milliseconds kWatchInterval{20};

// Index 0 is the trainer: three participants give one trainer and two trainees.
std::string Accounts(int participants) {
    std::string text = "accounts:\n";
    for (int index = 0; index < participants; ++index) {
        text += fmt::format("  - {{userName: {0}, password: {0}, roles: {1}}}\n",
                            ParticipantName(index), index == 0 ? "trainer" : "trainee");
    }
    return text;
}

// It stays mapped for as long as the program runs.
Noticeboard& SharedNoticeboard() {
    void* memory = mmap(nullptr, sizeof(Noticeboard), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Error("There is no memory to share with the participants");
    return *new (memory) Noticeboard{};
}

// `meanwhile` may add a participant.
void AwaitAll(std::list<Process>& participants, const Noticeboard& board,
              const std::function<void()>& meanwhile) {
    // The flag is cleared on entry to each round, and only a child that still runs sets it again.
    for (bool running = true; std::exchange(running, false);) {
        std::this_thread::sleep_for(kWatchInterval);
        // This comes before the look at the list, so a participant added here is already counted
        // in this round and keeps the loop going.
        meanwhile();
        for (int index = 0; Process & participant : participants) {
            if (participant.Running()) {
                running = true;
            } else if (!participant.succeeded() && !board.entries[index].killed) {
                throw Error("{} has not come to the end", ParticipantName(index));
            }
            ++index;
        }
    }
}

// The first entry not killed is the measure for the others, so differences are not summed from one
// participant to the next.
void CompareParts(const Noticeboard& board, int participants) {
    const Noticeboard::Entry* first = nullptr;
    for (int index = 0; index < participants; ++index) {
        const Noticeboard::Entry& entry = board.entries[index];
        if (entry.killed) continue;
        if (!first) first = &entry;
        for (size_t part = 0; part < entry.parts.size(); ++part) {
            if (entry.shown[part] != first->shown[part])
                throw Error("Shared part {} is {} for {}", part,
                            entry.shown[part] ? "in view" : "out of view", ParticipantName(index));
            // Points off its origin also tell a difference in rotation.
            for (const vec3 point : {kUp, kRight}) {
                const float apart =
                    glm::distance(entry.parts[part] * point, first->parts[part] * point);
                if (apart > kSamePlace)
                    throw Error("Shared part {} is {:.3f} m off for {}", part, apart,
                                ParticipantName(index));
            }
        }
    }
}

}  // namespace

void PlaySession(SessionPlan plan) {
    // Locals go in reverse order: the participants are killed first, then the proxy and the
    // services, and the folder goes last.
    const TemporaryFolder folder;
    const Process platform({"varnel-local-platform", "--port", "0", "--data-dir", folder.path(),
                            "--config",
                            folder.Write("accounts.yaml", Accounts(plan.participants))});
    const Process relay(std::vector<std::string>{"varnel-relay", "--port", "0"});
    plan.settings.dataFolder = folder.path();
    plan.settings.platform = {.baseUrl = fmt::format("http://127.0.0.1:{}", platform.port())};
    plan.settings.relayHost.reset();
    plan.settings.relayPort = relay.port();
    std::optional<Process> proxying;
    if (plan.lossy) {
        const LossyProxy proxy;
        plan.settings.relayPort = proxy.port();
        // The child works on its own copy of the memory, so the reference to `proxy` holds there
        // after this block has ended here.
        proxying.emplace([&] { proxy.Serve(relay.port()); });
    }

    // It must be mapped before the participants are forked, or they would not share it.
    Noticeboard& board = SharedNoticeboard();
    board.relay = relay.id();
    // A Process can be neither copied nor moved, and a list builds each one in place and leaves it
    // there.
    std::list<Process> participants;
    for (int index = 0; index < plan.participants; ++index) {
        board.entries[index].process =
            participants.emplace_back([&] { PlayParticipant(plan, board, index); }).id();
    }
    bool rejoined = false;
    AwaitAll(participants, board, [&] {
        // The exchange stands last, so `rejoined` is set only once the loss is over, and a second
        // call then returns here.
        if (!plan.rejoin || !board.lossOver || std::exchange(rejoined, true)) return;
        participants.emplace_back([&] { PlayParticipant(plan, board, plan.participants); });
    });
    if (plan.rejoin && !rejoined) throw Error("Nobody was killed to come back");
    // With three participants and one who came back, entries 0 to 3 are compared.
    if (plan.victim != Victim::Relay) CompareParts(board, plan.participants + (rejoined ? 1 : 0));
}

}  // namespace varnel::walkthrough
