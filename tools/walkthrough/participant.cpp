/*
 * Plays one member of a multiplayer session, who logs in, meets the others in a room, plays or
 * looks on, and leaves. Members run as separate processes and coordinate through the Noticeboard:
 * the room code, each one's clock, and who has finished or been killed. Once everybody has
 * arrived, KeepPace runs on every input frame and holds this member back until the others have
 * caught up. A member may also strike a process down on the way, forge calls, or count the forged
 * calls that it dropped.
 */
#include "walkthrough/participant.h"

#include <unistd.h>

#include <csignal>
#include <span>
#include <thread>

#include "engine/context/run_mirror.h"
#include "net/net_ownership_transfer.h"
#include "net/player.h"
#include "walkthrough/forger.h"
#include "walkthrough/menu_user.h"
#include "walkthrough/module_run.h"

namespace varnel::walkthrough {
namespace {

using Steady = std::chrono::steady_clock;

// How many times faster than the wall clock they play at most.
constexpr double kSpeed = 10;
constexpr double kLossySpeed = 2;
// In simulated seconds: how far one may get ahead of another, and of the relay's confirmation.
// So a busy machine slows the session down, and does not stretch its delays.
constexpr double kLead = 0.1;
constexpr double kConfirmationInterval = 0.5;
constexpr double kTimeToSettle = 3;

// Hidden objects count too, so a part that is switched off keeps its place in the order that
// NoteParts records.
template <class T>
std::vector<T*> All() {
    return Scene::Get().root().FindAll<T>(Hidden::Include);
}

// The index decides the role. With 3 participants, 0 is the trainer, 1 and 2 are trainees, and 3
// is the one who comes back after being killed. The plan and the board are held by reference and
// must outlive this object.
class Participant : public Owner {
public:
    Participant(const SessionPlan& plan, Noticeboard& board, int index, Stage stage)
        : plan_(plan),
          board_(board),
          index_(index),
          own_(board.entries[index]),
          trainer_(index == 0),
          rejoining_(index == plan.participants),
          forging_(plan.forger && index == plan.participants - 1),
          stage_(stage) {}

    void Play(const std::string& name) {
        const Simulation simulation = Simulation::Find(plan_.id);
        stage_.simulator.OpenMenu();
        if (forging_) {
            forger_.emplace(plan_.participants);
        } else if (plan_.forger) {
            drops_.emplace();
        }
        AsUser([&](MenuUser& user) { Arrive(user, simulation, name); });
        // Set before KeepPace is hooked up, which measures from here. The time spent on logging in
        // and waiting for the room thus does not count.
        began_ = Now();
        const Subscription pacing = Input::Get().Received.Add(this, &Participant::KeepPace);
        if (rejoining_) {
            LookOn(pacing);
        } else if (plan_.beforeStart) {
            LeaveBeforeStart(pacing);
        } else {
            Finish(simulation, pacing);
        }
        if (!stage_.recorder.faults().empty())
            throw Error("{} logged \"{}\"", name, stage_.recorder.faults().front());
    }

private:
    void Finish(const Simulation& simulation, const Subscription& pacing) {
        Train(simulation);
        if (forger_) {
            forger_->CheckAllSent();
            // Published before finished is set, because the others compare their tallies with it
            // once they see everybody finished.
            board_.forged = static_cast<int>(forger_->sent().size());
        }
        own_.finished = true;
        AsUser([&](MenuUser& user) {
            // Frames go on while waiting, so that this clock advances and holds nobody back. A
            // killed participant never reports finished, and so is accepted as it is.
            while (!std::ranges::all_of(entries(), [](auto& e) { return e.finished || e.killed; }))
                user.Wait(kLead);
            user.Wait(kTimeToSettle);
            if (drops_) CheckDrops();
            NoteParts();
            // KeepPace would overwrite the time on the next frame, so it is removed first.
            // Infinity then means that nobody waits for this participant any more. The parts are
            // noted earlier, while the scene is still there.
            pacing.Remove();
            own_.time = kInfinity;
            user.Exit();
        });
    }

    // Comes back after the start, and looks on at the others' run until they are done.
    void LookOn(const Subscription& pacing) {
        AsUser([&](MenuUser& user) {
            user.WaitUntil("a view of the run as it stands", [] {
                const std::vector<RunMirror*> mirrors = All<RunMirror>();
                return !mirrors.empty() && mirrors.front()->watching();
            });
            user.Wait(1);
            stage_.recorder.Shoot("rejoined");
            while (!std::ranges::all_of(entries(), [](auto& e) { return e.finished || e.killed; }))
                user.Wait(kLead);
            user.Wait(kTimeToSettle);
            stage_.recorder.Shoot("rejoined at the end");
            NoteParts();
            own_.finished = true;
            pacing.Remove();
            own_.time = kInfinity;
            user.Exit();
        });
    }

