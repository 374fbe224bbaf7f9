/*
 * Plays the participants of one worker process in a single thread, going round them again and
 * again. Setting up comes first, then a byte to the parent, then the window it answers with, then
 * the load, and last the figures as JSON. The participants write what they find into one of two
 * shared records, one for the relay and one for the bare forwarder.
 */
#include "bench/load_worker.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <list>
#include <thread>

namespace varnel::bench {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kMostSetUpSeconds = 60;
// Long enough for a retried call and the last sentence's end.
constexpr double kStragglerSeconds = 2;
// Between two rounds over all participants: a round takes its own time as well.
constexpr auto kPause = std::chrono::microseconds(500);

struct Room {
    std::list<LoadParticipant> participants;
};

// Maps a piece to its place: the pieces A, B, A give -1 for A and 1 for B. A listener skips a
// negative place, since it could not tell which occurrence it heard.
std::map<CodedSpeech, int> IndexOf(const std::vector<CodedSpeech>& speech) {
    std::map<CodedSpeech, int> index;
    for (int place = 0; place < std::ssize(speech); ++place) {
        const auto [found, fresh] = index.try_emplace(speech[place], place);
        if (!fresh) found->second = -1;
    }
    return index;
}

// The parent reads these keys by name in Totals::Add, so both must change together.
Json Figures(const LoadRecord& record) {
    return {{"call_ms", record.callMs},
            {"calls_expected", record.callsExpected},
            {"calls_arrived", record.callsArrived},
            {"voice_ms", record.voiceMs},
            {"up_kbit", record.upKbit}};
}

// A pipe may take only part of the bytes at once, so the rest is offered again until none is left.
void WriteAll(int out, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(out, bytes.data(), bytes.size());
        if (written <= 0) throw Error("The figures could not be handed on");
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

template <class Each>
void ForAll(std::vector<Room>& rooms, Each each) {
    for (Room& room : rooms) {
        for (LoadParticipant& participant : room.participants) each(room, participant);
    }
}

}  // namespace

double SharedSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RunRooms(const std::vector<RoomPlan>& plans, const std::vector<CodedSpeech>& speech, int in,
              int out) {
    // The bare forwarder's rooms are counted apart from the relay's.
    std::array<LoadRecord, 2> records;
    for (LoadRecord& record : records) {
        record.speech = speech;
        record.pieceIndex = IndexOf(speech);
    }
    // The participants keep references to the records, which are therefore declared first and
    // outlive them.
    std::vector<Room> rooms(plans.size());
    for (size_t at = 0; at < plans.size(); ++at) {
        const RoomPlan& plan = plans[at];
        for (int place = 0; place < plan.participants; ++place) {
            // The participant at place 0 is both master and speaker. As an index, a false `bare`
            // picks the relay's record and a true one the forwarder's.
            const LoadParticipant::Role role{plan.bare, place == 0,        place == 0,  plan.number,
                                             place,     plan.participants, plan.decodes};
            rooms[at].participants.emplace_back(plan.server, role, records[plan.bare]);
        }
    }

    // Each participant reads the clock for itself, so that a delay is not rounded to a round.
    const auto round = [&](auto&& act) {
        // The last clock reading of the round, against which both loops below test their limits.
        double now = 0;
        ForAll(rooms, [&](Room& room, LoadParticipant& participant) {
            now = SharedSeconds();
            participant.Exchange(now);
            if (room.participants.front().entered()) participant.Enter();
            act(participant, now);
        });
        ForAll(rooms, [](Room&, LoadParticipant& participant) { participant.Flush(); });
        std::this_thread::sleep_for(kPause);
        return now;
    };
    const auto allReady = [&] {
        bool ready = true;
        ForAll(rooms, [&](Room&, const LoadParticipant& each) { ready = ready && each.ready(); });
        return ready;
    };
    for (const double limit = SharedSeconds() + kMostSetUpSeconds; !allReady();) {
        if (round([](auto&, double) {}) > limit) throw Error("The rooms could not be set up");
    }

    WriteAll(out, "r");
    LoadWindow window;
    if (read(in, &window, sizeof window) != sizeof window) throw Error("No start was given");
    for (LoadRecord& record : records) {
        record.start = window.start;
        record.end = window.end;
    }
    // Before the start a round only keeps the links going. After the end Act sends no new calls or
    // speech, but late ones are still taken in for two seconds.
    while (round([&](LoadParticipant& each, double now) {
               if (now >= window.start) each.Act(now);
           }) < window.end + kStragglerSeconds) {
    }
    WriteAll(out, Json{{"relay", Figures(records[0])}, {"bare", Figures(records[1])}}.dump());
}

}  // namespace varnel::bench
