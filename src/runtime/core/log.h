#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace varnel::log {

/// How much a message matters.
enum class Level { Info, Warning, Error, Off };

void Write(Level level, std::string_view text);

/// Messages below `level` are kept off the console. A `Tap` still hears them.
void SetConsoleLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`. A failure in it is logged and goes no further.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Write(Level::Error, failure.what());
    }
}

/// Hears every message for as long as it exists.
class Tap {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Tap(Listener listener);
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;
    ~Tap();

private:
    Listener listener_;
};

}  // namespace varnel::log
