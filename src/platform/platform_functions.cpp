#include "platform/platform_functions.h"

#include <random>

namespace varnel {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kCodeLength = 6;

}  // namespace

REGISTER_TYPE(PlatformFunctions);

std::string PlatformFunctions::GenerateRandomRoomName() {
    // The code is all that guards a room, so it must not be possible to work it out.
    std::random_device random("/dev/urandom");
    std::uniform_int_distribution<size_t> index(0, kLetters.size() - 1);
    std::string code(kCodeLength, ' ');
    for (char& letter : code) letter = kLetters[index(random)];
    return code;
}

}  // namespace varnel
