/*
 * Shows in drawn labels what a native field collects. A released touch calls focus, which gives
 * the native field the keyboard; its input phases arrive in handleInput, which trims the text,
 * passes it to show and then runs the hooks. The text label and the mask label both hold the
 * current content, and only one of them is visible. layOut places the visible one together with
 * the selection and the caret, so it must run after each change of text or mask.
 */
#include "ui/text/textField.h"

#include "base/util/helpers.h"
#include "platform/core/utf8.h"
#include "platform/time/transition.h"

namespace mirefall {

namespace {

constexpr Color kOchre{0.85, 0.68, 0.38}, kInk{0.14, 0.08, 0.1};
constexpr double kPadding = 4, kFontSize = 14;
constexpr double kMultiLineHeight = 40;  // A field this high wraps its text.

}  // namespace

TextField::TextField(double x, double y, double w, double h) {
    bg_ = newRect(this, x, y, w, h, kOchre);
    bg_->setStroke(theme::kOutline, theme::kOutlineWidth);
    bg_->onTouch.add([this](const TouchEvent& event) {
        // On release, because a touch that begins anywhere takes the keyboard away.
        if (event.phase == TouchPhase::ended) focus();
        return true;
    });
    bg_->onTap.add([](const TapEvent&) { return true; });

    window_ = newContainer(this, w - kPadding, h);
    window_->setPosition(x, y);
    selection_ = newRect(window_, 0, 0, 0, 0, kWhite.withAlpha(0.5));
    selection_->isVisible = false;
    // A width of 0 leaves the text on one line; a field 40 high or more wraps it 4 units inside
    // each edge.
    const TextOptions options{.fontSize = kFontSize, .width = h >= kMultiLineHeight ? w - 2 * kPadding : 0};
    for (Ref<Label>* label : {&testo_, &maschera_}) {
        *label = createLabel(window_, options);
        (*label)->setFillColor(kInk);
    }
    maschera_->isVisible = false;
    caret_ = newRect(window_, 0, 0, 1, kFontSize, kInk);
    caret_->isVisible = false;
    // Blinks from the start and for good; handleInput only shows or hides the caret.
    transition(caret_, {.alpha = 0, .time = 1s, .easing = Easing::continuousLoop, .iterations = kForever});

    realTextField = newNativeTextField(this);
    realTextField->onInput.add([this](InputPhase phase) { handleInput(phase); });
    layOut();
}

void TextField::focus() {
    if (disabled) return;
    setKeyboardFocus(nullptr);
    setKeyboardFocus(realTextField);
    realTextField->setSelection(0, utf8::length(realTextField->text()));
    // The native selection is unseen, so this rectangle stands for it. An empty text has nothing
    // to mark.
    selection_->isVisible = !getText().empty();
}

void TextField::handleInput(InputPhase phase) {
    // A hook may remove this field, so the reference keeps it alive until the method ends.
    const Ref<TextField> held(this);
    selection_->isVisible = false;
    const bool isTyping = phase == InputPhase::began || phase == InputPhase::editing;
    caret_->isVisible = isTyping && bg_->height() < kMultiLineHeight;

    if (phase == InputPhase::editing) {
        // Counts characters, not bytes. The native text is cut as well, or the surplus would come
        // back with the next edit.
        if (utf8::length(realTextField->text()) > limit_)
            realTextField->setText(utf8::substr(realTextField->text(), 0, limit_));
        show(realTextField->text());
    }
    // Comes after show, because getText reads the drawn label. isError is set before the hook
    // runs, so the hook can rely on it.
    if (realTextField->inputType == InputType::email) {
        isError = !isEmailAddress(getText());
        onTextUpdated(!isError);
    }
    elabora();
    if (phase == InputPhase::submitted) setKeyboardFocus(nullptr);
}

void TextField::setText(std::string text) {
    // Both copies must change: the next edit shows the native text again and would undo a change
    // made to the label alone.
    realTextField->setText(text);
    show(std::move(text));
}

void TextField::show(std::string text) {
    // Built before the text is moved away. The hidden label is kept up to date too, so
    // mascheraOnOff only has to swap visibility.
    maschera_->setText(std::string(utf8::length(text), '*'));
    testo_->setText(std::move(text));
    layOut();
}

void TextField::mascheraOnOff() {
    std::swap(testo_->isVisible, maschera_->isVisible);
    layOut();
}

/// A text too long for the field shows its end, where the typing goes on.
void TextField::layOut() {
    Label& shown = testo_->isVisible ? *testo_ : *maschera_;
    const double width = shown.width(), height = shown.height();
    const double roomX = bg_->width() / 2 - kPadding, roomY = bg_->height() / 2 - kPadding / 2;
    // In a field 200 wide roomX is 96. A text 50 wide starts at -96, the left edge; one 250 wide
    // starts at -154, so that its end lies at 96.
    const double left = std::min(-roomX, roomX - width);
    const bool wraps = bg_->height() >= kMultiLineHeight;
    // The labels are placed by their centres, hence the added halves. A wrapped text follows the
    // same rule downwards: it starts at the top until it is too high, then shows its last lines.
    shown.setPosition(left + width / 2, wraps ? std::min(-roomY, roomY - height) + height / 2 : 0);
    selection_->setSize(width, height);
    selection_->setPosition(shown.position());
    // The caret is 1 wide and centred, so half a unit puts its left side at the end of the text.
    caret_->setX(left + width + 0.5);
}

void TextField::setBgColor(Color color) {
    bg_->setFillColor(color);
    bg_->strokeColor = {2 * color.r, 2 * color.g, 2 * color.b, 2 * color.a};
}

void TextField::disable() {
    disabled = true;
    bg_->setFillColor(Color::grey(0.5));
    bg_->strokeColor = Color::grey(0.25);
}

void TextField::dispose() {
    realTextField->onInput.clear();
    onTextUpdated = nullptr;
    elabora = nullptr;
}

Ref<TextField> creaTextField(Group* grp, double x, double y, double w, double h) {
    return newNode<TextField>(grp, x, y, w, h);
}

bool isEmailAddress(std::string_view text) {
    const std::vector<std::string> halves = util::mysplit(text, "@");
    if (halves.size() != 2) return false;
    const std::vector<std::string> domain = util::mysplit(halves[1], ".");
    return domain.size() >= 2 && utf8::length(domain.back()) > 1;
}

}  // namespace mirefall
