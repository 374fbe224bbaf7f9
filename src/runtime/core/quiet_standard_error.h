#pragma once

namespace varnel {

/// Discards what is written to standard error while it exists. It is for probing devices through
/// libraries that complain at length, where one line of our own says it better.
class QuietStandardError {
public:
    QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError();

private:
    int saved_;
};

}  // namespace varnel
