#include "platform/platform_functions.h"

#include <chrono>
#include <random>

namespace varnel {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kCodeLength = 6;

}  // namespace

REGISTER_TYPE(PlatformFunctions);

std::string PlatformFunctions::GenerateRandomRoomName() {
    static std::mt19937_64 random(std::chrono::system_clock::now().time_since_epoch().count());
    std::uniform_int_distribution<size_t> index(0, kLetters.size() - 1);
    std::string code(kCodeLength, ' ');
    for (char& letter : code) letter = kLetters[index(random)];
    return code;
}

}  // namespace varnel
