/*
 * Shows one tab of rows at a time and replaces the whole overlay after each item taken, instead of
 * updating it. `show` prepares the scene's tables first; the constructor then makes the buttons,
 * and `buildTab` turns rows into nodes, kept in `built_` so that a tap can name them by index.
 * Taking a row closes the overlay through `free`, applies `take` and, after a short flight of the
 * icon, calls `show` with a copy of the old opening. `State` outlives the overlays: it keeps the
 * open one, the closing flag, the skin hook and the tables.
 */
#include "screens/shop/shop.h"

#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/platform.h"
#include "screens/page.h"
#include "screens/shop/redeem.h"
#include "ui/ui.h"
#include "world/guns.h"

namespace mirefall::shop {
namespace {

constexpr int kTakeText = 405, kCancelText = 51, kInfoText = 117103, kExitText = 49, kRedeemText = 142;
// In tab order: tab t takes entry t - 1. Tab 4 lists what the player owns, and its rows can't be
// selected.
constexpr int kTabTexts[] = {200001, 200002, 200004, 200003};
constexpr int kWelcomeText = 443, kWelcomeMore = 444, kLeftText = 140, kOfferText = 200007;
constexpr int kGunInfoAmmo = 117102, kGunInfoDamage = 117101, kGunInfoEnd = 117106;
constexpr int kUnlockText = 439046, kLifeText = 439048, kSlotText = 439047;
constexpr double kSlide = 1000, kMenuButtonWidth = 180, kTabWidth = 160, kTabGap = 174;
constexpr double kListWidth = 700, kBoxWidth = 240, kBoxHeight = 82, kBoxOffset = 220, kIconScale = 1.5;
constexpr double kLineBreak = 500, kRowGap = 20, kLeastLineHeight = 86, kDimmed = 0.25;
/// His sheet is drawn large; talking, he grows to twice this.
constexpr double kKeeperScale = 0.6;
constexpr Millis kSlideTime = 500ms, kPanelTime = 250ms;
constexpr Color kBoxColor{0.35, 0.2, 0.1, 0.75}, kOwnedBoxColor{0.2, 0.2, 0.2, 0.75};
constexpr Color kSquareNext{1, 0.85, 0}, kSquareDone{0, 0.8, 0};
// The order matters: entry i goes with `p.res[i]`, so Larsen, at 2, shows `p.res[2]`. Reordering
// the names would attach the counts to the wrong friends.
constexpr std::string_view kFriends[] = {"Zevoz", "Raroruza", "Larsen", "Nadia", "Ashok", "Damon"};

struct GunDescription {
    std::string_view gun;
    int text;
};
// Looked up by the row's `codice`. A weapon without `dettagli` needs an entry here as well as a
// `gunSpec`, or `showInfo` opens nothing for it.
constexpr GunDescription kGunDescriptions[] = {
    {"sparapatate", 117107},   {"pistola", 117108}, {"magnum", 117109},
    {"fucile", 117110},        {"mitra", 117111},   {"lanciafiamme", 117112},
    {"lanciagranate", 117113}, {"laser", 117114},   {"protonico", 117115},
};

class Shop;

// Values within 1e-9 of a whole number print without decimals, so 25.0 gives "25". Others start
// with six decimals and lose the trailing zeros: 2.5 goes from "2.500000" to "2.5".
std::string numberText(double value) {
    const long whole = std::lround(value);
    if (std::abs(value - static_cast<double>(whole)) < 1e-9) return std::to_string(whole);
    std::string text = std::to_string(value);
    while (text.back() == '0') text.pop_back();
    return text;
}

struct State {
    Ref<Shop> overlay;
    bool chiudendo = false;
    Hook<void(int)> onSkinComprata;
    const GameScene* tablesScene = nullptr;
    SceneTables tables;
};

State& state() {
    return runState<State>();
}

/// The scene's tables, new for a new scene.
SceneTables& sceneTables() {
    State& s = state();
    // The scene is compared by address. Another scene drops the tables before they are handed out,
    // so hints and codes noted for one scene don't show up in the next.
    if (s.tablesScene != util::state().aScene) {
        s.tablesScene = util::state().aScene;
        s.tables = {};
    }
    return s.tables;
}

std::string iconSequence(const Row& row) {
    return row.isSkin ? "SKIN_" + row.codice : row.codice;
}

/// The label of a row, with the numbers that some of them show.
std::string labelOf(const Row& row) {
    const Progress& p = gameProgress::progress();
    if (row.sbloccaLivello) {
        // The label names what comes after the row's own level. With `ll` at `kLevelsPerChapter`
        // and `ls` at 2 it formats 3 and 1; with a smaller `ll` of 4 it formats 2 and 5.
        const bool nextChapter = row.ll == util::kLevelsPerChapter;
        return txtMng::getStory(
            kUnlockText, util::formattaLvl(nextChapter ? row.ls + 1 : row.ls, nextChapter ? 1 : row.ll + 1));
    }
    // Old and new value, read when the row is built: with `p.vita` at 3 the text gets 3 and 4.
    if (row.aggiungiSlotVita) return txtMng::getStory(kLifeText, p.vita, p.vita + 1);
    if (row.aggiungiSlot) return txtMng::getStory(kSlotText, p.batSlots, p.batSlots + 1);
    return txtMng::getStory(row.testo);
}

class Shop : public Overlay {
public:
    // All the buttons must exist before the closing `buildTab`, which recolours the tabs and,
    // through `cancelSelection`, shows or hides the others.
    explicit Shop(Opening opening) : opening_(std::move(opening)) {
        keys.take([this] { slideOut(); });
        // The picture is twice as wide as high, and this side makes it cover a screen of either
        // shape: 480 by 320 gives 640 by 320, and 800 by 320 gives 800 by 400.
        const double side = std::max(screen::width, 2 * screen::height);
        const Ref<Shape> bg =
            createNewImage("lib/img/scenes/menu/bgPopup.png", screen::centerX, screen::centerY, this);
        bg->setSize(side, side / 2);
        bg->setFillColor(Color::grey(0.5));

        redeem_ = createCoolButtonMenu(
            kRedeemText, [this] { redeem::show(this); }, screen::centerX, screen::maxY - 25, this,
            kMenuButtonWidth);
        take_ = createCoolButtonMenu(
            kTakeText, [this] { takeSelected(); }, screen::maxX - 100, screen::maxY - 25, this,
            kMenuButtonWidth);
        // Lit in red as the button to press, which only a disabled button can be switched to.
        disabilitaBottone(take_);
        abilitaBottone(take_);
        cancel_ = createCoolButtonMenu(
            kCancelText, [this] { cancelSelection(); }, screen::maxX - 290, screen::maxY - 25, this,
            kMenuButtonWidth);
        info_ = createCoolButtonMenu(
            kInfoText, [this] { showInfo(); }, screen::maxX - 480, screen::maxY - 25, this, kMenuButtonWidth);
        take_->isVisible = cancel_->isVisible = info_->isVisible = false;
        createCoolButtonMenu(
            kExitText, [this] { slideOut(); }, screen::maxX - 70, screen::minY + 25, this, 120);
        battery_ = statoBatteria(this, screen::centerX, screen::minY + 25);

        for (int t = 1; t <= 4; ++t) {
            // The factors -1.5, -0.5, 0.5 and 1.5 put the tabs at -261, -87, 87 and 261 from the
            // centre, 14 apart at a width of 160.
            const double x = screen::centerX + (t - 2.5) * kTabGap;
            tabs_[t - 1] = createCoolButtonMenu(
                kTabTexts[t - 1], [this, t] { buildTab(t); }, x, screen::minY + 70, this, kTabWidth);
        }
        buildTab(opening_.aTipoVista);
    }

