#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/scene/field_readers.h"

namespace varnel {

/// Data that scenes share, such as a bank of clips. It has a file of its own, whose one key names
/// its type, and a scene names that file: `sounds/module3`.
class DataAsset : public Owner, public virtual Configurable {
public:
    static DataAsset& Find(const Node& name);
    /// Which file, read so far, leaves a field of that name out, and of which type, for a message.
    /// Empty when it was told before; none when every file gives it.
    static std::optional<std::string> Omission(std::string_view field);
};

/// The `Names` of a file that stands outside every scene, and so can name no object.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, and the base protects it.
class NoNames final : public Names {
public:
    std::vector<Object*> Resolve(const Node& name) const override;
};

}  // namespace varnel
