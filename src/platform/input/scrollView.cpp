/*
 * Moves a group of content behind a fixed window by drag, fling, wheel or timed scroll. A touch
 * starts a drag, whose moves shift the content while step measures its speed once a frame; after
 * the release step carries that speed on and draws content back from beyond its ends. The wheel, a
 * timed scroll and a new drag first halt whatever motion is under way. Each of these moves the
 * content through moveContent, which tells onScrolled.
 */
#include "platform/input/scrollView.h"

#include <algorithm>

#include "platform/display/shapes.h"
#include "platform/input/input.h"
#include "platform/time/clock.h"

namespace mirefall {
namespace {

constexpr double kWheelNotchUnits = 40;
/// The share of the finger's movement that content dragged past its end follows.
constexpr double kOverscrollFollow = 0.4;
/// Past its end, the shares of its speed and of its distance from the end that content keeps each frame.
constexpr double kOverscrollFriction = 0.6, kOverscrollKept = 0.8;
/// Slower than this, in units a frame, is at rest.
constexpr double kRestSpeed = 0.05;

}  // namespace

ScrollView::ScrollView(const ScrollOptions& options)
    : Container(options.width, options.height), options_(options) {
    setPosition(options.x, options.y);
    // Also without a colour, so that a drag may begin between the content's children.
    newRect(this, 0, 0, options.width, options.height, options.background.value_or(kClear));
    content_ = newGroup(this, corner().x, corner().y);
    onTouch.add([this](const TouchEvent& event) { return handleTouch(event); });
    // The listener holds a Ref to the view, so the view stays alive until dispose removes the
    // listener.
    frameListener_ = frameEvents().enterFrame.add([self = Ref(this)] { self->step(); });
}

Vec2 ScrollView::contentPosition() const {
    return content_->position() - corner();
}

void ScrollView::scrollTo(Vec2 position, Millis time, Action onComplete) {
    halt();
    if (time <= 0ms) {
        moveContent(position);
        return onComplete();
    }
    const Vec2 from = contentPosition();
    scrolling_ = transitionValue(
        content_, 0, 1, {.time = time, .easing = Easing::inOutQuad},
        [=, this](double t) {
            moveContent({std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t)});
        },
        std::move(onComplete));
}

void ScrollView::scrollToBottom(Millis time) {
    // The infinite depth is clamped to the lowest allowed position: -700 for content 1000 high in
    // a window of 300.
    scrollTo(withinLimits({contentPosition().x, -HUGE_VAL}), time);
}

void ScrollView::setScrollSize(double width, double height) {
    scrollSize_ = Vec2{width, height};
}

void ScrollView::takeFocus(const TouchEvent& event) {
    if (event.isOver()) return;
    // A locked view still claims the finger, but starts no drag.
    setTouchFocus(this, event.id);
    if (isLocked) return;
    halt();
    drag_ = Drag{event.id, contentToLocal({event.x, event.y}), contentPosition()};
}

void ScrollView::turnWheel(Vec2 notches) {
    if (isLocked || drag_) return;
    halt();
    // A view that does not scroll vertically takes the vertical wheel as horizontal: one notch
    // down moves the content 40 units left, as far as its end allows.
    if (!options_.vertical) notches.x += notches.y;
    moveContent(withinLimits(contentPosition() + alongAxes(notches * kWheelNotchUnits)));
}

void ScrollView::dispose() {
    Container::dispose();
    onScrolled.clear();
    frameEvents().enterFrame.remove(frameListener_);
}

bool ScrollView::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        takeFocus(event);
        return true;
    }
    if (!drag_ || drag_->finger != event.id) return false;
    if (event.isOver()) {
        drag_.reset();
    } else if (!isLocked) {
        const Vec2 finger = contentToLocal({event.x, event.y});
        const Vec2 movement = alongAxes(finger - std::exchange(drag_->last, finger));
        const Vec2 from = contentPosition(), to = from + movement;
        // Just the part of the movement that adds to the overshoot is slowed. From 0, a pull of 10
        // past the top gives a beyondMore of 10 and leaves the content at 10 - 10 * 0.6 = 4.
        const Vec2 beyondMore = (to - withinLimits(to)) - (from - withinLimits(from));
        moveContent(to - beyondMore * (1 - kOverscrollFollow));
    }
    return true;
}

void ScrollView::step() {
    const Vec2 position = contentPosition();
    if (drag_) {
        // A running average: content that starts moving at 8 units a frame reads 4, 6, 7. A finger
        // held still halves the speed each frame, so a pause before the release weakens the fling.
        velocity_ = (velocity_ + position - std::exchange(drag_->contentLastFrame, position)) / 2;
        return;
    }
    if (scrolling_.isActive() || (position == Vec2{} && velocity_ == Vec2{})) return;

    const Vec2 flung = position + velocity_;
    // Each axis slows by its own state. Content resting 10 past its end returns to 8, then 6.4,
    // and snaps to the limit once it is less than 0.05 away.
    const Vec2 limit = withinLimits(flung), beyond = flung - limit;
    velocity_.x *= beyond.x != 0 ? kOverscrollFriction : options_.friction;
    velocity_.y *= beyond.y != 0 ? kOverscrollFriction : options_.friction;
    if (velocity_.length() < kRestSpeed) velocity_ = {};
    moveContent(beyond.length() < kRestSpeed ? limit : limit + beyond * kOverscrollKept);
}

void ScrollView::halt() {
    scrolling_.cancel();
    velocity_ = {};
}

void ScrollView::moveContent(Vec2 position) {
    if (position + corner() == content_->position()) return;
    // A listener of onScrolled may drop the last other reference to the view.
    const Ref<ScrollView> held(this);
    content_->setPosition(position + corner());
    onScrolled();
}

Vec2 ScrollView::withinLimits(Vec2 position) const {
    const Bounds measured = content_->localBounds().value_or(Bounds{});
    const Vec2 size = scrollSize_.value_or(Vec2{measured.xMax, measured.yMax});
    // The inner min keeps the lower bound at or below 0, as std::clamp requires; content smaller
    // than the window therefore stays at 0.
    return {std::clamp(position.x, std::min(0.0, width() - size.x), 0.0),
            std::clamp(position.y, std::min(0.0, height() - size.y), 0.0)};
}

Vec2 ScrollView::alongAxes(Vec2 movement) const {
    return {options_.horizontal ? movement.x : 0, options_.vertical ? movement.y : 0};
}

Ref<ScrollView> newScrollView(Group* parent, const ScrollOptions& options) {
    return newNode<ScrollView>(parent, options);
}

}  // namespace mirefall