    void arrive() {
        // With `statico` the overlay is at its place already. The transition below still runs,
        // because its end is what brings the shopkeeper.
        if (!opening_.statico) setX(x() + kSlide);
        transition(this, {.x = 0, .time = kSlideTime}, [this] { bringShopKeeper(); });
    }

    void slideOut() {
        // The exit button and `keys` both lead here, so a second request during the slide must not
        // start it again.
        if (sliding_) return;
        sliding_ = true;
        // A slide in that is still running would pull towards 0 while the new one pulls towards
        // `kSlide`.
        transitions::cancel(this);
        transition(this, {.x = kSlide, .time = kSlideTime}, [] { shop::free(); });
    }

    const Opening& opening() const { return opening_; }

protected:
    void dispose() override {
        if (battery_) battery_->free();
        // The timer's callback captures `this` and must not fire once the overlay is gone.
        scrolling_.cancel();
        Overlay::dispose();
    }

private:
    // One row on screen. It holds its own copy of the row, since the vector that `buildTab` reads
    // is local to that call.
    struct Built {
        Row row;
        Ref<Group> node;
        Ref<OutlinedText> label;
    };

    // Replaces the list by that of tab t, from 1 to 4. Asking for the tab already shown changes
    // nothing, so its selection and scroll position stay.
    void buildTab(int t) {
        if (t == tab_) return;
        if (list_) list_->remove();
        built_.clear();
        tab_ = t;
        for (int i = 0; i < 4; ++i) {
            MenuButton* tab = tabs_[i];
            // Disabled first for the same reason as `take_` in the constructor. The tabs not
            // chosen are then darkened, which makes the chosen one stand out.
            disabilitaBottone(tab);
            abilitaBottone(tab, i + 1 != t);
            if (i + 1 != t) tab->bg->setFillColor(Color::grey(0.12));
        }
        cancelSelection();

        list_ = newScrollView(this, {.x = screen::centerX,
                                     .y = screen::centerY + 30,
                                     .width = kListWidth,
                                     .height = screen::height - 210,
                                     .friction = 0.5,
                                     .background = kBlack});
        addScrollHints(this, list_);

        const Mode mode{opening_.soloEstemporanei, opening_.soloSkins};
        std::vector<Row> rows = listRows(t, mode, sceneTables());
        if (t <= 3) offertaDelGiorno(t, rows, today());
        // An empty first tab gives way to the second, but only while no tab has shown a row yet.
        // The inner call removes the list just made, and it can't repeat this step, since its t is
        // 2.
        if (t == 1 && rows.empty() && !anyBuilt_) {
            tab_ = 0;
            return buildTab(2);
        }

        double x = 0, y = 5, lineHeight = kLeastLineHeight;
        std::optional<double> scrollTarget;
        for (const Row& row : rows) {
            // With icons 64 wide, one item takes 1.5 * 64 + 20 + 240 = 356. So x runs through 0,
            // 356 and 712, and the third item, being past 500, starts a new line at 0.
            if (x > kLineBreak) {
                x = 0;
                y += lineHeight + 10;
            }
            Built& made = addRow(row, x, y);
            lineHeight = std::max(kLeastLineHeight, made.node->height());
            // The first row with this code sets the target, and clearing the code keeps later tabs
            // from scrolling too. If the row isn't in this tab, the code stays and the next tab
            // that lists it scrolls there.
            if (!opening_.isPostAcquisto.empty() && row.codice == opening_.isPostAcquisto && !scrollTarget) {
                scrollTarget = y;
                opening_.isPostAcquisto.clear();
            }
            x += kIconScale * iconSize_.x + kRowGap + kBoxWidth;
        }
        anyBuilt_ = anyBuilt_ || !rows.empty();
        double smallest = 14;
        // Labels may come out in different font sizes. The smallest one, at most 14, is given to
        // all, so that the tab looks even.
        for (const Built& made : built_) smallest = std::min(smallest, made.label->testo->fontSize());
        for (const Built& made : built_) made.label->testo->setFontSize(smallest);
        // `y` is the top of the last line, so that line's height is added. An empty tab comes to 5
        // + 0 + 10 = 15.
        list_->setScrollSize(kListWidth, y + (rows.empty() ? 0 : lineHeight) + 10);
        if (scrollTarget) {
            // The target is captured by value, because the local optional is gone when the timer
            // fires. It is negated below since the content moves up to reveal a lower row.
            scrolling_ = util::makeTimer(1ms, [this, target = *scrollTarget](TimerEvent) {
                list_->scrollTo({0, -target}, 800ms);
            });
        }
    }

