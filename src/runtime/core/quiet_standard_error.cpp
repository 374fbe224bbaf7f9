/*
 * Swaps the descriptor of standard error for /dev/null and back, which silences the whole process,
 * libraries included.
 */
#include "runtime/core/quiet_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace varnel {

QuietStandardError::QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    // If the descriptor could not be saved, it stays in place, as nothing could restore it.
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace varnel
