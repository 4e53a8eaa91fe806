// The menu's icons, buttons and badges, and the refresh that keeps them up to date.
#include "base/base.h"
#include "menu/badge.h"
#include "menu/menu.h"
#include "menu/selezioneLivello.h"
#include "menu/socialPopup.h"
#include "menu/statsBar.h"
#include "screens/account.h"
#include "screens/bestiaryBook.h"
#include "screens/campoBase.h"
#include "screens/charts.h"
#include "screens/objectivesScreen.h"
#include "screens/options/settings.h"
#include "screens/shop/shop.h"
#include "ui/ui.h"

namespace mirefall {
namespace {

constexpr double kIconScale = 2;
constexpr double kLeftColumn = screen::minX + 150, kRightColumn = screen::maxX - 150;
constexpr double kBottomRow = screen::maxY - 50;
constexpr double kShopIconX = 330, kSignDrop = 10, kSignTextDrop = 3, kSignTextSize = 8;
constexpr int kShopText = 2, kAccountText = 80;
constexpr int kCustomiseText = 3, kSurvivalText = 5, kPlayText = 13, kCampText = 14, kChartsText = 10;
constexpr std::string_view kSocialLabel = "Tamblor";

/// The rows of the two button columns, from -1 at the top to 2.
constexpr double row(int k) {
    // The rows are 50 apart: row(-1) lies 80 above the screen's centre and row(2) 70 below it.
    return screen::centerY - 30 + 50 * k;
}

constexpr Color kUnderLabelColour{1, 0.8, 0.7};
constexpr double kUnderLabelSize = 10, kUnderLabelWidth = 100, kUnderLabelHeight = 12;
constexpr double kUnderLabelDrop = 12, kTextLift = 5;

/// A small line under the button's own text, which moves up to make room.
void addUnderLabel(MenuButton* button, const std::string& text) {
    const Ref<OutlinedText> label =
        createOutlinedText(button, text, 0, kUnderLabelDrop - kUnderLabelHeight / 2, kUnderLabelSize,
                           kUnderLabelWidth, kUnderLabelHeight);
    label->setFillColor(kUnderLabelColour);
    // The shift is relative, so a second call on the same button would lift its text by another 5.
    button->testo->translate(0, -kTextLift);
}

Ref<SmartSprite> addIcon(Group* grp, std::string_view sprite, double x, double y) {
    Ref<SmartSprite> icon = newSmartSprite(sprite, "go", grp, x, y);
    icon->anchorY = 0.5;
    icon->setScale(kIconScale);
    return icon;
}

void openShop() {
    // The icon, its sign and the disabled play buttons all lead here, so an open shop is not
    // opened a second time.
    if (!shop::isOpen()) shop::show({.soloEstemporanei = true});
}

/// The shop's icon, with a sign that swings from its top edge.
void addShopIcon(Group* grp) {
    const Ref<SmartSprite> icon = addIcon(grp, "iconaShop.png", screen::minX + kShopIconX, kBottomRow);
    createButton(icon, openShop, kNoGrow);
    // The group's origin is the hinge of the sign. The board hangs from it by its top edge
    // (anchorY 0), so turning the group swings the board instead of spinning it about its middle.
    const Ref<Group> sign = newGroup(grp, icon->x(), icon->y() + kSignDrop);
    const Ref<Shape> board = createNewImage("lib/img/scenes/menu/shop2.png", 0, 0, sign);
    board->anchorY = 0;
    board->setScale(kIconScale);
    // The width is that of the scaled board less 4, to keep the text inside its edges: a board 40
    // wide leaves 76.
    createOutlinedText(sign, kShopText, 0, kSignTextDrop, kSignTextSize,
                       board->contentWidth() * kIconScale - 4);
    disableTappingObj(board);
    createButton(board, openShop, kNoGrow);
    // Starting at 2 and running to -2 makes the swing even on both sides.
    sign->rotation = 2;
    transition(sign,
               {.rotation = -2, .time = 500ms, .easing = Easing::continuousLoop, .iterations = kForever});
}

/// A collectible found and not yet redeemed.
bool collezionabiliNuovi() {
    return std::ranges::any_of(gameProgress::progress().rari,
                               [](const auto& entry) { return entry.second == 1; });
}

}  // namespace

// Each badge is created before its icon in the same group, so that it lies behind. The `this` held
// by the button actions requires the menu to outlive `grpGUI`.
void Menu::buildIcons() {
    stats = creaStatsBar(grpGUI);

    const Ref<Picture> options =
        createNewImage("lib/img/scenes/menu/iconaSettings.png", screen::maxX - 50, screen::minY + 50, grpGUI);
    options->setScale(kIconScale);
    createButton(
        options, [] { settings::show(); }, kNoGrow);

    batteria = statoBatteria(grpGUI, screen::centerX, kBottomRow);
    batteria->infinito();

    const Settings& settings = gameProgress::settings();
    badgeDiario =
        creaBadge(grpGUI, screen::minX + 78, kBottomRow, badge::colorSbloccato, settings.zombieSbloccato);
    // The diary's button sits on the badge and not on the icon. The badge is hidden when nothing
    // is unlocked, and has to take taps even then, or the diary could not be opened.
    badgeDiario->isHitTestable = true;
    createButton(
        badgeDiario, [this] { apriDiario(); }, kNoGrow);
    addIcon(grpGUI, "iconaDiario.png", screen::minX + 60, kBottomRow);

    // Either flag shows the badge, but an unlocked objective decides the colour: with both set it
    // has colorSbloccato, with only the objective of the day colorNew.
    badgeObbiettivi = creaBadge(grpGUI, screen::minX + 140, kBottomRow,
                                settings.obbiettivoSbloccato ? badge::colorSbloccato : badge::colorNew,
                                settings.nuovoObbiettivoDelGiorno || settings.obbiettivoSbloccato);
    createButton(
        addIcon(grpGUI, "iconaGoals.png", screen::minX + 140, kBottomRow), [this] { apriObbiettivi(); },
        kNoGrow);
    addShopIcon(grpGUI);
    // Starts hidden, as does the icon below, because the news has not been started yet: create()
    // does that after buildIcons().
    badgeNews = creaBadge(grpGUI, screen::maxX - 60, kBottomRow, badge::colorSbloccato, false);
    iconaNews = addIcon(grpGUI, "iconaNews.png", screen::maxX - 60, kBottomRow);
    iconaNews->isVisible = false;
    createButton(
        iconaNews, [this] { news::open(*this); }, kNoGrow);
}

void Menu::buildButtons() {
    createCoolButtonMenu(
        kChartsText, [this] { charts::show(grpGUI); }, kLeftColumn, row(-1), grpGUI);
    // With no page to show, there is nothing to invite the player to.
    if (socialPopup::hasAnyPage())
        btnSocial = createCoolButtonMenu(
            std::string(kSocialLabel), [this] { socialPopup::show(grpGUI); }, kLeftColumn, row(0), grpGUI);
    createCoolButtonMenu(
        kAccountText, [this] { accountMng::show(grpGUI); }, kLeftColumn, row(1), grpGUI);
    btnConfigura = createCoolButtonMenu(
        kCustomiseText,
        [this] {
            // The highlight goes at the first press, before the editor opens. The list of new
            // accessories is not emptied here.
            if (!gameProgress::settings().nuoviAccessori.empty()) plainStyle(btnConfigura);
            configura();
        },
        kLeftColumn, row(2), grpGUI);
    if (!gameProgress::settings().nuoviAccessori.empty()) bottoneGiallo(btnConfigura);

    btnCampoBase = createCoolButtonMenu(
        kCampText, [this] { apriCampoBase(); }, kRightColumn, row(-1), grpGUI);
    // Two separate reasons turn the button yellow: feedback waiting from the camp, or a
    // collectible whose state is 1. apriCampoBase() makes it plain again for both.
    if (gameProgress::settings().campoBase.doneFeedback || collezionabiliNuovi()) bottoneGiallo(btnCampoBase);
    btnSopravvivenza = createCoolButtonMenu(
        kSurvivalText, [] { selezioneLivello::apriSopravvivenza(); }, kRightColumn, row(0), grpGUI);
    // An empty label adds no line, and the button's text then keeps its normal place.
    if (const std::string label = menuStats::etichettaSopravvivenza(gameProgress::progress().sop);
        !label.empty())
        addUnderLabel(btnSopravvivenza, label);

    btnGioca = createCoolButtonMenu(
        kPlayText, [] { selezioneLivello::apriSelezioneLivello(); }, kRightColumn, row(1), grpGUI);
    Progress& progress = gameProgress::progress();
    // Worked out afresh at each visit and kept in the progress, so that the label and the stored
    // value agree.
    progress.perc = menuStats::completamento(progress);
    addUnderLabel(btnGioca, menuStats::etichettaCompletamento(progress.perc));
    // Needed before the refresh starts: aggiornaStats() may disable `eventi.button`.
    timedEvents::buildButton(*this, kRightColumn, row(2));

    // Both start disabled, and the first refresh, 100 ms later, enables play, and survival too
    // unless this is the first game. The action for a disabled press stays attached, so a tap on
    // survival during the first game opens the shop.
    disabilitaBottone(btnGioca);
    disabilitaBottone(btnSopravvivenza);
    btnGioca->button->onDisabledClick = btnSopravvivenza->button->onDisabledClick = openShop;
}

void Menu::aggiornaStats() {
    stats->aggiorna();
    abilitaBottone(btnGioca);
    // Survival waits until the first story level has a star.
    if (firstGame)
        disabilitaBottone(btnSopravvivenza);
    else
        abilitaBottone(btnSopravvivenza);
    if (batteria->label->isVisible) batteria->infinito();
    // Repeated at each refresh for as long as the first visit to the editor is pending.
    // openPopup() refuses while the button is disabled.
    if (util::state().goToConfigura) disabilitaBottone(eventi.button);
}

void Menu::apriObbiettivi() {
    // The screen is shown before the flags are cleared, so it can still find them set while it is
    // being built.
    obbiettivi::show(grpGUI);
    Settings& settings = gameProgress::settings();
    settings.nuovoObbiettivoDelGiorno = settings.obbiettivoSbloccato = false;
    gameProgress::saveSettings();
    // The badge was given its visibility once, in buildIcons(), so clearing the flags does not
    // hide it by itself.
    badgeObbiettivi->isVisible = false;
}

void Menu::apriCampoBase() {
    // With a collectible waiting, the first opening passes true and a second one in the same visit
    // false, as `campoBaseAperto_` is set by then. A new menu starts again with false.
    const bool news = collezionabiliNuovi();
    campoBase::show(grpGUI, news && !campoBaseAperto_);
    campoBaseAperto_ = true;
    gameProgress::settings().campoBase.doneFeedback = false;
    plainStyle(btnCampoBase);
}

void Menu::apriDiario() {
    gameProgress::settings().zombieSbloccato = false;
    // The seen state is saved before the diary opens, so the badge does not come back at the next
    // visit for the same unlock.
    gameProgress::saveSettings();
    badgeDiario->isVisible = false;
    diario::show(grpGUI);
}

}  // namespace mirefall
