/*
 * Runs clients against a relay and checks what each of them receives, or why it was refused or cut
 * off. Say sends one message and lets the traffic settle; Take then removes the messages of one
 * type from a client's inbox, each paired with the sender's number. Because Take removes them, a
 * later Take sees only what came since, and an empty inbox proves that nothing else arrived.
 * Derived fixtures rerun the same setup under other limits.
 */
#include <gmock/gmock.h>

#include "runtime/core/log.h"
#include "support/test_relay.h"

namespace varnel {
namespace {

using namespace wire;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

// Views are numbered in blocks, one for each participant: kPart opens that of participant 1, the
// master, and kRig that of participant 2.
constexpr ViewId kPart = kViewsPerParticipant;
constexpr ViewId kRig = 2 * kViewsPerParticipant;

// A room whose master has shared a part, and whose second participant has a rig.
class RelayTest : public testing::Test, protected TestRelay {
protected:
    explicit RelayTest(relay::Limits limits = {}) : TestRelay(limits) {
        log::SetConsoleLevel(log::Level::Off);
        // The three clients below are already in the room here, since members are initialised
        // before the constructor's body runs.
        Say(master, Load{"reactor"});
        Say(master, Spawn{"sim", false, 1, kPart, 1});
        Say(second, Spawn{"rig", true, 1, kRig, 1});
        // The setup's own messages are dropped, so that a test counts only those it causes.
        for (RelayLink* client : {&master, &second, &third}) client->inbox.clear();
    }

    // `forged` is the sender the client claims to be; the relay is expected to put the true number
    // in its place.
    void Say(RelayLink& client, Message message, ParticipantId forged = kNobody) {
        client.Send({std::move(message), forged});
        Settle();
    }

    // Gives nullopt if the newcomer was let in. That newcomer then stays connected, so each
    // success also fills a place in the room.
    std::optional<Failure> Refusal(const std::string& room, bool create) {
        const auto refusals = Take<Refused>(Enter(room, create));
        return refusals.empty() ? std::nullopt : std::optional(refusals[0].second.why);
    }

