/*
 * Moves one node by a finger that lies on another. The touched node's listener feeds `handle`,
 * which notes where the target stood at the start of the touch; `follow` then places it by the
 * finger's whole travel since, so skipped moves add up to no error.
 */
#include "ui/buttons/dragger.h"

#include "platform/input/input.h"

namespace mirefall {

namespace {

constexpr double kGoalReach = 10;

// With a goal of 200, 191 counts and 190 does not; without a goal nothing does.
bool isAtGoal(double value, std::optional<double> goal) {
    return goal && std::abs(value - *goal) < kGoalReach;
}

}  // namespace

void Dragger::handle(Node* obj, const TouchEvent& event) {
    if (paused) return;
    if (event.phase == TouchPhase::began) {
        onTouchBegan(event);
        // The hook runs before this test and before the start is noted, so it may still set, move
        // or clear the target.
        if (!toDrag) return;
        setTouchFocus(obj, event.id);
        isFocused_ = true;
        followsY_ = false;
        start_ = toDrag->position();
    } else if (isFocused_ && event.phase == TouchPhase::moved) {
        onDragging(event);
        if (toDrag) follow(event);
    } else if (isFocused_) {
        releaseTouchFocus(obj);
        isFocused_ = false;
        onDropped(event);
    }
}

void Dragger::follow(const TouchEvent& event) {
    const Vec2 travel{event.x - event.xStart, event.y - event.yStart};
    const Vec2 to = start_ + travel;
    // Stays set until the next touch: travel of (5, 3) follows x, but (5, 6) turns to y for good,
    // and x stays where it was.
    if (std::abs(travel.x) <= std::abs(travel.y)) followsY_ = true;

    const bool movesX = !isSingleDirMode || !followsY_, movesY = !isSingleDirMode || followsY_;
    // A position out of range is skipped, not clamped.
    if (movesX && to.x > limits.xMin && to.x < limits.xMax) toDrag->setX(to.x);
    if (movesY && to.y > limits.yMin && to.y < limits.yMax) toDrag->setY(to.y);
    if (isAtGoal(to.x, dragGoalX) || isAtGoal(to.y, dragGoalY)) onDragOver();
}

Ref<Dragger> createDragger(Node* obj, Node* target, double minX, double maxX, double minY, double maxY,
                           std::optional<double> targetX, std::optional<double> targetY, Action onDragOver) {
    Ref<Dragger> dragger = makeRef<Dragger>();
    if (!isLive(obj)) return dragger;
    dragger->toDrag = target;
    dragger->limits = {minX, minY, maxX, maxY};
    dragger->dragGoalX = targetX;
    dragger->dragGoalY = targetY;
    dragger->onDragOver = std::move(onDragOver);

    obj->onTouch.add([dragger, obj](const TouchEvent& event) {
        dragger->handle(obj, event);
        return true;
    });
    obj->onRemoved.add([dragger] {
        dragger->toDrag = nullptr;
        dragger->onDragOver = nullptr;
        dragger->onTouchBegan = dragger->onDragging = dragger->onDropped = {};
    });
    return dragger;
}

}  // namespace mirefall
