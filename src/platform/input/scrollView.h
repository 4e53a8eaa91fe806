// A clipped window over larger content that is dragged with a finger or moved with the mouse wheel.
#pragma once

#include <optional>

#include "platform/display/group.h"
#include "platform/time/transition.h"

namespace mirefall {

struct ScrollOptions {
    double x = 0, y = 0;  ///< The centre of the window.
    double width = 0, height = 0;
    double friction = 0.972;  ///< The share of its speed that flung content keeps each frame.
    bool horizontal = false, vertical = true;
    std::optional<Color> background;
};

class ScrollView : public Container {
public:
    explicit ScrollView(const ScrollOptions& options);

    /// What scrolls. Its origin is the window's top-left corner at rest; its extent is its children's.
    Group* content() const { return content_; }
    /// Where the content's origin stands: 0 at rest, negative when scrolled.
    Vec2 contentPosition() const;
    void scrollTo(Vec2 position, Millis time = 400ms, Action onComplete = {});
    void scrollToBottom(Millis time = 400ms);
    /// Fixes the content's extent in place of measuring it.
    void setScrollSize(double width, double height);
    /// Takes over a touch that began on something inside.
    void takeFocus(const TouchEvent& event);
    /// Notches of the mouse wheel, positive towards the content's top left.
    void turnWheel(Vec2 notches);

    bool isLocked = false;
    Signal<void()> onScrolled;

protected:
    void dispose() override;

private:
    struct Drag {
        int finger;
        Vec2 last;              ///< Where the finger was, in the view's own space.
        Vec2 contentLastFrame;  ///< For measuring the speed of a fling.
    };

    bool handleTouch(const TouchEvent& event);
    void step();
    void halt();
    void moveContent(Vec2 position);
    /// The nearest position that shows nothing beyond the content's ends.
    Vec2 withinLimits(Vec2 position) const;
    Vec2 alongAxes(Vec2 movement) const;
    Vec2 corner() const { return {-width() / 2, -height() / 2}; }

    ScrollOptions options_;
    Ref<Group> content_;
    std::optional<Vec2> scrollSize_;
    std::optional<Drag> drag_;
    Vec2 velocity_;  ///< Units a frame.
    Transition scrolling_;
    ListenerId frameListener_ = 0;
};

Ref<ScrollView> newScrollView(Group* parent, const ScrollOptions& options);

}  // namespace mirefall
