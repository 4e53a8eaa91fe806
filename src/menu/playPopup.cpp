/*
 * Builds the frame that the play popups share and runs its opening and closing. The constructor
 * lays the blocker, drops the body in from above and takes over the back key; the owner then fills
 * the body with addBack(), addVeil() and addButtons(), in the order in which they should lie over
 * each other. The exit button and the back key both lead to chiudi(), which returns the back key,
 * sends the body off below the screen and finally reports to the owner.
 */
#include "menu/playPopup.h"

#include "base/base.h"
#include "menu/levelPopups.h"
#include "menu/menu.h"
#include "menu/scenario.h"
#include "platform/platform.h"
#include "ui/ui.h"

namespace mirefall::menuPopup {
namespace {

constexpr int kExitText = 50, kPlayText = 6;
constexpr double kButtonsY = 150, kButtonX = 110;
constexpr double kStartY = screen::minY - 100;
constexpr double kBlockerAlpha = 0.8;
constexpr Millis kCloseTime = 150ms;
constexpr Color kTitleColor{1, 0.9, 0.8}, kPlayLabel{1, 0.8, 0};

constexpr std::string_view kMenuImages = "lib/img/scenes/menu/";

}  // namespace

Color coloreBox() {
    const Menu* menu = currentMenu();
    // Either the menu or its scenario may be absent; the boxes then stay untinted.
    return menu && menu->scenario ? menu->scenario->coloreBox : kWhite;
}

Ref<Shape> addPicture(Group* parent, std::string_view name, double x, double y, double scale) {
    const Ref<Shape> picture = createNewImage(concat(kMenuImages, name, ".png"), x, y, parent);
    picture->setScale(scale);
    return picture;
}

Ref<OutlinedText> addTitle(Group* parent, const Wording& text, double y) {
    const Ref<OutlinedText> title = createOutlinedText(parent, text, 0, y, 20);
    title->testo->setScale(1.2);
    title->setFillColor(kTitleColor);
    return title;
}

PopupGioco::PopupGioco(Action onClosed, double exitDrop)
    : onClosed_(std::move(onClosed)), exitDrop_(exitDrop) {
    // The blocker goes in before the body, so it lies under the planks and their buttons stay
    // within reach.
    blocker_ = disableTapping(this);
    blocker_->alpha = kBlockerAlpha;
    blocker_->coversAll = true;
    body = newGroup(this, screen::centerX, kStartY);
    transition(body, {.y = screen::centerY, .easing = Easing::outElastic});
    // The earlier back action is kept so that chiudi() can put it back.
    backPrima_ = util::state().backAction;
    // The action holds a counted reference besides the plain pointer, so the popup stays alive for
    // as long as the back key can call it.
    util::state().backAction = [this, self = Ref<PopupGioco>(this)] { chiudi(); };
}

void PopupGioco::addBack(double sheetScale, double sheetY, std::optional<Color> sheetTint) {
    addPicture(body, "popupBg", 0, -10, 2.5)->setFillColor(coloreBox());
    const Ref<Shape> sheet = addPicture(body, "foglio", 0, sheetY, sheetScale);
    if (sheetTint) sheet->setFillColor(*sheetTint);
}

void PopupGioco::addVeil(double heightFactor) {
    const Ref<Shape> veil = createNewImage("lib/img/oggetti/buio.png", 0, 0, body);
    veil->setSize(screen::width, screen::height * heightFactor);
    veil->alpha = 0.5;
}

void PopupGioco::addButtons(TouchAction play) {
    // The hands reach up behind the buttons, which would show them through: each stands on a dark plate.
    for (const double side : {-1.0, 1.0})
        newRect(body, side * kButtonX, kButtonsY, MenuButton::kDefaultWidth, MenuButton::kHeight,
                kBlack.withAlpha(0.9));
    const Ref<MenuButton> exit = createCoolButtonMenu(
        kExitText, [this] { chiudi(); }, -kButtonX, kButtonsY, body);
    selezioneLivello::tingiBottone(exit, coloreBox());
    playButton = createCoolButtonMenu(kPlayText, std::move(play), kButtonX, kButtonsY, body);
    disabilitaBottone(playButton);
    abilitaBottone(playButton);
    playButton->testo->setFillColor(kPlayLabel);
}

void PopupGioco::chiudi() {
    // A second tap during the 150 ms of closing stops here. Without this it would install the
    // already emptied backPrima_ as the back action and start the exit again.
    if (std::exchange(isClosing_, true)) return;
    util::state().backAction = std::exchange(backPrima_, nullptr);
    blocker_->rimuoviBlocco();
    // The elastic drop may still be running, and it would pull y towards the centre against the
    // exit.
    transitions::cancel(body);
    transition(body, {.y = screen::maxY + exitDrop_, .time = kCloseTime});
    transition(this, {.alpha = 0, .time = kCloseTime}, [this] {
        // The callback is moved to a local before remove(), because dispose() clears the member.
        // It runs last, when the popup has been removed, so the owner may open something else from
        // it.
        const Action closed = std::move(onClosed_);
        remove();
        if (closed) closed();
    });
}

void PopupGioco::dispose() {
    // A popup taken down by other means does not call its owner, and a chiudi() that comes later
    // returns at once.
    isClosing_ = true;
    onClosed_ = nullptr;
}

}  // namespace mirefall::menuPopup