    // The order of these three decides their numbers: master is 1, second is 2 and third is 3.
    RelayLink& master = Enter("ROOM", true);
    RelayLink& second = Enter("ROOM", false);
    RelayLink& third = Enter("ROOM", false);
};

TEST_F(RelayTest, StampsTheSenderAndKeepsRoomsApart) {
    RelayLink& stranger = Enter("OTHER", true);
    stranger.inbox.clear();
    // Sent in the name of participant 1, but expected below under 2, the true sender.
    Say(second, Call{kPart, "StartSimRPC"}, 1);
    Say(second, Voice{7, {1, 2, 3}}, 1);
    // The same view number exists in the first room, so a mix-up between rooms would give third a
    // second call.
    Say(stranger, Call{kPart, "StartSimRPC"}, 1);

    EXPECT_THAT(Take<Call>(third), ElementsAre(Key(2)));
    EXPECT_THAT(Take<Voice>(third), ElementsAre(Key(2)));
    EXPECT_THAT(second.inbox, IsEmpty());
    EXPECT_THAT(stranger.inbox, IsEmpty());
}

TEST_F(RelayTest, PassesOnNothingThatItsSenderMayNotSay) {
    // The sender's own block, so that a spawn here is not refused merely for using someone else's
    // views.
    constexpr ViewId kOwn = 3 * kViewsPerParticipant;
    const std::vector<Message> forbidden{
        Load{"reactor"},
        Spawn{"sim", false, 1, kOwn, 1},
        Spawn{"rig", true, 0, kOwn, 1},
        Spawn{"rig", true, 1, kRig, 1},
        Spawn{"rig", true, 1, INT32_MAX, 1},
        Spawn{"rig", true, 1, kOwn, relay::Room::kMostRigViews + 1},
        State{kPart, 1, true},
        State{kRig, 1, false},
        Keep{kRig, true},
        Call{kOwn, "NoSuchView"},
        Owned{kPart},
        Left{3},
        Arrived{2},
        wire::Enter{"ELSEWHERE", true},
    };
    for (size_t i = 0; i < forbidden.size(); ++i) {
        // Claims to be the master, who may load and share parts, so trusting the claim would let
        // some of these through.
        Say(third, forbidden[i], 1);
        // The inboxes are not cleared between messages, so after a leak the later ones fail too;
        // the first index reported is the culprit.
        EXPECT_EQ(master.inbox.size() + second.inbox.size() + third.inbox.size(), 0U) << i;
    }
    // View kRig + 1 is unused and in the sender's own block, which leaves the rig it already has
    // as the reason for refusal.
    Say(second, Spawn{"rig", true, 1, kRig + 1, 1});
    EXPECT_THAT(master.inbox, IsEmpty()) << "a second rig";
}

TEST_F(RelayTest, OneOfTwoGetsAPartAndItIsFreeOnceThatOneHasGone) {
    Say(second, Keep{kPart, true});
    Say(third, Keep{kPart, true});
    // Third does not hold the part, so its release must not free it; the request after it would
    // otherwise succeed and add a second Owned.
    Say(third, Keep{kPart, false});
    Say(third, Keep{kPart, true});
    EXPECT_THAT(Take<Owned>(master), ElementsAre(Key(2)));

    Disconnect(second);
    // The part is free only once the relay has noticed the departure, so asking earlier could
    // fail.
    Until([&] { return !Take<Left>(master).empty(); });
    Say(third, Keep{kPart, true});
    EXPECT_THAT(Take<Owned>(master), ElementsAre(Key(3)));
}

TEST_F(RelayTest, ALatecomerCatchesUpWithinBounds) {
    // Lacks the final `true` of the calls below, so it is not kept for latecomers.
    Say(second, Call{kRig, "Passing"});
    for (int i = 0; i < 100; ++i) second.Send({Call{kRig, "Kept", {i}, true}});
    Say(third, Keep{kPart, true});
    // Third has to hold the part first: a state from anyone else is not passed on, as the
    // forbidden list above shows.
    Say(third, State{kPart, 1, true, {{vec3(1, 2, 3)}}});

    RelayLink& late = Enter("ROOM", false);
    EXPECT_THAT(Take<Arrived>(late), ElementsAre(Key(1), Key(2), Key(3)));
    EXPECT_THAT(Take<Load>(late), SizeIs(1));
    // Replayed messages keep their original senders: the master's part under 1 and the second's
    // rig under 2.
    EXPECT_THAT(Take<Spawn>(late), ElementsAre(Key(1), Key(2)));
    EXPECT_THAT(Take<Owned>(late), ElementsAre(Key(3)));
    EXPECT_THAT(Take<State>(late), ElementsAre(Key(3)));
    const auto calls = Take<Call>(late);
    ASSERT_THAT(calls, SizeIs(relay::Room::kMostBufferedCalls));
    EXPECT_EQ(calls[0].second.name, "Kept");
}

TEST_F(RelayTest, RefusesWithAReason) {
    EXPECT_EQ(Connect(kProtocolVersion + 1).failure(), Failure::OtherVersion);
    EXPECT_EQ(Refusal("ROOM", true), Failure::RoomExists);
    EXPECT_EQ(Refusal("R00M", false), Failure::NoSuchRoom);
    // Starts at 3 for the fixture's clients; each pass adds one participant until the room is at
    // its limit.
    for (size_t count = 3; count < relay::Limits{}.participants; ++count)
        EXPECT_EQ(Refusal("ROOM", false), std::nullopt);
    EXPECT_EQ(Refusal("ROOM", false), Failure::RoomFull);
    Disconnect(master);
    Until([&] { return !Take<Left>(second).empty(); });
    // The room is closed to newcomers once its master has left, though others are still connected.
    EXPECT_EQ(Refusal("ROOM", false), Failure::NoSuchRoom);
}

// Each of a centre's trainers may open a room or two, behind the one address, while a guesser is
// still held back (see below).
TEST_F(RelayTest, ACentreOpensManyRoomsAtOnce) {
    for (int room = 0; room < 60; ++room)
        EXPECT_EQ(Refusal(fmt::format("ROOM{}", room), true), std::nullopt) << room;
}

// Each of these alone, loaded by one master, would have the relay keep megabytes for latecomers.
TEST_F(RelayTest, WhoWouldHaveARoomKeepTooMuchIsCutOffAndTold) {
    const NetValues kilobyte(60, vec3(1.5F));
    // Each entry makes a room grow in its own way, given the room's master and the first view of a
    // part that is already spawned.
    const std::vector<std::function<void(RelayLink&, ViewId)>> growths{
        [&](RelayLink& master, ViewId first) {
            // Starts at 1 because block 0 is the part spawned before the growth; each further
            // block begins where the last one ends.
            for (int spawn = 1; spawn < 8; ++spawn)
                Say(master, Spawn{"sim", false, 1, first + spawn * relay::Room::kMostViews,
                                  relay::Room::kMostViews});
        },
        [&](RelayLink& master, ViewId first) {
            for (ViewId view = first; view < first + relay::Room::kMostViews; ++view)
                master.Send({State{view, 1, true, {kilobyte}}});
        },
    };
    for (size_t i = 0; i < growths.size(); ++i) {
        RelayLink& grower = Enter(fmt::format("GROWS{}", i), true);
        RelayLink& guest = Enter(fmt::format("GROWS{}", i), false);
        Say(grower, Load{"reactor"});
        Say(grower, Spawn{"sim", false, 1, kPart, relay::Room::kMostViews});
        growths[i](grower, kPart);
        Until([&] { return grower.failure().has_value(); });
        EXPECT_EQ(grower.failure(), Failure::SessionTooLarge) << i;
        // Only the one who made the room grow is cut off; the guest in the same room stays
        // connected.
        EXPECT_EQ(guest.failure(), std::nullopt) << i;
    }
    Say(second, Call{kRig, "StillHere"});
    EXPECT_THAT(Take<Call>(master), SizeIs(1));
}

// Rooms of a module's size fill the address's total, until it has no space for one more; then
// whichever of them grows beyond it goes.
TEST_F(RelayTest, TheRoomsOfOneAddressKeepABoundedTotal) {
    std::vector<RelayLink*> rooms;
    std::optional<Failure> refusal;
    while (!refusal) {
        // Ends the test if the total is never enforced, as the loop would otherwise open rooms
        // without end.
        ASSERT_LT(rooms.size(), 60U);
        RelayLink& master = Enter(fmt::format("FULL{}", rooms.size()), true);
        if (const auto refused = Take<Refused>(master); !refused.empty()) {
            refusal = refused[0].second.why;
        } else {
            Say(master, Load{"reactor"});
            Say(master, Spawn{"sim", false, 1, kPart, relay::Room::kMostViews});
            rooms.push_back(&master);
        }
    }
    EXPECT_EQ(refusal, Failure::SiteFull);

    const NetValues kilobyte(60, vec3(1.5F));
    // Both rooms grow in turn and either may be the one to cross the total, so the check below
    // takes whichever failed.
    for (ViewId view = kPart; !rooms[0]->failure() && !rooms[1]->failure(); ++view) {
        ASSERT_LT(view, kPart + relay::Room::kMostViews);
        for (RelayLink* grower : {rooms[0], rooms[1]})
            Say(*grower, State{view, 1, true, {kilobyte}});
    }
    EXPECT_EQ((rooms[0]->failure() ? rooms[0] : rooms[1])->failure(), Failure::SiteFull);

    // One of the first two is already cut off; with the other and a third gone as well, there is
    // space for a new room.
    for (RelayLink* gone : {rooms[0], rooms[1], rooms[2]}) Disconnect(*gone);
    Settle();
    EXPECT_EQ(Refusal("ONEMORE", true), std::nullopt) << "what a room kept is given back";
}

// A site may let more into a room than by default.
class LargeRoomRelayTest : public RelayTest {
protected:
    LargeRoomRelayTest() : RelayTest({.participants = 20}) {}
};

TEST_F(LargeRoomRelayTest, RefusesOnlyBeyondItsSize) {
    // Counts from 3 to 19, so 17 newcomers join the fixture's three and make 20.
    for (size_t count = 3; count < 20; ++count) EXPECT_EQ(Refusal("ROOM", false), std::nullopt);
    EXPECT_EQ(Refusal("ROOM", false), Failure::RoomFull);
}

// Nothing is ever forgiven, so the results do not depend on how fast the test runs.
class StrictRelayTest : public RelayTest {
protected:
    // In each pair the first number is the allowance and the second, 0, is what comes back over
    // time.
    StrictRelayTest()
        : RelayTest({.reliable{200, 0}, .unreliable{50, 0}, .guesses{5, 0}, .creations{4, 0}}) {}
};

// One headset behind a centre's router guesses codes, on one connection and then on many.
TEST_F(StrictRelayTest, AGuesserIsCutOffAndHeldBackAndTheCentreGetsInAllTheSame) {
    RelayLink& guesser = Connect();
    // GUESS1 is wrong, creating ROOM fails because it exists and counts as the second wrong try,
    // and GUESS2 is the third, which cuts the connection before GUESS3 can be answered.
    for (const std::string code : {"GUESS1", "ROOM", "GUESS2", "GUESS3"}) {
        guesser.Send({wire::Enter{code, code == "ROOM"}});
        Settle();
    }
    EXPECT_THAT(Take<Refused>(guesser), SizeIs(2));
    EXPECT_EQ(guesser.failure(), Failure::TooManyAttempts) << "cut at its third wrong code";

    // The guesser used three of the address's five guesses; these two use up the rest.
    for (int guess = 3; guess < 5; ++guess) EXPECT_EQ(Refusal("GUESS", false), Failure::NoSuchRoom);
    EXPECT_EQ(Refusal("GUESS", false), Failure::TooManyAttempts);
    EXPECT_EQ(Refusal("ROOM", true), Failure::TooManyAttempts) << "a code in use is told no more";

    // Entering with a correct code still works when the guesses are spent, so others behind the
    // address are not shut out.
    EXPECT_EQ(Refusal("ROOM", false), std::nullopt);
    // The fixture's own room took one of the four creations, which leaves three.
    for (int room = 0; room < 3; ++room)
        EXPECT_EQ(Refusal(fmt::format("NEW{}", room), true), std::nullopt) << room;
    EXPECT_EQ(Refusal("NEW3", true), Failure::TooManyAttempts) << "creations have a rate too";
}

TEST_F(StrictRelayTest, AFloodIsCutOffAndLeavesAnotherRoomAlone) {
    RelayLink& flooder = Enter("OTHER", true);
    RelayLink& neighbour = Enter("OTHER", false);
    for (int i = 0; i < 100; ++i) {
        for (int burst = 0; burst < 50; ++burst) {
            flooder.Send({Voice{i, std::vector<uint8_t>(kMostVoiceBytes)}});
            // Calls start only after 50 rounds of voice, so the neighbour's count of voice is
            // settled before the flood of calls begins.
            if (i >= 50) flooder.Send({Call{kPart, "Flood"}, 2});
        }
        // One call a round makes 100, which with the few from the setup stays under the allowance
        // of 200.
        second.Send({Call{kPart, "Count", {i}}});
        Exchange();
    }
    Until([&] { return flooder.failure().has_value(); });
    Settle();

    EXPECT_EQ(flooder.failure(), Failure::TooMuchTraffic);
    // Of the 2,500 voice packets sent in the first 50 rounds alone, only the allowance of 50 gets
    // through.
    EXPECT_THAT(Take<Voice>(neighbour), SizeIs(50));
    const auto calls = Take<Call>(master);
    ASSERT_THAT(calls, SizeIs(100));
    // The arguments run from 0 to 99 in order, so the flood neither lost nor reordered the other
    // room's calls.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(calls[i].second.arguments, NetValues{i});
    EXPECT_THAT(master.inbox, IsEmpty());
}

}  // namespace
}  // namespace varnel
