/*
 * Builds what the rows of the options open or hold: switches, the language grid, the audio panel
 * and the popups of contacts and credits. Switches, sliders and the grid write straight into the
 * settings in memory, which the options overlay saves when it is hidden. The grid is built once
 * and then shown and hidden, while the audio panel is made anew for each opening and removes
 * itself after sliding out. Both claim the back key while open and give it up on closing and on
 * disposal.
 */
#include "screens/options/panels.h"

#include "base/base.h"
#include "base/text/languageFile.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "screens/options/links.h"
#include "screens/page.h"
#include "ui/ui.h"

namespace mirefall::settings {
namespace {

constexpr int kComingSoonText = 6104;
constexpr int kLanguageText = 53, kMusicText = 54, kEffectsText = 55, kContactsText = 57;
constexpr int kCreditsTexts[] = {96,     97,     98,     99,     990001, 990002, 990003, 990004, 990005,
                                 990006, 990007, 990008, 990009, 990010, 990011, 990012, 990013};
constexpr std::string_view kTranslateCaption = "Do you want to translate this game? Let's chat on Discord!";
constexpr std::string_view kKnob = "lib/img/scenes/menu/cursore.png";

constexpr double kLanguageColumnGap = 180, kLanguageRowGap = 50, kLanguageScale = 0.8;
constexpr double kGridFootY = screen::maxY - 28, kGridFootX = 115;
constexpr double kSoundVolume = 0.5;

void playSound(std::string_view key) {
    soundMng::effetto(key).play(kSoundVolume);
}

Ref<Shape> addPicture(Group* grp, std::string_view path, Vec2 at, double scale, Color tint) {
    Ref<Shape> image = createNewImage(path, at.x, at.y, grp);
    image->setScale(scale);
    image->setFillColor(tint);
    return image;
}

// ---- The switch of a row

constexpr double kBarX = 68, kBarY = 7, kBarStretch = 3.2, kKnobTravel = 11, kValueY = -17;
constexpr Color kBarOn{0.8, 0.8, 0}, kBarOff = Color::grey(0.5);
constexpr double kSwitchRoom = 44, kLabelPadding = 8;

/// Keeps the row's label clear of the switch.
void makeRoomForSwitch(MenuButton* row) {
    Label& label = *row->testo->testo;
    // Takes one point off at a time until the text fits. A row 200 wide leaves 200 - 44 - 16 = 140
    // for it. At size 8 it stops, so a very long text can still be wider than that.
    while (label.width() > row->bg->width() - kSwitchRoom - 2 * kLabelPadding && label.fontSize() > 8)
        label.setFontSize(label.fontSize() - 1);
    // Centred anew, because a smaller font has also changed the height.
    row->testo->setY(-std::round(label.height() / 2));
    // Half the switch's room to the left puts the text in the middle of what the switch leaves
    // free.
    row->testo->setX(-kSwitchRoom / 2);
}

// ---- The audio panel

constexpr double kTrackLength = 150, kTrackHeight = 5, kStep = kTrackLength / 10;
constexpr double kSliderAreaHeight = 100, kFocusMargin = 50;
constexpr Color kTrack{0.7, 0.08, 0.05}, kBar{1, 0.85, 0.1}, kPanelLabel{0.8, 0.6, 0.4};

/// A volume from 0 to 10, set by dragging along its track.
Bounds widened(const Bounds& bounds) {
    // The margin of 50 on each side lets a finger stray a little from the slider without losing
    // hold of it.
    return {bounds.xMin - kFocusMargin, bounds.yMin - kFocusMargin, bounds.xMax + kFocusMargin,
            bounds.yMax + kFocusMargin};
}

// One point of volume is 15 long, so a saved 4 gives a bar of 60 and a knob at -75 + 60 = -15. The
// pointer to a member says which setting is read and written, so the same class serves music and
// effects.
class Slider : public Group {
public:
    Slider(soundMng::Volume tipo, int Settings::*key) : tipo_(tipo), key_(key) {
        const double value = gameProgress::settings().*key_;
        newRect(this, 0, 0, kTrackLength, kTrackHeight, kTrack);
        bar_ = newRect(this, -kTrackLength / 2, 0, value * kStep, kTrackHeight, kBar);
        // Fixed at its left end, so that a new width stretches it to the right only.
        bar_->anchorX = 0;
        knob_ = createNewImage(kKnob, -kTrackLength / 2 + value * kStep, 0, this);
        knob_->setScale(2);
        // Touches go to this hidden area, 100 high, because the track itself is only 5 high. It
        // has to be made hit-testable explicitly, since it is not visible.
        area_ = newRect(this, 0, 0, kTrackLength, kSliderAreaHeight);
        area_->isVisible = false;
        area_->isHitTestable = true;
        area_->onTouch.add([this](const TouchEvent& event) { return handle(event); });
    }

private:
    // A drag counts only if it began on this slider: the focus brings its later events here, and
    // isFocused_ tells them from those of a finger that slid in from elsewhere, which the empty
    // branch ignores. The drag ends when the touch is over or the finger leaves the widened area.
    bool handle(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            setTouchFocus(area_, event.id);
            isFocused_ = true;
        } else if (!isFocused_) {
        } else if (event.isOver() || !widened(area_->contentBounds()).contains({event.x, event.y})) {
            releaseTouchFocus(area_);
            isFocused_ = false;
        } else if (event.phase == TouchPhase::moved) {
            follow(event.x);
        }
        return true;
    }

