// The labelled box that nearly every screen uses as its button, and its three looks.
#pragma once

#include "ui/buttons/button.h"
#include "ui/text/label.h"

namespace mirefall {

class MenuButton : public Group {
public:
    static constexpr double kHeight = 40, kDefaultWidth = 200;

    MenuButton(const Wording& txt, TouchAction azione, double width = kDefaultWidth);

    /// A wording too long for the box is shown smaller.
    void setText(const Wording& txt);
    bool disabled() const { return button->disabled; }

    Ref<Image> sangue;
    Ref<Shape> bg;  ///< The box, which takes the touches.
    Ref<OutlinedText> testo;
    Ref<Button> button;  ///< Of the box.

    /// What `abilitaBottone` puts back.
    Gradient defFill;
    Color defCol;

private:
    void fitLabel();
};

Ref<MenuButton> createCoolButtonMenu(const Wording& txt, TouchAction azione, double x, double y, Group* grp,
                                     double width = MenuButton::kDefaultWidth);

/// Greys the button out; a tap then only plays the disabled sound.
void disabilitaBottone(MenuButton* b);
/// Enables a disabled button: red and glinting, or with `defStyle` as it was made.
void abilitaBottone(MenuButton* b, bool defStyle = false);
/// The look of the button to press next. It does not enable it.
void bottoneGiallo(MenuButton* b);
/// Takes back the yellow look: the label's shine goes and the box is as it was made.
void plainStyle(MenuButton* b);

}  // namespace mirefall
