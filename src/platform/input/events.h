// What touches and keys tell their listeners.
#pragma once

#include <string>

#include "platform/core/types.h"

namespace mirefall {

class Node;

enum class TouchPhase { began, moved, ended, cancelled };

/// The mouse is a finger with this id; real ones count from 1.
inline constexpr int kMouseFinger = 0;

/// Positions are screen positions in content units.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    int id = 0;  ///< The finger.
    double x = 0, y = 0;
    double xStart = 0, yStart = 0;
    Node* target = nullptr;  ///< The node whose listener is being called.

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

struct TapEvent {
    double x = 0, y = 0;
    Node* target = nullptr;
};

enum class KeyPhase { down, up };

struct KeyEvent {
    /// "a" to "z", "0" to "9", "space", "enter", "tab", "up", "down", "left", "right", "deleteBack", "back".
    std::string keyName;
    KeyPhase phase = KeyPhase::down;
    bool ignore = false;  ///< Set on keys that belong to a text field.
};

}  // namespace mirefall
