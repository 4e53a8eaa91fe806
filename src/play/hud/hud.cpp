/*
 * Builds the icons, buttons and monitors of a level and keeps them current each frame. `setUpHud`
 * creates the parts and stores those needed later in the level's `Hud` state; `updateHud` then
 * shows, dims and shifts them to suit the hero, the alarm and the pause state. The friends' and
 * shop buttons test their conditions again at the tap, since dimming changes only the alpha.
 * Settings and shop pause the level as they open and are handed a callback that resumes it.
 */
#include "play/hud/hud.h"

#include "base/base.h"
#include "base/services/notifiche.h"
#include "figures/boosts/risorse.h"
#include "media/images/smartSprite.h"
#include "platform/platform.h"
#include "play/extras/extraItems.h"
#include "play/hud/combo.h"
#include "play/hud/eventCountdown.h"
#include "play/hud/torchBattery.h"
#include "play/leaving.h"
#include "play/update/hunters.h"
#include "screens/options/settings.h"
#include "screens/shop/shop.h"
#include "story/phone/telefono.h"
#include "ui/hud/heartbeat.h"
#include "ui/hud/radar.h"
#include "ui/ui.h"
#include "world/control.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kIconScale = 2;
constexpr double kColumnX = screen::minX + 42;
constexpr Vec2 kBatteryPlace{kColumnX, screen::minY + 24}, kComboPlace{kColumnX, screen::minY + 46};
constexpr Vec2 kHeartbeatPlace{kColumnX, screen::minY + 88}, kSettingsPlace{kColumnX, screen::minY + 134};
constexpr Vec2 kObjectivePlace{kColumnX, screen::maxY - 36}, kAlarmPlace{kColumnX + 52, screen::maxY - 26};
constexpr Vec2 kLabelPlace{kColumnX + 30, screen::maxY - 16};
// The label sits 30 units right of the column and the alarm 52, so while the alarm shows the label
// moves on to 30 + 46 = 76.
constexpr double kRoomForAlarm = 46, kFirstGearX = kColumnX + 44, kGearStep = 20;
/// The arrow that turns round the exit's icon sweeps wider than the objective's icon.
constexpr double kRoomForExit = 20;
constexpr double kShakeHintY = screen::maxY - 175;
constexpr Vec2 kShakeKeysOffset{50, 0};
constexpr double kShakeKeysScale = 1.5;
constexpr Vec2 kRadarPlace{screen::centerX, screen::maxY - 50};
constexpr Vec2 kFriendsPlace{screen::maxX - 42, screen::minY + 52};
constexpr Vec2 kShopPlace{screen::maxX - 42, screen::minY + 110};
constexpr Vec2 kPhonePlace{screen::maxX - 42, screen::minY + 170};
constexpr Millis kPhoneBack = 250ms;
/// Before then the hero has met no friend.
constexpr int kFriendsFromChapter = 2;
constexpr double kDimmed = 0.5;

constexpr int kLeaveText = 17, kHuntedText = 117013;
constexpr int kLevelsBeforeNotificationsPrompt = 8;
constexpr double kFoldedLabel = 0.1;

struct Hud {
    Ref<Node> objective, alarm, exitIcon, freccia;
    Ref<OutlinedText> label;
    bool isLabelShown = false;  ///< Stays set when the label folds away by itself.
    Ref<Radar> radar;
    Ref<SmartSprite> friends;  ///< Opens the friends' panel.
    Ref<SmartSprite> shop;
    Ref<Node> phone;
    int gearIcons = 0;
};

Hud& hud() {
    return level().state<Hud>();
}

Ref<Node> addIcon(std::string_view image, Vec2 place) {
    Ref<Node> icon = createNewImage(util::getImagePath(image), place.x, place.y, level().GUI);
    icon->setScale(kIconScale);
    return icon;
}

// Starts at one extreme and loops to the other and back, so the swing is even about the upright:
// 12 gives -12 to 12 degrees.
void rock(Node* icon, double angle, Millis period) {
    icon->rotation = -angle;
    transition(icon,
               {.rotation = angle, .time = period, .easing = Easing::continuousLoop, .iterations = kForever});
}

// Each tap flips `isLabelShown`. Turning it on unfolds the label, which folds by itself 5 seconds
// after it is fully open; turning it off folds it at once.
void mostraTesto(int text) {
    if (util::state().isCongelato) return;
    const Ref<OutlinedText> label = hud().label;
    const auto fold = [label](Millis delay) {
        transition(label, {.xScale = kFoldedLabel, .alpha = 0, .time = 250ms, .delay = delay});
    };
    label->setText(text);
    // Drops a fold still waiting from the last opening, which would otherwise close the label in
    // the middle of the new animation.
    transitions::cancel(label);
    hud().isLabelShown = !hud().isLabelShown;
    if (!hud().isLabelShown) return fold(0ms);
    label->xScale = kFoldedLabel;
    transition(label, {.xScale = 1, .alpha = 1, .time = 250ms}, [fold] { fold(5000ms); });
}