    // The reference points into `built_` and holds only until the next row is added, which may
    // move the elements.
    Built& addRow(const Row& row, double x, double y) {
        Built& made = built_.emplace_back(Built{.row = row, .node = newGroup(list_->content(), x, y)});
        const Ref<SmartSprite> icon = newSmartSprite("iconeShop.png", "empty", made.node);
        // A code without a sequence of its own in the sheet keeps the "empty" one.
        if (icon->isSeq(iconSequence(row))) icon->setSequence(iconSequence(row));
        icon->anchorX = icon->anchorY = 0;
        icon->setScale(kIconScale);
        // Has to be set before `markOffer`, which centres the badge on the icon, and before
        // `buildTab` works out the next x.
        iconSize_ = {icon->width(), icon->height()};

        const bool owned = tab_ == 4;
        const Ref<Shape> box = newRect(made.node, kBoxOffset, 4 + kBoxHeight / 2, kBoxWidth, kBoxHeight,
                                       owned ? kOwnedBoxColor : kBoxColor);
        box->setStroke(kBlack, 2);
        if (row.isOffertaDelGiorno) markOffer(made, box);
        made.label = createOutlinedText(made.node, labelOf(row), kBoxOffset, 12, 14, 220, owned ? 40 : 64,
                                        Align::left);
        made.label->setFillColor(row.isOffertaDelGiorno ? kBlack : kWhite);

        if (owned) addOwnedLine(made, row, icon);
        if (row.showIf2) addSquares(made, row);
        if (!owned) {
            // The buttons keep the index rather than `made`, whose address may change as `built_`
            // grows. Box and icon both select the row; owned rows get no button at all.
            const std::size_t index = built_.size() - 1;
            for (Node* part : {static_cast<Node*>(box.get()), static_cast<Node*>(icon.get())})
                createButton(
                    part, [this, index] { select(index); }, kNoGrow, list_);
        }
        return made;
    }

