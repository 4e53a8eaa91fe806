/*
 * Shows one modal list at a time and keeps it, with its switches, in the state of the run. The
 * popup is laid out from the top down, and its buttons are gathered on the way for the key
 * selector, which is made last. `hide` discards the popup and calls `onClosing` at the very end,
 * when the next one can already be shown.
 */
#include "ui/popups/popUp.h"

#include "platform/core/runState.h"
#include "ui/popups/keyClaim.h"
#include "ui/popups/tapBlocker.h"
#include "ui/text/label.h"

namespace mirefall::popUp {

namespace {

constexpr int kYesText = 18, kNoText = 19;
constexpr double kTitleSize = 24, kRowSize = 20, kBottomSize = 16;
constexpr double kTitleGap = 24, kRowGap = 16, kTextBoxHeight = 80;
constexpr double kButtonRowWidth = 200;

class ListPopup : public Group {
public:
    explicit ListPopup(const Options& options);

    Ref<KeySelector> selector;

protected:
    // The destructor of the claim would release the keys too, but a reference still held elsewhere
    // could put that off.
    void dispose() override { keys_.release(); }

private:
    /// Gives the y below it.
    double addRow(const Row& row, double y, double width);
    void addBottomLine(const Options& options, double y);
    void addButton(Label* label, TouchAction action);

    KeyClaim keys_;
    std::vector<Ref<Button>> buttons_;
};

// The switches live apart from the popup, so what is set before `show` holds for the popup it
// opens.
struct State {
    Ref<ListPopup> open;
    Switches switches;
};

ListPopup::ListPopup(const Options& options) {
    keys_.take(options.onConfirm);
    creaBg(this, screen::centerX, screen::centerY, options.width, options.height)->alpha = 0;

    const double top = screen::centerY - options.height / 2;
    const auto title = createResizedLabel(this, options.title, screen::centerX, top, Align::center,
                                          kTitleSize, {}, options.width);
    title->setFillColor(theme::kTitle);

    double y = top + title->height() + kTitleGap;
    for (const Row& row : options.lines) y = addRow(row, y, options.width);
    // The bottom line keeps to the lower edge unless the rows run past it: with a height of 180 it
    // stands 164 below the top, or lower if the rows end lower.
    addBottomLine(options, std::max(y, top + options.height - kBottomSize));

    selector = creaSelettoreTastiera(buttons_, options.lr, true);
    // Comes after the rows and the bottom line, because the selector needs all the buttons, and
    // after `take`, because the handler goes in only while the claim is held.
    keys_.takeKeys(selector->keyHandler());
}

double ListPopup::addRow(const Row& row, double y, double width) {
    // A width given by the row wins. Otherwise plain text gets the width of the popup, and a
    // button gets 0, which also marks it as one that may be widened below.
    const double rowWidth = row.width > 0 ? row.width : row.action ? 0 : width;
    const double rowHeight = row.height > 0 ? row.height : row.isTextBox ? kTextBoxHeight : 0;
    const auto label =
        createResizedLabel(this, row.text, screen::centerX, y, row.align, kRowSize, {}, rowWidth, rowHeight);
    if (row.action) {
        // A short word such as "No" still needs a target that a thumb can hit.
        if (rowWidth == 0 && label->width() < kButtonRowWidth) label->setSize(kButtonRowWidth, rowHeight);
        addButton(label, row.action);
    } else if (row.color) {
        label->setFillColor(*row.color);
    }
    return y + label->height() + kRowGap;
}

void ListPopup::addBottomLine(const Options& options, double y) {
    const bool hasConfirm = options.textForConfirm != "", hasClose = options.textForClose != "";
    const auto add = [&](const Wording& text, int side, bool Switches::*keepOpen, Action action) {
        const auto label = createResizedLabel(this, text, screen::centerX, y, Align::center, kBottomSize);
        // Moves the label until its edge meets that of the popup, to the right for 1 and to the
        // left for -1: a label of 60 in a width of 560 shifts by 250. A lone button stays in the
        // middle.
        if (hasConfirm && hasClose) label->translate(side * (options.width - label->width()) / 2, 0);
        addButton(label, [keepOpen, action] {
            // The switch is read at the press, so it can still be changed while the popup is open.
            if (!(switches().*keepOpen)) hide();
            action();
        });
    };
    if (hasConfirm) add(options.textForConfirm, 1, &Switches::keepOpenOnConfirm, options.onConfirm);
    if (hasClose) add(options.textForClose, -1, &Switches::keepOpenOnClose, options.onClose);
}

void ListPopup::addButton(Label* label, TouchAction action) {
    buttons_.push_back(createButton(label, std::move(action)));
}

}  // namespace

void show(const Options& options) {
    if (!isShowed()) runState<State>().open = newNode<ListPopup>(nullptr, options);
}

void ask(const Wording& title, Action onYes) {
    const auto yes = [onYes] {
        hide();
        onYes();
    };
    show({.title = title,
          .lines = {{kYesText, yes}, {kNoText, hide}},
          .onConfirm = hide,
          .textForConfirm = "",
          .textForClose = ""});
}

void hide() {
    if (!isShowed()) return;
    discard(runState<State>().open);
    // `keepOpenOnClose` and `onClosing` are not reset here and carry over to the next popup.
    switches().keepOpenOnConfirm = false;
    switches().onClosing();
}

void toFront() {
    if (isShowed()) grp()->toFront();
}

bool isShowed() {
    return isLive(runState<State>().open);
}

Group* grp() {
    return isShowed() ? runState<State>().open.get() : nullptr;
}

KeySelector* buttons() {
    return isShowed() ? runState<State>().open->selector.get() : nullptr;
}

Switches& switches() {
    return runState<State>().switches;
}

}  // namespace mirefall::popUp