void addObjective() {
    Level& scene = level();
    Hud& parts = hud();
    parts.label = createValueLabel(scene.GUI, 0, 0, 14);
    parts.label->setPosition(kLabelPlace);
    parts.label->setText(scene.obbiettivo.titolo2);
    parts.label->alpha = 0;

    parts.objective =
        addIcon("scenes/menu/o_" + scene.schema.record("obbiettivo").text("tipo"), kObjectivePlace);
    createButton(
        parts.objective, [] { mostraTesto(level().obbiettivo.titolo2); }, kNoGrow);

    parts.alarm = creaIcona({}, kAlarmPlace.x, kAlarmPlace.y, "iconaZombi.png", scene.GUI);
    parts.alarm->setScale(kIconScale);
    parts.alarm->isVisible = false;
    rock(parts.alarm, 12, 400ms);
    createButton(
        parts.alarm, [] { mostraTesto(kHuntedText); }, kNoGrow);

    // Made now at the objective's place but hidden, so that `showExitIcon` need only swap
    // visibility and `updateHud` has an arrow to turn from the first frame.
    parts.exitIcon =
        createNewImage("lib/img/scenes/exit.png", kObjectivePlace.x, kObjectivePlace.y, scene.GUI);
    parts.freccia =
        createNewImage("lib/img/oggetti/freccia2.png", kObjectivePlace.x, kObjectivePlace.y, scene.GUI);
    parts.freccia->alpha = 0.5;
    parts.freccia->toBack();
    parts.exitIcon->isVisible = parts.freccia->isVisible = false;
}

void addShakeHint() {
    const Vec2 place{level().joystick->dftX, kShakeHintY};
    const Ref<Node> icon = addIcon("scenes/menu/iconaShakera", place);
    icon->isVisible = false;
    rock(icon, 20, 300ms);
    // The keys that do it on a keyboard stand beside the waggled stick.
    const Ref<Node> keys = addIcon("GUI/hintShake", place + kShakeKeysOffset);
    keys->setScale(kShakeKeysScale);
    keys->isVisible = false;
    level().addFrameEntry([icon, keys] { icon->isVisible = keys->isVisible = hero().shakerOn(); },
                          FrameEntry::unstoppable);
}

// A zombie counts only at full opacity, so one that is partly faded is left out. An invisible node
// is still accepted when `isNascosto` is set, so such a zombie shows on the radar though not on
// the screen.
bool showsOnRadar(const Enemy& zombie) {
    return zombie.exists() && !zombie.morto && !zombie.distratto && zombie.node()->alpha == 1 &&
           (zombie.node()->isVisible || zombie.isNascosto);
}

std::optional<RadarContacts> scanLevel() {
    // An empty optional, unlike contacts without zombies, tells the radar that there is no reading
    // at all.
    if (hero().isNascosto) return std::nullopt;
    RadarContacts contacts;
    contacts.hero = hero().position();
    if (const Entity* horde = level().orda; horde && horde->exists())
        contacts.orda = RadarContacts::Horde{horde->position(), horde->width()};
    // Each zombie's place in the world's frame, as contentToLocal(localToContent()) gives it: the two
    // matrices are worked out once a scan, not once a zombie (they share their parent).
    const std::optional<Matrix> toWorld = level().mainFrame->worldMatrix().inverse();
    // Null at first, so that the first zombie shown sets `toContent`; after that it is worked out
    // again only when the parent differs from the previous zombie's. Ten zombies in one group cost
    // one matrix.
    const Group* parent = nullptr;
    Matrix toContent;
    for (const Enemy* zombie : level().zombies) {
        if (!showsOnRadar(*zombie)) continue;
        if (zombie->node()->parent() != parent) {
            parent = zombie->node()->parent();
            toContent = parent->worldMatrix();
        }
        // `toWorld` is empty when the frame's matrix has no inverse, as at scale 0; the contact
        // then falls back to `Vec2{}`.
        contacts.zombies.push_back(toWorld ? *toWorld * (toContent * zombie->position()) : Vec2{});
    }
    return contacts;
}

