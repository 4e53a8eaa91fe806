/*
 * Builds a menu button from a gradient rectangle, a stain image, an outlined label and a `Button`
 * that listens on the rectangle. The style functions recolour these parts together, and `disabled`
 * on the `Button` tells them which state they start from. Each text set through `setText` is
 * fitted again to the rectangle's width.
 */
#include "ui/buttons/menuButton.h"

#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace mirefall {

namespace {

constexpr double kFontSize = 16, kMinFontSize = 8, kPadding = 8;
constexpr Gradient kDarkFill{{0.16, 0.11, 0.14, 0.5}, {0.03, 0.02, 0.05, 0.5}};
constexpr Gradient kGreyFill{Color::grey(0.3, 0.5), Color::grey(0.15, 0.5)};
constexpr Gradient kRedFill{{0.23, 0, 0, 0.75}, {0.41, 0, 0, 0.75}, GradientDirection::up};
constexpr Gradient kYellowFill{{0.8, 0.5, 0, 0.75}, {1, 0.8, 0, 0.75}, GradientDirection::up};
constexpr Color kYellowOutline{1, 0.8, 0};

}  // namespace

MenuButton::MenuButton(const Wording& txt, TouchAction azione, double width)
    : defFill(kDarkFill), defCol(theme::kOutline) {
    bg = newRect(this, 0, 0, width, kHeight);
    bg->setGradient(defFill);
    bg->setStroke(defCol, theme::kOutlineWidth);

    sangue = createNewImage(concat("lib/img/oggetti/sangueBottone", randomInt(3), ".png"), 0, 0, this);
    sangue->setSize(width - theme::kOutlineWidth, kHeight - theme::kOutlineWidth);
    // The random signs mirror the image along either axis, so one picture can appear four ways.
    sangue->xScale = randomSign();
    sangue->yScale = randomSign();

    testo = createOutlinedText(this, txt, 0, 0, kFontSize);
    // A translated text may be longer or shorter, so it goes through `setText` to be fitted anew.
    testo->customTranslate = [this] { setText(testo->oldText); };
    fitLabel();

    // Only the rectangle is the button's node: growing it would leave the label and the stain
    // behind at their old size.
    button = createButton(bg, std::move(azione), kNoGrow);
}

void MenuButton::setText(const Wording& txt) {
    // `fitLabel` only shrinks, so without this a short text after a long one would stay small.
    if (testo->testo->fontSize() < kFontSize) testo->testo->setFontSize(kFontSize);
    testo->setText(txt);
    fitLabel();
}

void MenuButton::fitLabel() {
    Label& label = *testo->testo;
    // A width of 110 leaves 110 - 2 * 8 = 94 for the text. At the smallest size the loop stops,
    // even if the text is still too wide.
    while ((label.width() > bg->width() - 2 * kPadding || label.height() > kHeight) &&
           label.fontSize() > kMinFontSize)
        label.setFontSize(label.fontSize() - 1);
    // Half the final height, so it has to follow the shrinking.
    testo->setY(-std::round(label.height() * testo->yScale / 2));
}

Ref<MenuButton> createCoolButtonMenu(const Wording& txt, TouchAction azione, double x, double y, Group* grp,
                                     double width) {
    Ref<MenuButton> button = newNode<MenuButton>(grp, txt, std::move(azione), width);
    button->setPosition(x, y);
    return button;
}

void disabilitaBottone(MenuButton* b) {
    if (b->disabled()) return;
    b->button->disabled = true;
    b->sangue->alpha = 0.4;
    b->bg->fill.clearEffect();
    b->bg->setGradient(kGreyFill);
    b->bg->strokeColor = Color::grey(0.22);
    b->testo->testo->fill.clearEffect();
    b->testo->setFillColor(Color::grey(0.55));
}

// Does nothing on an enabled button, whatever its style. Without `defStyle` the button comes back
// red with a glinting label.
void abilitaBottone(MenuButton* b, bool defStyle) {
    if (!b->disabled()) return;
    b->button->disabled = false;
    b->sangue->alpha = 1;
    b->bg->strokeColor = b->defCol;
    b->bg->setGradient(defStyle ? b->defFill : kRedFill);
    if (!defStyle) animations::glint(b->testo->testo);
    b->testo->setFillColor(theme::kLabel);
}

void bottoneGiallo(MenuButton* b) {
    b->bg->setGradient(kYellowFill);
    b->bg->strokeColor = kYellowOutline;
    b->testo->setFillColor(kWhite);
    animations::glint(b->testo->testo);
}

void plainStyle(MenuButton* b) {
    // The detour is needed because `abilitaBottone` skips enabled buttons; it also clears the
    // glint that `bottoneGiallo` adds. A disabled button ends up enabled.
    disabilitaBottone(b);
    abilitaBottone(b, true);
}

}  // namespace mirefall
