// Lets a finger on one node drag another, for puzzles.
#pragma once

#include <optional>

#include "ui/buttons/button.h"

namespace mirefall {

/// The touched node keeps it alive, and its hooks go when that node is removed.
class Dragger : public RefCounted {
public:
    Ref<Node> toDrag;
    Bounds limits;  ///< The target stays strictly inside; equal limits lock that axis.
    std::optional<double> dragGoalX, dragGoalY;
    Action onDragOver;  ///< On every move that comes within 10 units of either goal.
    TouchAction onTouchBegan, onDragging, onDropped;
    bool paused = false;
    bool isSingleDirMode = false;  ///< Follows along x only until the finger goes mostly along y.

private:
    friend Ref<Dragger> createDragger(Node*, Node*, double, double, double, double, std::optional<double>,
                                      std::optional<double>, Action);

    void handle(Node* obj, const TouchEvent& event);
    void follow(const TouchEvent& event);

    Vec2 start_;
    bool isFocused_ = false, followsY_ = false;
};

Ref<Dragger> createDragger(Node* obj, Node* target, double minX, double maxX, double minY, double maxY,
                           std::optional<double> targetX = {}, std::optional<double> targetY = {},
                           Action onDragOver = {});

/// The direction from one point to another in degrees: 0 is to the right, 90 down.
inline double calculateAngle(double x1, double y1, double x2, double y2) {
    return degrees(std::atan2(y2 - y1, x2 - x1));
}

}  // namespace mirefall
