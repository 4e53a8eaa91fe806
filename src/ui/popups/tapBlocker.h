// The full-screen layer that dims what lies behind an overlay and swallows its touches.
#pragma once

#include "platform/display/screen.h"
#include "platform/display/shapes.h"
#include "ui/buttons/button.h"

namespace mirefall {

/// Nearly opaque black. Its owner may lower its alpha or hide it: it takes touches all the same.
class TapBlocker : public Shape {
public:
    explicit TapBlocker(Ref<Shape> dimming);

    /// Clears the dimming.
    void rimuoviBlocco();
    bool covers(Vec2 local) const override { return coversAll || Shape::covers(local); }

    Ref<Shape> sfondo;                               ///< The dimming behind it, which fades in slowly.
    TouchAction actionsBlockerAction;                ///< Hears every phase of every touch on it.
    Hook<bool(const TouchEvent&)> letsTouchThrough;  ///< True hands the touch to what lies behind.
    bool coversAll = false;                          ///< It blocks the whole screen wherever its group is.

protected:
    void dispose() override;

private:
    bool isCleared_ = false;
};

/// (`xx`, `yy`) is where the middle of the screen lies in `grp`.
Ref<TapBlocker> disableTapping(Group* grp, double xx = screen::centerX, double yy = screen::centerY);
/// Has the node swallow every touch and tap on it.
void disableTappingObj(Node* obj);

class BlockingBox : public Shape {
public:
    using Shape::Shape;
    Ref<TapBlocker> actionsBlocker;
};
/// A black box with a tap blocker behind it.
Ref<BlockingBox> creaBg(Group* grp, double x, double y, double w, double h);

}  // namespace mirefall
