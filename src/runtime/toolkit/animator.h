#pragma once

#include <string_view>

#include "runtime/scene/component.h"

namespace varnel {

/// Named values that code sets, and that the components beside it turn into motion.
class Animator : public Component {
public:
    /// The values at the start; all others start at zero.
    FIELD(Named<float>, parameters);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

    Event<> Changed;
};

}  // namespace varnel
