// The planks that drop over the menu and lead into play: the popups of a story level, of survival and of an
// event share them.
#pragma once

#include "platform/display/group.h"
#include "ui/buttons/menuButton.h"

namespace mirefall {

class TapBlocker;

namespace menuPopup {

/// The chapter's tint for the popups' boxes; white without a backdrop.
Color coloreBox();
/// A picture of the menu's folder, such as "foglio".
Ref<Shape> addPicture(Group* parent, std::string_view name, double x, double y, double scale);
Ref<OutlinedText> addTitle(Group* parent, const Wording& text, double y);

/// A full-screen tap blocker, and over it the planks that drop to the middle of the screen with their two
/// buttons. It holds the back key while it shows.
class PopupGioco : public Group {
public:
    /// `exitDrop` is how far below the screen the planks go as they leave.
    PopupGioco(Action onClosed, double exitDrop);

    /// The board and one sheet of paper on it.
    void addBack(double sheetScale, double sheetY, std::optional<Color> sheetTint);
    /// The dark veil over the board; as wide as the screen and `heightFactor` times as high.
    void addVeil(double heightFactor);
    /// Back on the left, `play` on the right.
    void addButtons(TouchAction play);
    void chiudi();

    Ref<Group> body;
    Ref<MenuButton> playButton;

protected:
    void dispose() override;

private:
    Ref<TapBlocker> blocker_;
    Action onClosed_, backPrima_;
    const double exitDrop_;
    bool isClosing_ = false;
};

}  // namespace menuPopup
}  // namespace mirefall
