// The base of a screen drawn over the current scene: it blocks touches, holds the back key, and closes once.
//
//     class Diario : public Overlay { ... };   // builds its content in its constructor
//     newNode<Diario>(grp)->slideIn();
#pragma once

#include "ui/popups/keyClaim.h"
#include "ui/popups/tapBlocker.h"

namespace mirefall {

class Overlay : public Group {
public:
    /// `centre` is where the middle of the screen lies among its children.
    explicit Overlay(Vec2 centre = screen::center);

    /// Drops from above the screen to where it stands.
    void slideIn(Millis time = 250ms, Action onArrived = {});
    /// Slides up and then closes. The back key calls it; only the first call counts.
    virtual void close();
    /// Removes it, gives the keys back and calls `onClose`.
    void closeNow();
    bool isClosing() const { return isClosing_; }

    Ref<TapBlocker> actionsBlocker;
    /// Holds the back key from the start: `keys.take(action)` changes what it does.
    KeyClaim keys;
    Action onClose;  ///< Not called when the overlay merely goes with its scene.

protected:
    /// A subclass that overrides this calls it too.
    void dispose() override;

private:
    bool isClosing_ = false;
};

}  // namespace mirefall