    void follow(double fingerX) {
        // Asked for at each move in content coordinates, the same that the finger is given in, so
        // it holds wherever the panel stands.
        const double left = localToContent({-kTrackLength / 2, 0}).x;
        const double raw = (fingerX - left) / kStep;
        // Only the inside counts, so a drag past either end keeps the last value within.
        if (raw <= 0 || raw >= 10) return;
        bar_->setWidth(raw * kStep);
        knob_->setX(-kTrackLength / 2 + raw * kStep);
        // The bar follows the finger exactly, but the volume is rounded: 67 from the left end
        // gives 4.47 and saves 4. Both ends can still be reached, as anything under 0.5 gives 0
        // and anything from 9.5 gives 10.
        const int value = static_cast<int>(std::floor(raw + 0.5));
        gameProgress::settings().*key_ = value;
        soundMng::volumeChanged(value, tipo_);
    }

    soundMng::Volume tipo_;
    int Settings::*key_;
    Ref<Shape> bar_, knob_, area_;
    bool isFocused_ = false;
};

// Slides in from above, loops a test sound while it is open, and closes by its button, the back
// key or a tap on the blocker around it. isClosing_ makes sure that the ending runs once,
// whichever of these comes first.
class AudioPanel : public Group {
public:
    AudioPanel() {
        blocker_ = disableTapping(this);
        blocker_->coversAll = true;
        blocker_->alpha = 0.2;
        blocker_->isVisible = false;
        blocker_->actionsBlockerAction = [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) close();
        };
        disableTappingObj(
            addPicture(this, "lib/img/scenes/menu/popupBg.png", screen::center, 2, Color::grey(0.5)));
        addPicture(this, "lib/img/scenes/menu/foglio.png", screen::center, 2, Color::grey(0.5));

        addVolume(kMusicText, soundMng::Volume::volumeMusic, &Settings::volumeMusic, screen::centerY - 88);
        addVolume(kEffectsText, soundMng::Volume::volumeEff, &Settings::volumeEff, screen::centerY - 8);
        createCoolButtonMenu(
            kBackText, [this] { close(); }, screen::centerX, screen::centerY + 88, this, 160);

        keys_.take([this] { close(); });
        // The effects volume is heard while it is set.
        soundMng::effetto("test").play(kSoundVolume, kForever);
        setY(-kSlide);
        // The shade shows only once the panel is in place, and it is hidden again before the panel
        // slides out.
        transition(this, {.y = 0, .time = 250ms}, [this] { blocker_->isVisible = true; });
    }

    void close() {
        // A second tap or key press while it slides out does nothing.
        if (std::exchange(isClosing_, true)) return;
        blocker_->rimuoviBlocco();
        soundMng::effetto("test").free();
        blocker_->isVisible = false;
        keys_.release();
        // A slide still on its way in would pull against the one out, and at its end would show
        // the blocker again.
        transitions::cancel(this);
        // Counted from where the panel is now: closed at -400, it goes on to -1400 before it is
        // removed.
        transition(this, {.y = y() - kSlide, .time = 250ms}, [this] { remove(); });
    }

protected:
    void dispose() override {
        // For a panel that is removed together with its parent: without this the endless test
        // sound would play on. After close() it has been freed already.
        if (!isClosing_) soundMng::effetto("test").free();
        isClosing_ = true;
        keys_.release();
    }

private:
    void addVolume(int text, soundMng::Volume tipo, int Settings::*key, double top) {
        createOutlinedText(this, text, screen::centerX, top, 16)->setFillColor(kPanelLabel);
        newNode<Slider>(this, tipo, key)->setPosition(screen::centerX, top + 40);
    }

