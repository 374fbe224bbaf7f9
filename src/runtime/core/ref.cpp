/*
 * Throws the Error for an unusable Ref, telling a destroyed target from one never set and naming
 * the field if known.
 */
#include "runtime/core/ref.h"

#include "runtime/core/error.h"

namespace varnel {

void FailOnReference(const char* name, bool wasSet) {
    const char* fault = wasSet ? "names something that has been destroyed" : "is empty";
    if (name) throw Error("The reference '{}' {}", name, fault);
    throw Error("A reference {}", fault);
}

}  // namespace varnel
