#pragma once

#include <openxr/openxr.h>

#include <vector>

#include "runtime/core/error.h"
#include "runtime/core/math.h"

namespace varnel::openxr {

/// Throws when `result` is a failure. `what` is what was being done, as in "begin a frame".
XrResult Check(XrResult result, const char* what);

/// Owns one OpenXR object, which `kDestroy` destroys.
template <class Raw, XrResult (*kDestroy)(Raw)>
class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (raw_ != XR_NULL_HANDLE) kDestroy(raw_);
    }

    /// Has `create` make the object, from `arguments` and a place for the result.
    template <class Create, class... Arguments>
    void Make(const char* what, Create create, Arguments... arguments) {
        Raw made = XR_NULL_HANDLE;
        Check(create(arguments..., &made), what);
        raw_ = made;
    }

    operator Raw() const { return raw_; }

private:
    Raw raw_ = XR_NULL_HANDLE;
};

using Space = Handle<XrSpace, xrDestroySpace>;

/// The list that `list` gives when asked first for its length and then for its items. Each item
/// starts as `blank`.
template <class Item, class List, class... Arguments>
std::vector<Item> Enumerate(const char* what, Item blank, List list, Arguments... arguments) {
    uint32_t count = 0;
    Check(list(arguments..., 0, &count, nullptr), what);
    std::vector<Item> items(count, blank);
    if (count > 0) Check(list(arguments..., count, &count, items.data()), what);
    items.resize(count);
    return items;
}

Pose ToPose(const XrPosef& pose);

/// The pose that lies `height` metres straight above a space's origin.
constexpr XrPosef Raised(float height) {
    return {{0, 0, 0, 1}, {0, height, 0}};
}

constexpr bool HasAll(XrFlags64 flags, XrFlags64 wanted) {
    return (flags & wanted) == wanted;
}

}  // namespace varnel::openxr
