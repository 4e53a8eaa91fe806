// The modal list popup, one at a time, which the keyboard can drive too:
// `popUp::show({.title = 17, .lines = {{18, leave}, {19, popUp::hide}}, .onConfirm = popUp::hide})`.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/text.h"
#include "ui/buttons/keySelector.h"
#include "ui/text/wording.h"

namespace mirefall::popUp {

struct Row {
    Wording text;
    TouchAction action;  ///< Makes the row a button. It does not close the popup by itself.
    bool isTextBox = false;
    Align align = Align::center;
    double width = 0, height = 0;
    std::optional<Color> color;  ///< Of a row that is no button.
};

struct Options {
    double width = 560, height = 180;
    Wording title;
    std::vector<Row> lines;
    Action onConfirm;  ///< The back key calls it too, and leaves the popup open.
    Wording textForConfirm = 16, textForClose = 49;  ///< "" leaves the button out.
    bool lr = false;                                 ///< The keys move left and right.
    Action onClose;
};

/// Does nothing while a popup is open.
void show(const Options& options);
/// A question with the rows yes and no. No and the back key close it; yes closes it and calls `onYes`.
void ask(const Wording& title, Action onYes);
void hide();
void toFront();
bool isShowed();
/// These two are null while no popup is open.
Group* grp();
KeySelector* buttons();

struct Switches {
    bool keepOpenOnConfirm = false;  ///< Cleared when the popup closes.
    bool keepOpenOnClose = false;
    Action onClosing;
};
Switches& switches();

}  // namespace mirefall::popUp