    void markOffer(Built& made, Shape* box) {
        box->setGradient({.from = Color{1, 0.8, 0, 0.75}, .to = Color{0.9, 0.4, 0, 0.5}});
        box->alpha = 1;
        const double middle = kIconScale * iconSize_.x / 2;
        const Ref<Shape> badge = newRect(made.node, middle, 4 + 20, 90, 20, Color{0.8, 0, 0});
        badge->setStroke(kWhite, 2);
        const Ref<OutlinedText> text = createOutlinedText(made.node, kOfferText, middle, 14, 15, 84, 20);
        text->setFillColor(kWhite);
    }

    // Adds a tick and, for a weapon found in `p.armi` or a name in `kFriends`, the number left.
    // Other owned items show the tick alone.
    void addOwnedLine(Built& made, const Row& row, SmartSprite* icon) {
        const Ref<Shape> tick = createNewImage("lib/img/oggetti/ok.png", icon->width() * kIconScale - 6,
                                               icon->height() * kIconScale - 6, made.node);
        tick->setScale(2);
        const Progress& p = gameProgress::progress();
        std::optional<int> count;
        if (const auto gun = p.armi.find(row.codice); armeria::gunSpec(row.codice) && gun != p.armi.end())
            count = gun->second;
        if (const auto at = std::ranges::find(kFriends, row.codice); at != std::end(kFriends))
            count = p.res[at - std::begin(kFriends)];
        if (count)
            createOutlinedText(made.node, txtMng::getStory(kLeftText) + ": " + std::to_string(*count),
                               kBoxOffset, 38, 14, 220, 0, Align::left)
                ->setFillColor(kWhite);
    }

    void addSquares(Built& made, const Row& row) {
        // Five squares, done ones first. With `showIf2` at 2, squares 1 and 2 are green, 3 is
        // yellow as the next step, and 4 and 5 are black. In tab 4 there is no next step, and a
        // weapon in `p.armi` has all five green.
        for (int i = 1; i <= 5; ++i) {
            Color color = kBlack;
            if (i <= *row.showIf2 || (tab_ == 4 && gameProgress::progress().armi.contains(row.codice)))
                color = kSquareDone;
            else if (i == *row.showIf2 + 1 && tab_ != 4)
                color = kSquareNext;
            const Ref<Shape> square = newRect(made.node, kBoxOffset - kBoxWidth / 2 + 10 + 14 * i,
                                              4 + kBoxHeight - 10, 10, 10, color);
            square->setStroke(kWhite, 1);
        }
    }

    // Decides whether the info button appears: for a row with a text of its own, or for a weapon
    // that isn't shown with progress squares.
    bool hasInfo(const Row& row) const { return row.dettagli != 0 || (row.isArma && !row.showIf2); }

    // Starts from a cleared selection, so going straight from one row to another leaves no old
    // state. The redeem button gives way to the others in the bottom row.
    void select(std::size_t index) {
        cancelSelection();
        selected_ = index;
        take_->isVisible = cancel_->isVisible = true;
        info_->isVisible = hasInfo(built_[index].row);
        redeem_->isVisible = false;
        for (std::size_t i = 0; i < built_.size(); ++i) built_[i].node->alpha = i == index ? 1 : kDimmed;
    }

    // Also runs before each new selection and each time a tab is filled, so it has to work with
    // nothing selected and with `built_` empty.
    void cancelSelection() {
        selected_.reset();
        take_->isVisible = cancel_->isVisible = info_->isVisible = false;
        redeem_->isVisible = true;
        for (const Built& made : built_) made.node->alpha = 1;
    }

