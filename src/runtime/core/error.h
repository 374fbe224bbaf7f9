#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace varnel {

/// A failure whose text is fit to show to whoever has to mend it.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace varnel
