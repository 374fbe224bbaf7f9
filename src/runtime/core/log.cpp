/*
 * Sends each message to a console on standard error and then to every living Tap. The sink is the
 * single-threaded kind and the listener list has no lock, so all calls belong on one thread.
 */
#include "runtime/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <vector>

namespace varnel::log {
namespace {

// Points into living Taps, which cannot be copied, so the addresses hold until their destructors
// remove them.
std::vector<const Tap::Listener*> listeners;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger made("varnel", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%T %^%-7l%$ %v");
        return made;
    }();
    return console;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    // Indexed by the value of Level, so both must keep the same order.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                 spdlog::level::off};
    return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view text) {
    Console().log(ConsoleLevel(level), text);
    for (const Tap::Listener* listener : listeners) (*listener)(level, text);
}

void SetConsoleLevel(Level level) {
    Console().set_level(ConsoleLevel(level));
}

Tap::Tap(Listener listener) : listener_(std::move(listener)) {
    listeners.push_back(&listener_);
}

Tap::~Tap() {
    std::erase(listeners, &listener_);
}

}  // namespace varnel::log