    void showInfo() {
        if (!selected_) return;
        const Row& row = built_[*selected_].row;
        // A text of the row's own wins. Otherwise the popup is put together from the weapon's
        // description, its `capienza` and its `forza`, in a scroll view as it can be long.
        if (row.dettagli) {
            createCoolPopup(this, row.dettagli)->exitBtn->setText(kExitText);
            return;
        }
        const GunSpec* gun = armeria::gunSpec(row.codice);
        const auto description = std::ranges::find(kGunDescriptions, row.codice, &GunDescription::gun);
        if (!gun || description == std::end(kGunDescriptions)) return;
        const Ref<MessagePopup> popup = createCoolPopup(this, std::string());
        popup->exitBtn->setText(kExitText);
        const Ref<ScrollView> scroll =
            newScrollView(popup, {.x = 0, .y = -10, .width = 200, .height = 140, .friction = 0.5});
        addScrollHints(popup, scroll);
        const std::string text = txtMng::getStory(kInfoText) + ":\n\n" + txtMng::getStory(description->text) +
                                 "\n\n" + txtMng::getStory(kGunInfoAmmo) + ": " +
                                 std::to_string(gun->capienza) + "\n" + txtMng::getStory(kGunInfoDamage) +
                                 ": " + numberText(gun->forza) + "\n\n" + txtMng::getStory(kGunInfoEnd);
        createOutlinedText(scroll->content(), text, 100, 0, 14, 180)->setFillColor(kWhite);
    }

    void takeSelected();

    void bringShopKeeper();
    void togglePanel();

    Opening opening_;
    Ref<MenuButton> redeem_, take_, cancel_, info_;
    std::array<Ref<MenuButton>, 4> tabs_;
    Ref<BatteryWidget> battery_;
    Ref<ScrollView> list_;
    std::vector<Built> built_;
    std::optional<std::size_t> selected_;
    Vec2 iconSize_{64, 44};
    // From 1 to 4; 0 means that no tab is built yet, so the constructor's first `buildTab` isn't
    // taken for a repeat.
    int tab_ = 0;
    // `anyBuilt_` turns true with the first tab that has rows and stays so, which ends the jump
    // from tab 1 to tab 2.
    bool anyBuilt_ = false, sliding_ = false;
    Timer scrolling_;
    Ref<SmartSprite> keeper_;
    Ref<Group> panel_;
};

// Runs when the overlay has arrived. The keeper rises from below the edge, then sways between -2
// and 2 degrees; a tap on him opens or closes the welcome panel.
void Shop::bringShopKeeper() {
    keeper_ = newSmartSprite("chrTambScrivania.png", "stay", this, screen::minX + 80, screen::maxY + 100);
    keeper_->anchorY = 1;
    keeper_->setScale(kKeeperScale);
    transition(keeper_, {.y = screen::maxY + 10, .time = 500ms});
    keeper_->rotation = -2;
    transition(keeper_,
               {.rotation = 2, .time = 1000ms, .easing = Easing::continuousLoop, .iterations = kForever});
    createButton(
        keeper_, [this] { togglePanel(); }, kNoGrow);
    Settings& settings = gameProgress::settings();
    // The panel opens by itself on the first visit only. The flag is saved at once, so later runs
    // of the game skip it too.
    if (!settings.shopOpened) {
        settings.shopOpened = true;
        gameProgress::saveSettings();
        togglePanel();
    }
}

void Shop::togglePanel() {
    if (panel_) {
        // `panel_` is emptied before the panel has left, so the next call already counts as an
        // opening. The callback's copy keeps the old group until it is removed.
        const Ref<Group> panel = std::exchange(panel_, nullptr);
        transition(panel, {.y = screen::minY - kSlide, .time = kPanelTime}, [panel] { panel->remove(); });
        transitions::cancel(keeper_);
        transition(
            keeper_,
            {.x = screen::minX + 80, .y = screen::maxY + 10, .scale = kKeeperScale, .time = kPanelTime});
        keeper_->playSeq("stay");
        return;
    }
    panel_ = newGroup(this);
    const Ref<TapBlocker> blocker = disableTapping(panel_);
    // Closes on the touch going down and takes the other phases as well, so nothing under the
    // panel reacts.
    blocker->actionsBlockerAction = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) togglePanel();
        return true;
    };
    const Ref<OutlinedText> text =
        createOutlinedText(panel_, txtMng::getStory(kWelcomeText) + "\n" + txtMng::getStory(kWelcomeMore),
                           screen::centerX, 0, 14, screen::width - 100);
    // The text is created first because its height sizes the box. For a text 60 high the box is
    // 80, and the text starts 10 below its top edge, which leaves 10 at the bottom. It then has to
    // come in front of the box made after it.
    const double height = text->height() + 20, bottom = screen::maxY - 200;
    const Ref<Shape> box = newRect(panel_, screen::centerX, bottom - height / 2, screen::width - 80, height,
                                   Color{0.05, 0.05, 0.05, 0.75});
    box->setStroke(kWhite, 2);
    text->toFront();
    text->setY(bottom - height + 10);
    panel_->setY(-kSlide);
    transition(panel_, {.y = 0, .time = kPanelTime});
    // The panel was added after him, so without this he would stand behind it and its blocker.
    keeper_->toFront();
    transitions::cancel(keeper_);
    transition(keeper_,
               {.x = screen::centerX, .y = screen::maxY + 10, .scale = 2 * kKeeperScale, .time = kPanelTime});
    keeper_->playSeq("parla");
}

