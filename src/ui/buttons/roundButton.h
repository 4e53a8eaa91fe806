// The round action button of a level.
#pragma once

#include <string>

#include "platform/display/shapes.h"
#include "ui/buttons/button.h"

namespace mirefall {

class RoundButton : public Group {
public:
    explicit RoundButton(TouchAction azione);

    /// Stops listening to the keys; removal does so too.
    void onFree();

    Ref<Image> bg, pallino;  ///< The disc and the dot in it.
    Ref<Button> button;
    std::string chiave;        ///< The key "e" presses the one called "btnAzione".
    Action onAdvanceDialogue;  ///< The key "space" calls it.

protected:
    void dispose() override;

private:
    bool handleKey(const KeyEvent& event);

    ListenerId keyListener_ = 0;
};

Ref<RoundButton> createCoolButton(Group* grp, double x, double y, TouchAction azione);

}  // namespace mirefall