    // Leaves out the entry of the one who comes back. With 3 participants this spans 0 to 2, and
    // nobody waits for entry 3, whose clock starts late.
    std::span<Noticeboard::Entry> entries() const {
        return std::span(board_.entries).first(plan_.participants);
    }

    // Starts from a fresh input, so that no pose or pressed control is carried over from a
    // ModuleRun. The body drives the headset too, so no run may be alive meanwhile.
    void AsUser(const std::function<void(MenuUser&)>& work) {
        stage_.headset.input = {.seconds = ScriptedHeadset::kFrameTime};
        Body body(stage_.headset);
        MenuUser user(
            body,
            [&] {
                body.Step();
                stage_.simulator.Frame(stage_.headset);
            },
            [&](const std::string& view) { stage_.recorder.Shoot(view); });
        work(user);
    }

    void Arrive(MenuUser& user, const Simulation& simulation, const std::string& name) {
        user.LogIn({name, name});
        user.Press("Multiplayer");
        if (trainer_) {
            user.Pick(simulation.name);
            user.WaitForScreen(e_ScreenNames::startSession);
            user.Press("Start");
            user.WaitUntil("the room", [] { return Multiplayer::Get().inRoom(); });
            // The copy adds no terminator, so the last byte of the buffer is left alone. The flag
            // is raised afterwards, so that whoever sees it finds the whole code.
            Multiplayer::Get().roomName().copy(board_.code.data(), board_.code.size() - 1);
            board_.roomOpen = true;
        } else {
            user.WaitUntil("the trainer's code", [&] { return board_.roomOpen.load(); });
            user.Type("Room code", board_.code.data());
            user.Press("Join");
        }
        // The count must match exactly. When one of 3 was killed and comes back, the 2 who stayed
        // and the newcomer make 3 again.
        user.WaitUntil("everybody", [&] {
            return !All<StepManager>().empty() && std::ssize(All<Player>()) == plan_.participants;
        });
        if (forging_) board_.forger = Multiplayer::Get().local();
    }

    // Each forged call is dropped, and said to be, and no honest one.
    void CheckDrops() const {
        const int forged = drops_->From(board_.forger);
        if (forged != board_.forged) {
            throw Error("{} dropped {} of the {} forged calls", ParticipantName(index_), forged,
                        board_.forged.load());
        }
        if (const int honest = drops_->Besides(board_.forger))
            throw Error("{} dropped {} honest calls", ParticipantName(index_), honest);
    }

    // The trainer goes without a word. Each trainee must be told so, and find the list again.
    void LeaveBeforeStart(const Subscription& pacing) {
        if (trainer_) {
            // Both flags go up first, since nothing after the signal runs. The killed flag keeps
            // the others from waiting for a clock that has stopped.
            board_.struck = true;
            own_.killed = true;
            kill(getpid(), SIGKILL);
        }
        AsUser([&](MenuUser& user) {
            user.WaitUntil("word that the trainer has left", [] {
                return MenuUser::Shows(e_ScreenNames::simList) &&
                       MenuUser::Reads("The trainer has left");
            });
            user.Look("trainer gone");
            own_.finished = true;
            pacing.Remove();
            own_.time = kInfinity;
        });
    }

    void Train(const Simulation& simulation) {
        ModuleRun run(stage_, simulation, std::nullopt, !plan_.shots.empty());
        // Where no part is shared, each works on their own copy. The forger only looks on.
        if ((trainer_ && !All<NetOwnershipTransfer>().empty()) || forging_)
            run.trainee().onlyStarts = true;
        // Strike is tried before each frame until someone has struck, and then play goes on until
        // the avatars of the lost are gone.
        if (plan_.victim != Victim::Nobody) {
            run.PlayUntil([&] {
                Strike();
                return board_.struck && !AwaitsLoss();
            });
        }
        // Whoever comes back does so once the others have seen them go.
        if (trainer_) board_.lossOver = true;
        // Without a relay, nobody is there to do the work on the trainer's copy.
        if (plan_.victim != Victim::Relay || !run.trainee().onlyStarts) run.Finish();
    }