void addMonitors() {
    Level& scene = level();
    ecg(kHeartbeatPlace.x, kHeartbeatPlace.y, scene.GUI, [&ch = hero()] {
        return HeartReading{ch.vita.value_or(0), ch.vitaMax, ch.infetto};
    });
    const Ref<Radar> radar = radarOnScreen(kRadarPlace.x, kRadarPlace.y, scene.GUI, scanLevel);
    // The radar steps every frame from the start though it is hidden; `showRadar` only reveals it.
    radar->isVisible = false;
    scene.addFrameEntry([radar] { radar->step(); });
    hud().radar = radar;
}

// Serves both the settings icon and the back key. Ignored after game over, before the level is
// ready and during a pause, so a second press cannot pause the level twice.
void openSettings() {
    Level& scene = level();
    if (scene.gameOverDone || !scene.isReady || util::isPausedOrCongelato()) return;
    // An event runs against the clock, so it cannot be paused.
    if (util::state().isEvento) return popUp::ask(kLeaveText, [&scene] { scene.vaiMenuQuandoPuoi = true; });
    scene.pauseGame();
    settings::show({.hideExitGame = gameProgress::tmp().tutorialMode,
                    .onClose = [&scene] { scene.resumeGame(); },
                    .rigioca = gioco::rigioca,
                    .goToMenu = gioco::goToMenuWhenPossible});
}

bool isFriendsButtonOff() {
    return util::isPausedOrCongelato() || level().walkerOff;
}

void addFriendsButton() {
    Level& scene = level();
    const Ref<SmartSprite> button =
        newSmartSprite("iconaRisorse.png", "chiuso", scene.GUI, kFriendsPlace.x, kFriendsPlace.y);
    button->setScale(kIconScale);
    createButton(
        button,
        [](const TouchEvent&) {
            if (!isFriendsButtonOff()) risorse::apri();
        },
        kNoGrow);
    hud().friends = button;
    // Assigns the whole set of hooks, so those of an earlier level's button are replaced. The
    // closing and notification animations return to `chiuso` when they end; the opening one has no
    // such follow-up and waits for `onChiudi`.
    risorse::hooks() = {
        .onApri = [button] { button->play("apri"); },
        .onChiudi = [button] { button->play("chiudi", [button] { button->play("chiuso"); }); }};
    scene.risorsePiene = [button] { button->play("notifica", [button] { button->play("chiuso"); }); };
}

/// The icon flies back from the middle of the screen, and the level may act again once it is in place.
void resettaTelefono(Node* icon) {
    // Keeps the icon alive until the flight ends, as the caller passes only a bare pointer.
    const Ref<Node> held = icon;
    transitions::cancel(icon);
    // `isShowed` stays set for the 250ms of the flight, which blocks further taps. It is left
    // alone if by then the level has closed or the phone is busy again.
    transition(icon,
               {.x = kPhonePlace.x, .y = kPhonePlace.y, .scale = kIconScale, .alpha = 1, .time = kPhoneBack},
               [held] {
                   if (currentLevel() && !currentLevel()->isClosed() && !telefono::isBusy())
                       telefono::isShowed() = false;
               });
}

void addPhoneButton() {
    const Ref<Node> icon = addIcon("scenes/menu/iconaTelefono", kPhonePlace);
    hud().phone = icon;
    icon->isVisible = !gameProgress::tmp().tutorialMode;
    telefono::setResetta(resettaTelefono);
    createButton(
        icon,
        [icon](const TouchEvent& event) {
            // Ignored from the moment the phone begins to fly in, so that no second screen is built.
            if (util::isPausedOrCongelato() || telefono::isBusy() || telefono::isShowed()) return;
            telefono::isShowed() = true;
            telefono::apri(&event, icon.get());
        },
        kNoGrow);
}

// The shop also stays shut after game over, a state the friends' test does not look at.
bool isShopButtonOff() {
    return isFriendsButtonOff() || level().gameOverDone;
}

