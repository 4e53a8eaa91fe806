// A sheet that drops in from above with a message and one exit button.
#pragma once

#include "ui/buttons/menuButton.h"
#include "ui/popups/overlay.h"

namespace mirefall {

/// Its origin is the middle of the screen. The back key and a tap outside the sheet close it too.
class MessagePopup : public Overlay {
public:
    MessagePopup(const Wording& txt, Action cb, double scala);

    void esci() { close(); }

    Ref<OutlinedText> messaggio;
    Ref<MenuButton> exitBtn;
};

/// `cb` runs after the popup has gone.
Ref<MessagePopup> createCoolPopup(Group* grp, const Wording& txt, Action cb = {}, double scala = 1);

}  // namespace mirefall