    // Whether an avatar is still there that has to go.
    bool AwaitsLoss() const {
        // Without this, a return would look like a loss still to come: of 3 participants 2 are
        // left, and the one who comes back makes it 3 again.
        if (board_.lossOver) return false;
        // When the relay is gone, each participant keeps only their own avatar.
        const int left = plan_.victim == Victim::Relay ? 1 : plan_.participants - 1;
        return board_.struck && std::ssize(All<Player>()) > left;
    }

    void Strike() {
        const auto held = [](const NetOwnershipTransfer* part) {
            return part->object().Get<Interactable>().grabbed() &&
                   part->object().Get<NetView>().IsMine();
        };
        // The exchange stands last, so that only a participant who holds a part can claim the
        // strike, and only the first of them gets through.
        if (board_.struck || !HandHolding() ||
            std::ranges::none_of(All<NetOwnershipTransfer>(), held) || board_.struck.exchange(true))
            return;
        if (plan_.victim == Victim::Relay) {
            kill(board_.relay, SIGKILL);
            return;
        }
        // For a trainee it is the holder who goes, by killing their own process. Hence the flag
        // and the index for the return are written before the signal.
        Noticeboard::Entry& victim = plan_.victim == Victim::Trainer ? board_.entries[0] : own_;
        victim.killed = true;
        if (plan_.victim == Victim::Trainee) board_.rejoinAs = index_;
        kill(victim.process, SIGKILL);
    }

    void KeepPace() {
        const double time = own_.time = Now() - began_;
        // With a lead of 0.1, a participant at 5.0 waits for one at 4.85, but not for one at 4.95.
        const auto behind = [&](const auto& other) {
            return !other.killed && other.time < time - kLead;
        };
        const bool confirm = time >= nextConfirmation_;
        if (confirm) nextConfirmation_ = time + kConfirmationInterval;
        // The silence of a killed peer is measured by the wall clock.
        const double speed = AwaitsLoss() ? 1 : plan_.lossy ? kLossySpeed : kSpeed;
        const std::chrono::duration<double> frame(FrameTime() / speed);
        // Counting on from the last due time makes up for small delays, by 20 ms at most. After a
        // stall of 300 ms, frames of 2 ms run about ten times without a pause instead of 150
        // times.
        due_ = std::max(due_ + duration_cast<Steady::duration>(frame), Steady::now() - kCatchingUp);
        // KeepAlive stands first in its condition, so it is called on each pass, however long the
        // wait. Its answer holds the frame back only when a confirmation is due.
        while ((!Multiplayer::Get().KeepAlive() && confirm) || Steady::now() < due_ ||
               std::ranges::any_of(entries(), behind))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void NoteParts() {
        const std::vector<NetOwnershipTransfer*> parts = All<NetOwnershipTransfer>();
        for (size_t i = 0; i < parts.size(); ++i) {
            // The bounds check turns more parts than an entry has room for into an error, instead
            // of a write past its end.
            own_.parts.at(i) = parts[i]->object().pose();
            own_.shown.at(i) = parts[i]->object().active();
        }
    }

    static constexpr std::chrono::milliseconds kCatchingUp{20};

    const SessionPlan& plan_;
    Noticeboard& board_;
    int index_;
    Noticeboard::Entry& own_;
    bool trainer_;
    bool rejoining_;
    bool forging_;
    Stage stage_;
    std::optional<Forger> forger_;
    std::optional<DropTally> drops_;
    double began_ = 0;
    double nextConfirmation_ = 0;
    Steady::time_point due_;
};

}  // namespace

std::string ParticipantName(int index) {
    return index == 0 ? "tara" : fmt::format("tim{}", index);
}

// An index equal to the number of participants stands for the one who comes back. If participant 2
// of 3 was killed, index 3 logs in as "tim2" but works in "tim2-again", apart from what the killed
// process left. The board must hold rejoinAs before this is called with that index.
void PlayParticipant(const SessionPlan& plan, Noticeboard& board, int index) {
    const bool again = index == plan.participants;
    const std::string name = ParticipantName(again ? board.rejoinAs.load() : index);
    Settings settings = plan.settings;
    settings.dataFolder /= again ? name + "-again" : name;
    Simulator simulator(settings, SoundOutput::None);
    ScriptedHeadset headset;
    const std::string folder = again ? name + "-again" : name;
    Recorder recorder(headset, plan.trace.empty() ? "" : plan.trace + '.' + folder,
                      plan.shots.empty() ? "" : plan.shots + '/' + folder);
    Participant(plan, board, index, {simulator, headset, recorder}).Play(name);
}

}  // namespace varnel::walkthrough