// Closes the shop, applies the item and opens a new shop on the same tab. What is needed after
// `free` is copied into locals first, since the overlay and its members may be gone by then.
void Shop::takeSelected() {
    if (!selected_) return;
    const Row row = built_[*selected_].row;
    const Opening again = [&] {
        Opening next = opening_;
        next.aTipoVista = tab_;
        next.statico = true;
        next.isPostAcquisto = row.codice;
        return next;
    }();
    // Copied because `free` clears the hook before `take` gives the skin's number.
    const Hook<void(int)> hook = state().onSkinComprata;
    Group* const top = stage();
    // This picture of the screen hides the change of overlays until the new shop stands in its
    // place.
    const Ref<Image> shot = captureScreen(top);
    shot->setPosition(screen::centerX, screen::centerY);
    const Ref<SmartSprite> flying =
        newSmartSprite("iconeShop.png", "empty", top, screen::centerX, screen::centerY);
    if (flying->isSeq(iconSequence(row))) flying->setSequence(iconSequence(row));
    flying->setScale(kIconScale);

    shop::free();
    // `free` has just lifted the freeze and run `acb`, which may resume the scene. Both are undone
    // here, so the game doesn't run on during the half second before the shop returns.
    util::state().isCongelato = true;
    if (again.pauseGame) again.pauseGame();
    soundMng::effetto("purchased").play(0.5);
    const Mode mode{again.soloEstemporanei, again.soloSkins};
    const std::optional<int> skin = take(row, mode, sceneTables(), again.services);
    if (skin && hook) hook(*skin);
    transition(flying, {.scale = 4 * kIconScale, .alpha = 0, .time = 500ms}, [flying, shot, again] {
        flying->remove();
        // The new shop is opened before the picture goes, otherwise the bare scene would show
        // through in between.
        show(again);
        shot->remove();
    });
}

}  // namespace

void show(Opening opening) {
    State& s = state();
    if (s.overlay) return;
    s.chiudendo = false;
    SceneTables& tables = sceneTables();
    // The tables must be complete before the overlay is made, because its constructor already
    // lists rows from them.
    noteOwned(tables);
    if (opening.sync) opening.sync(tables);
    // Over everything, like the options overlay: a level's title and dialogue stand above its GUI.
    s.overlay = newNode<Shop>(nullptr, std::move(opening));
    s.overlay->arrive();
}

void free() {
    State& s = state();
    if (s.chiudendo || !s.overlay) return;
    // Set before anything else, so that a call of `free` made while closing returns at once. It
    // stays true through `acb` and until the next `show`.
    s.chiudendo = true;
    const Ref<Shop> overlay = std::exchange(s.overlay, nullptr);
    // Copied while the overlay is still intact, but run last: the callback then finds the shop
    // closed, the freeze lifted and the hook empty, and may open the shop again.
    const Action acb = overlay->opening().acb;
    overlay->closeNow();
    util::state().isCongelato = false;
    s.onSkinComprata = nullptr;
    if (acb) acb();
}

bool isOpen() {
    return state().overlay != nullptr;
}

bool chiudendo() {
    return state().chiudendo;
}

Hook<void(int)>& onSkinComprata() {
    return state().onSkinComprata;
}

}  // namespace mirefall::shop
