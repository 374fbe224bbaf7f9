/*
 * Checks that the message codec returns what it was given and refuses malformed bytes, then feeds
 * it a million damaged messages. SoundMessages supplies both the round-trip cases and the seeds
 * for the mutations. Whatever still decodes goes into a relay room with three members, and what
 * the room passes on has to survive encoding and decoding again.
 */
#include <gtest/gtest.h>

#include <random>

#include "relay/room.h"
#include "runtime/multiplayer/codec.h"

namespace varnel {
namespace {

using namespace wire;

// The first view of participant 1, who spawns the "sim" object in the mutation test.
constexpr ViewId kView = kViewsPerParticipant;

std::vector<std::string> SoundMessages() {
    const NetValues values{true, -70'000, std::string("Zoë"), vec3(1.5F, -2, 0), kNoRotation};
    std::vector<std::string> encoded;
    for (const Message& message : std::vector<Message>{
             Lobby{}, Enter{"ABC123", true, 2}, Refused{Failure::RoomFull}, Entered{2, 1},
             Arrived{1}, Left{1}, Load{"reactor", 1}, Spawn{"sim", false, 1, kView, 9, vec3(0.5F)},
             Spawn{"rig", true, 1, 2 * kView, 7}, Call{kView, "OnGrabRPC", values, true},
             Keep{kView, true}, Owned{kView}, State{kView, 300, true, {values, {}}},
             Voice{9, {1, 2, 3, 4}}})
        encoded.push_back(Encode({message, 2}));
    return encoded;
}

TEST(Codec, ReadsWhatItWritesAndNothingUnsound) {
    for (const std::string& bytes : SoundMessages()) {
        ASSERT_TRUE(Decode(bytes));
        // Comparing bytes needs no equality on messages, and a field lost in decoding would show
        // as a difference.
        EXPECT_EQ(Encode(*Decode(bytes)), bytes);
        // One byte too many or too few must be refused, so the decoder has to use up its input
        // exactly.
        EXPECT_FALSE(Decode(bytes + '\0'));
        EXPECT_FALSE(Decode(bytes.substr(0, bytes.size() - 1)));
    }
    // Encode writes these without complaint; the refusal has to come from Decode.
    for (const Message& unsound : std::vector<Message>{
             Load{""}, Load{"two\nlines"}, Load{std::string(65, 'a')},
             Call{1, "a", {vec3(std::nanf(""))}}, Call{1, "a", {vec3(1e9F)}},
             Call{1, "a", {quat(0, 0, 0, 0)}}, Call{1, "a", {std::string(kMostMessageBytes, 'a')}},
             Voice{1, std::vector<uint8_t>(kMostVoiceBytes + 1)}})
        EXPECT_FALSE(Decode(Encode({unsound}))) << unsound.index();
}

// What survives the relay's decoder goes through a room, and on into the client's.
TEST(Codec, AMillionMutationsCrashNothing) {
    const std::vector<std::string> seeds = SoundMessages();
    // The fixed seed makes a failing round repeat on the next run.
    std::mt19937 random(6);
    std::optional<relay::Room> room;
    int accepted = 0;
    int passedOn = 0;
    // A failed ASSERT_TRUE leaves only this lambda, so the rounds go on after it.
    const auto client = [&](const Packet& packet) {
        ++passedOn;
        ASSERT_TRUE(Decode(Encode(packet)));
    };
    for (int round = 0; round < 1'000'000; ++round) {
        // A fresh room every 1,000 rounds drops whatever state the accepted messages built up. The
        // scene and the object at kView give later calls and states something to refer to.
        if (round % 1000 == 0) {
            room.emplace(relay::Room::Bounds{});
            for (int member = 0; member < 3; ++member) room->Join(1, client);
            room->Receive(1, Load{"reactor"});
            room->Receive(1, Spawn{"sim", false, 1, kView, 4});
        }
        std::string bytes = seeds[random() % seeds.size()];
        // An erase or a splice may empty the string, and the remainder by its size would then
        // divide by zero.
        for (auto edits = 1 + random() % 3; edits > 0 && !bytes.empty(); --edits) {
            const size_t at = random() % bytes.size();
            const auto byte = static_cast<char>(random());
            switch (random() % 5) {
                case 0:
                    bytes[at] = byte;
                    break;
                case 1:
                    bytes[at] = static_cast<char>(bytes[at] ^ (1 << random() % 8));
                    break;
                case 2:
                    bytes.insert(at, 1 + random() % 4, byte);
                    break;
                case 3:
                    bytes.erase(at, 1 + random() % 4);
                    break;
                default:
                    // Splices two messages: with at = 6, the first six bytes stay and another seed
                    // follows from its third byte.
                    bytes.replace(at, std::string::npos,
                                  seeds[random() % seeds.size()].substr(at % 4));
            }
        }
        // A block of exactly its size, so that the sanitizer sees a read past the end.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        if (const auto packet = Decode({exact.data(), exact.size()})) {
            ++accepted;
            room->Receive(static_cast<ParticipantId>(1 + random() % 3), packet->message);
        }
    }
    // Guards the test itself: were nearly all mutations refused, the room would hardly be
    // exercised.
    EXPECT_GT(accepted, 20'000);
    EXPECT_GT(passedOn, 20'000);
}

}  // namespace
}  // namespace varnel
