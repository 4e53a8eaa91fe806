// A clipped window over larger content that is dragged with a finger or moved with the mouse wheel.
#pragma once

#include <optional>

#include "platform/display/group.h"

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
    Group* content() const;
    /// Where the content's origin stands: 0 at rest, negative when scrolled.
    Vec2 contentPosition() const;
    void scrollTo(Vec2 position, Millis time = 400ms, Action onComplete = {});
    void scrollToBottom(Millis time = 400ms);
    /// Fixes the content's extent in place of measuring it.
    void setScrollSize(double width, double height);
    /// Takes over a touch that began on something inside.
    void takeFocus(const TouchEvent& event);

    bool isLocked = false;
    Signal<void()> onScrolled;
};

Ref<ScrollView> newScrollView(Group* parent, const ScrollOptions& options);

}  // namespace mirefall