void openShop() {
    Level& scene = level();
    if (isShopButtonOff() || shop::isOpen()) return;
    scene.pauseGame();
    shop::show({.acb = [&scene] { scene.resumeGame(); },
                .services = {.aggiornaAcquistoIncrementale = aggiornaAcquistoIncrementale,
                             .aggiungiArmaExtra = [](std::string_view codice,
                                                     bool singolo) { aggiungiArmaExtra(codice, singolo); }},
                .sync =
                    [](shop::SceneTables& tables) {
                        // Gives the shop the level's present hints as 1 or 0. One that is off is
                        // written too, so a 1 from an earlier sync does not linger.
                        const Level::PerShop& hints = level().perShop;
                        for (auto [key, on] : {std::pair{"fuoco", hints.fuoco},
                                               {"portaChiusa", hints.portaChiusa},
                                               {"amiciAttivi", hints.amiciAttivi},
                                               {"nonExs2x", hints.nonExs2x},
                                               {"catenaccio", hints.catenaccio},
                                               {"fusibile", hints.fusibile},
                                               {"camera", hints.camera}})
                            tables.perShop[key] = on ? 1 : 0;
                        // Adds just the codes the shop's list lacks, so repeated syncs leave no
                        // duplicates.
                        for (const std::string& code : articoliComprati())
                            if (!util::isContained(tables.articoliComprati, code))
                                tables.articoliComprati.push_back(code);
                    },
                .pauseGame = [&scene] { scene.pauseGame(); }});
}

void addShopButton() {
    const Ref<SmartSprite> button =
        newSmartSprite("iconaShop.png", "go", level().GUI, kShopPlace.x, kShopPlace.y);
    button->setScale(kIconScale);
    createButton(
        button, [](const TouchEvent&) { openShop(); }, kNoGrow);
    hud().shop = button;
}

void addButtons() {
    const Ref<Node> settings = addIcon("scenes/menu/iconaSettings", kSettingsPlace);
    createButton(settings, openSettings, kNoGrow);
    util::state().backAction = openSettings;
    addFriendsButton();
    addShopButton();
    addPhoneButton();
}

void offerNotifications() {
    Settings& settings = gameProgress::settings();
    if (gameProgress::tmp().tutorialMode || settings.notifiche ||
        gameProgress::progress().currLvl <= kLevelsBeforeNotificationsPrompt)
        return;
    // Reached only past the tests above, so a tutorial or an early level does not use up the
    // offer. With the limit at 8, level 9 of a chapter is the first that can ask.
    if (std::exchange(settings.flags.chiediNotifiche, false))
        util::makeTimer(1000ms, [] { mostraPopupNotifiche(notifiche::init); });
}

}  // namespace

// The battery must be filled before the event countdown reads its units. `updateHud` must not run
// until this has finished, since it uses the alarm, the label and the arrow without testing them.
void setUpHud() {
    setUpTorchBattery(kBatteryPlace);
    setUpCombo(kComboPlace);
    addMonitors();
    addObjective();
    addShakeHint();
    addButtons();
    offerNotifications();
    if (util::state().isEvento) setUpEventCountdown();
}

void apriChatAutomatica(Action poi) {
    telefono::apri(nullptr, hud().phone.get(), std::move(poi));
}

void updateHud() {
    Hud& parts = hud();
    parts.alarm->isVisible = isHunterAlarmOn();
    if (parts.friends) parts.friends->isVisible = gameProgress::getLastLvl().scn >= kFriendsFromChapter;
    if (parts.friends) parts.friends->alpha = isFriendsButtonOff() ? kDimmed : 1;
    if (parts.shop) {
        parts.shop->isVisible = !gameProgress::tmp().tutorialMode && !level().prigioneMode;
        parts.shop->alpha = isShopButtonOff() ? kDimmed : 1;
    }
    // Worked out from the fixed place each frame, so the shift does not add up.
    parts.label->setX(kLabelPlace.x + (parts.alarm->isVisible ? kRoomForAlarm : 0));
    // With y growing downwards, an exit 100 right of the hero and 100 below gives atan2(100, 100),
    // or 45 degrees, and one straight to the right gives 0. The arrow turns even while hidden, so
    // it already points the right way when it appears.
    const Vec2 way = level().uscita->position() - hero().worldPosition();
    parts.freccia->rotation = degrees(std::atan2(way.y, way.x));
}

// The alarm's shift is relative, so each call moves it another 20 units; the objective's icon is
// only hidden, not destroyed.
void showExitIcon() {
    Hud& parts = hud();
    parts.exitIcon->isVisible = parts.freccia->isVisible = true;
    parts.objective->isVisible = false;
    parts.alarm->translate(kRoomForExit, 0);
}

void addGearIcon(std::string_view image) {
    // The first picture lands 44 units right of the column, the second 64, the third 84.
    const double x = kFirstGearX + kGearStep * level().state<Hud>().gearIcons++;
    const Ref<Node> icon = addIcon(image, {x, kBatteryPlace.y - 8});
    icon->setScale(0.5);
    icon->toBack();
}

void showRadar() {
    const Ref<Radar>& radar = hud().radar;
    radar->isVisible = true;
    radar->setScale(0.1);
    transition(radar, {.scale = 1, .easing = Easing::outElastic});
}

}  // namespace mirefall
