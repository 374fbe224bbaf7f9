/*
 * Ends an owner by marking its shared Life dead and then cancelling its tasks.
 */
#include "runtime/core/owner.h"

#include <utility>

#include "runtime/core/task.h"

namespace varnel {

void Owner::Expire() {
    life_->alive = false;
    // The list is emptied before the first Cancel, so changes to it meanwhile cannot disturb the
    // loop, and a second Expire from the destructor finds nothing to cancel.
    for (const auto& task : std::exchange(life_->tasks, {})) task->Cancel();
}

}  // namespace varnel
