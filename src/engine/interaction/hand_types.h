#pragma once

#include <string_view>

#include "runtime/xr/input.h"

namespace varnel {

/// Which hand a component belongs to.
enum class HandType { None = 0, LeftHand = 1, RightHand = 2 };
constexpr const char* EnumNames(HandType) {
    return "None LeftHand RightHand";
}

inline Side SideOf(HandType hand) {
    return hand == HandType::RightHand ? Side::Right : Side::Left;
}

/// The grip poses. A hand's animator has a parameter of the same name for each.
enum class GrabHandAnim {
    GrabGeneric,
    GrabPencil,
    GrabPipe,
    GrabJournal,
    GrabSmall,
    GrabCalculator,
    GrabPinch,
    GrabPipeSmall,
    GrabPipeWide,
    GrabRect,
    GrabMicrometer,
    GrabFine,
    GrabPotato,
    GrabPoint,
    GrabSprayCan,
};
constexpr const char* EnumNames(GrabHandAnim) {
    return "GrabGeneric GrabPencil GrabPipe GrabJournal GrabSmall GrabCalculator GrabPinch "
           "GrabPipeSmall GrabPipeWide GrabRect GrabMicrometer GrabFine GrabPotato GrabPoint "
           "GrabSprayCan";
}

constexpr std::string_view ParameterOf(GrabHandAnim pose) {
    std::string_view names = EnumNames(pose);
    for (int i = 0; i < static_cast<int>(pose); ++i) names.remove_prefix(names.find(' ') + 1);
    return names.substr(0, names.find(' '));
}

}  // namespace varnel