    Ref<TapBlocker> blocker_;
    KeyClaim keys_;
    bool isClosing_ = false;
};

// The handler keeps `setting` as a view, so pass a constant such as links::kCommunity. The address
// itself is looked up at each press.
Ref<Shape> addLinkIcon(Group* grp, std::string_view name, double x, std::string_view setting) {
    const Ref<Shape> icon =
        addPicture(grp, concat("lib/img/socials/", name, ".png"), {x, 0}, 2, Color::grey(0.85));
    createButton(icon, [setting] { links::open(setting); });
    return icon;
}

}  // namespace

// ---- The language grid

LanguageGrid::LanguageGrid(Action onPicked) : onPicked_(std::move(onPicked)) {
    isVisible = false;
    const Ref<TapBlocker> blocker = disableTapping(this);
    blocker->coversAll = true;
    blocker->alpha = 0.4;
    // The picture is kept twice as wide as high and still covers the screen: 480 by 320 gives 640
    // by 320, and 800 by 320 gives 800 by 400.
    const double width = std::max(screen::width, 2 * screen::height);
    const Ref<Shape> backdrop =
        addPicture(this, "lib/img/scenes/menu/bgPopup.png", screen::center, 1, Color::grey(0.5));
    backdrop->setSize(width, width / 2);

    const Ref<OutlinedText> title = createOutlinedText(this, kLanguageText, 0, 0, 16);
    title->setPosition(screen::centerX, 6);
    title->setScale(2);
    title->setFillColor(kWhite);

    createCoolButtonMenu(
        kCloseText, [this] { close(); }, screen::minX + kGridFootX, kGridFootY, this);
    if (links::isSet(links::kCommunity)) {
        const Ref<MenuButton> translate = createCoolButtonMenu(
            "", [] { links::open(links::kCommunity); }, screen::maxX - kGridFootX, kGridFootY, this);
        const Ref<OutlinedText> caption =
            createOutlinedText(translate, std::string(kTranslateCaption), 0, 0, 12, 190, MenuButton::kHeight);
        caption->setY(-std::round(caption->testo->height() / 2));
    }

    const int count = static_cast<int>(gameSettings::allLangs.size());
    // Rounds up, so a last row that is not full counts too: 7 languages in 3 columns make 3 rows.
    const int rows = (count + gameSettings::allLangsCols - 1) / gameSettings::allLangsCols;
    for (int i = 0; i < count; ++i) {
        const gameSettings::Language& language = gameSettings::allLangs[i];
        const int column = i % gameSettings::allLangsCols, row = i / gameSettings::allLangsCols;
        // Centred around the middle of the screen: three columns lie at -180, 0 and 180 from it,
        // two rows at -25 and 25.
        const double x =
            screen::centerX + (column - (gameSettings::allLangsCols - 1) / 2.0) * kLanguageColumnGap;
        const double y = screen::centerY + (row - (rows - 1) / 2.0) * kLanguageRowGap;
        // The button's handler captures this view and not the text, so the table's codes must
        // outlive the grid.
        const std::string_view code = language.code;
        // One still being translated, or with no file at all, is shown but cannot be picked.
        const bool isReady = language.completed && txtMng::hasLanguage(code);
        // A language that is not ready shows its own notice, or without one its name followed by
        // the general notice.
        const std::string label = isReady ? std::string(language.label)
                                  : !language.comingSoon.empty()
                                      ? std::string(language.comingSoon)
                                      : concat(language.label, " - ", Wording(kComingSoonText).str());
        const Ref<MenuButton> button = createCoolButtonMenu(
            label, [this, code] { pick(code); }, x, y, this);
        button->setScale(kLanguageScale);
        if (!isReady) disabilitaBottone(button);
        // Disabled buttons are listed too, so that the places in the list match the places in the
        // grid.
        buttons_.push_back(button->button);
    }
}

void LanguageGrid::open() {
    keys_.take([this] { close(); });
    // The grid was built along with the overlay, so anything opened in the same group since then
    // would cover it.
    toFront();
    isVisible = true;
    const Ref<KeySelector> selector = creaSelettoreTastiera(buttons_, false, true);
    selector->quadNav = true;
    // Must be the column count that the buttons were laid out with, or up and down would lead to
    // the wrong column.
    selector->columnsNum = gameSettings::allLangsCols;
    keys_.takeKeys(selector->keyHandler());
}

