// The colours that all screens share.
#pragma once

#include "platform/core/types.h"

namespace mirefall::theme {

inline constexpr Color kLabel{1, 0.8, 0.5};
inline constexpr Color kTitle{1, 0.75, 0.6};
inline constexpr Color kHighlight{0.9, 0.7, 0.2};       ///< The button that the keyboard has selected.
inline constexpr Color kOutline{0.3674, 0.256, 0.134};  ///< Of menu buttons and notices.
inline constexpr double kOutlineWidth = 2;

}  // namespace mirefall::theme