void LanguageGrid::close() {
    keys_.release();
    isVisible = false;
}

void LanguageGrid::pick(std::string_view code) {
    // The choice is stored and its texts are loaded before anyone hears of the change, so whoever
    // reacts already finds the new language.
    gameProgress::settings().lang = std::string(code);
    txtMng::loadLang(code);
    onLanguageChanged();
    close();
    playSound("pausaOff");
    // Run last and from a copy: in the options this hook hides the whole overlay, and that removes
    // the grid, with onPicked_ in it, during the call.
    const Action picked = onPicked_;
    picked();
}

void LanguageGrid::dispose() {
    // The grid may be removed while it is still open, and its claim on the keys must not outlast
    // it.
    keys_.release();
}

// ---- The rest

Ref<MenuButton> addSwitchRow(Group* parent, int text, bool Settings::*flag, Vec2 place,
                             Hook<void(bool)> onChange) {
    const Ref<MenuButton> row = createCoolButtonMenu(text, {}, place.x, place.y, parent);
    row->bg->setGradient({kBlack.withAlpha(0.85), kBlack.withAlpha(0.85)});
    makeRoomForSwitch(row);

    const bool on = gameProgress::settings().*flag;
    // Plain pointers are enough here: the row holds these pieces as its children, and the handler
    // that uses them belongs to the row's own button.
    Shape* bar = addPicture(row, kKnob, {kBarX, kBarY}, 1, on ? kBarOn : kBarOff);
    bar->setScale(kBarStretch, 0.7);
    // On puts the knob at 68 + 11 = 79, off at 68 - 11 = 57.
    Shape* knob = createNewImage(kKnob, kBarX + (on ? 1 : -1) * kKnobTravel, kBarY, row);
    knob->setScale(1.4);
    OutlinedText* value = createOutlinedText(row, on ? kOnText : kOffText, kBarX, kValueY, 10);

    row->button->cbAction = [flag, bar, knob, value, onChange](const TouchEvent&) {
        bool& setting = gameProgress::settings().*flag;
        // The setting is flipped first and everything else follows from the result, so knob, tint,
        // word and hook agree.
        setting = !setting;
        const bool isOn = setting;
        transition(knob, {.x = kBarX + (isOn ? 1 : -1) * kKnobTravel, .time = 50ms});
        const Color tint = isOn ? kBarOn : kBarOff;
        transitionFill(bar, {.r = tint.r, .g = tint.g, .b = tint.b, .time = 50ms});
        value->setText(isOn ? kOnText : kOffText);
        onChange(isOn);
    };
    return row;
}

void openAudioPanel(Group* parent) {
    newNode<AudioPanel>(parent);
}

void openContacts(Group* parent) {
    const Ref<MessagePopup> popup = createCoolPopup(parent, kContactsText);
    // Keeps the middle of the message at -70 whatever its height: one 40 high starts at -90.
    popup->messaggio->setY(std::round(-70 - popup->messaggio->height() / 2));
    popup->exitBtn->setText(kCloseText);
    const bool hasCommunity = links::isSet(links::kCommunity), hasMail = links::isSet(links::kContactMail);
    // Two icons stand 30 to either side of the middle; one alone stands in the middle.
    const double gap = hasCommunity && hasMail ? 30 : 0;
    if (hasCommunity) addLinkIcon(popup, "community", -gap, links::kCommunity);
    if (hasMail) addLinkIcon(popup, "mail", gap, links::kContactMail);
}

void openCredits(Group* parent) {
    const Ref<MessagePopup> popup = createCoolPopup(parent, "", {}, 1.5);
    popup->exitBtn->setText(kCloseText);
    const Ref<ScrollView> list = newScrollView(
        popup, {.x = 0, .y = -12, .width = 200, .height = 140, .friction = 0.5, .horizontal = false});
    std::string words;
    for (const int text : kCreditsTexts) words += Wording(text).str() + "\n\n";
    // Clear of the markers at both ends, and with room to scroll the last line fully into view.
    const double margin = addScrollHints(popup, list, 0.75);
    const Ref<Label> block =
        createResizedLabel(list->content(), words, 100, margin, Align::center, 10, {}, 180);
    block->setFillColor(kWhite);
    // This unseen dot makes the content longer than its text: with a margin of 20 and a text 600
    // high it lies at 640.
    const Ref<Shape> foot = newRect(list->content(), 100, margin + block->height() + margin, 1, 1);
    foot->isVisible = false;
}

}  // namespace mirefall::settings
