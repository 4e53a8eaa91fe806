/*
 * Shows a column of boosts over a level, one slot for each friend whose chat is active, and lets
 * the player pay for them with tokens. `apri` builds the panel and stores it in the module, and a
 * timer then redraws the slots as token counts and running boosts change. A press on a ready slot
 * takes the tokens, starts the boost through the level and closes the panel; on any other slot it
 * explains the friend instead. Closing has two stages: `free2` shrinks the column, then `free`
 * drops the panel. Callbacks look the panel up anew, since it may have gone.
 */
#include "figures/boosts/risorse.h"

#include <array>
#include <memory>
#include <vector>

#include "base/save/gameProgress.h"
#include "base/text/txtMng.h"
#include "base/util/timers.h"
#include "figures/talkers.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "ui/buttons/button.h"
#include "ui/buttons/menuButton.h"
#include "ui/hud/lifeBar.h"
#include "ui/text/label.h"
#include "world/level.h"

namespace mirefall::risorse {
namespace {

// The place in this list is also the index of a friend's tokens in the saved progress and of his
// text in `kSupportTexts`. Reordering it alone would hand saved tokens to another friend.
constexpr std::array<std::string_view, 6> kOrdine{"Zevoz", "Raroruza", "Larsen", "Nadia", "Ashok", "Damon"};
constexpr int kSupportTexts[] = {211, 212, 213, 214, 215, 216};
constexpr int kBoostText = 93;

constexpr double kX = screen::maxX - 125, kBaseY = screen::minY + 200, kSlotStep = 64;
constexpr Millis kGrowTime = 250ms, kRefresh = 100ms;
constexpr double kHelpWidth = 200, kHelpTextWidth = 180;
/// The column centres on its slots' points, which are the feet of their pictures: lowered by this, the top
/// slot of six is whole on the screen.
constexpr double kColumnDrop = 48, kBgDrop = 8;

// `pos` is the friend's place in `kOrdine`, not in the panel's list, which skips friends whose
// chat is off. `isReady` is the state last drawn, which may lag behind the real one.
struct Slot {
    std::string_view tipo;
    int pos = 0;
    Ref<Group> grp;
    Ref<SmartSprite> bg, amico;
    Ref<Picture> icona, iconaOff;
    Ref<OutlinedText> lbl;
    Ref<LifeBar> barra;
    Ref<MenuButton> bottone;
    bool isReady = false;
};

// While `isClosing` is set the panel still exists and counts as open, but presses on its slots do
// nothing.
struct Panel {
    Ref<Group> grp, inner;
    Ref<Shape> helpBox;
    Ref<OutlinedText> helpText;
    Ref<Picture> helpPicture;
    std::vector<Slot> slots;
    Timer refresh;
    bool isClosing = false;
};

// The hooks lie outside the panel, so they last from one opening to the next.
struct Module {
    std::unique_ptr<Panel> panel;
    Hooks hooks;
};

Module& module() {
    return runState<Module>();
}

// A reference into the progress itself: `press` pays by subtracting from it.
int& tokens(int pos) {
    return gameProgress::progress().res[pos];
}

bool isRunning(std::string_view amico) {
    const Level* scene = currentLevel();
    return scene && scene->boost.contains(amico);
}

// Worked out afresh from the tokens and the level; a friend whose boost is running is not ready,
// however many tokens he has.
bool isReady(const Slot& slot) {
    return tokens(slot.pos) >= kTokensForBoost && !isRunning(slot.tipo);
}

// Switches between two faces: ready shows the button and the bright icon, otherwise the count and
// its bar. The friend's animation is his name, with "Off" added while he waits, as in "NadiaOff".
void show(Slot& slot, bool ready) {
    slot.isReady = ready;
    slot.amico->play(ready ? std::string(slot.tipo) : concat(slot.tipo, "Off"));
    slot.icona->isVisible = ready;
    slot.iconaOff->isVisible = !ready;
    slot.bg->play(ready ? "loaded" : "loading");
    slot.lbl->isVisible = slot.barra->parent()->isVisible = !ready;
    slot.bottone->isVisible = ready;
    if (ready) animations::glint(slot.icona, {.size = 0.5, .speed = 2, .alpha = 1});
}

// Runs ten times a second, so the bar and the face are touched only on a change. Calling `show`
// each time would start the glint over and over.
void refresh(Slot& slot) {
    const int count = tokens(slot.pos);
    slot.lbl->setText(concat(count, "/", kTokensForBoost));
    if (slot.barra->vitaRestante != count) slot.barra->aggiorna(count);
    const bool ready = isReady(slot);
    if (ready != slot.isReady) show(slot, ready);
}

void refreshAll() {
    if (Panel* panel = module().panel.get())
        for (Slot& slot : panel->slots) refresh(slot);
}

void press(const Slot& slot) {
    Level* scene = currentLevel();
    // Asks for readiness again rather than trusting the drawn state. Nothing is paid when the
    // level cannot run boosts.
    if (!scene || !scene->eseguiBoost || !isReady(slot)) return help(slot.tipo);
    tokens(slot.pos) -= kTokensForBoost;
    scene->eseguiBoost(slot.tipo);
    free2();
}

Slot makeSlot(Group* inner, int pos) {
    Slot slot{.tipo = kOrdine[pos], .pos = pos};
    const std::string name(slot.tipo);
    slot.grp = newGroup(inner, kX, kBaseY + kSlotStep * pos);
    slot.bg = newSmartSprite("risorseBg.png", "loading", slot.grp, 0, kBgDrop);
    slot.icona = createNewImage(concat("lib/img/scenes/menu/res", name, ".png"), 0, -40, slot.grp);
    slot.iconaOff = createNewImage(concat("lib/img/scenes/menu/resOff/res", name, ".png"), 0, -40, slot.grp);
    slot.amico = newSmartSprite("chatIcon.png", name, slot.grp, -70, -10);
    slot.amico->setScale(0.75);
    const Ref<Picture> info = createNewImage("lib/img/scenes/menu/info.png", -50, -15, slot.grp);
    info->setScale(0.5);
    // The name is captured by value, as the slot itself is moved into the panel's list afterwards.
    createButton(
        slot.amico, [name](const TouchEvent&) { help(name); }, true);

    slot.lbl = createOutlinedText(slot.grp, "", 10, -33, 14);
    slot.barra = createLifeBar(slot.grp, -25, -12, 0, {0, 1, 0}, 2, kTokensForBoost);
    slot.barra->parent()->setScale(0.5);
    // The button says what a press on the slot does, and does it too.
    slot.bottone = createCoolButtonMenu(kBoostText, nullptr, 0, -18, slot.grp);
    slot.bottone->setScale(0.25);
    slot.bottone->testo->setScale(2.5);
    slot.bottone->testo->setY(-20);
    slot.bottone->bg->setFillColor({0, 0, 0});
    return slot;
}

void buildHelpBox(Panel& panel) {
    panel.helpBox = newRect(panel.grp, kX - 210, screen::centerY, kHelpWidth, 100);
    // Anchored at its top edge, so `help` can place it by its top and let it grow downwards.
    panel.helpBox->setAnchor(0.5, 0);
    panel.helpBox->setFillColor({0, 0, 0});
    panel.helpBox->alpha = 0.75;
    panel.helpBox->setStroke({1, 0.75, 0.6}, 2);
    panel.helpBox->isVisible = false;
    panel.helpText = createOutlinedText(panel.grp, "", 0, 0, 14, kHelpTextWidth);
    panel.helpText->setX(kX - 210);
    panel.helpText->isVisible = false;
}

/// The lower half of the screen: a touch there closes the panel and goes on to what lies below.
void addTouchCatcher(Group* grp) {
    // Centred on the bottom edge and as tall as the screen, so its upper half covers the lower
    // half of the screen and the rest lies outside.
    const Ref<Shape> catcher = newRect(grp, screen::centerX, screen::maxY, screen::width, screen::height);
    catcher->isVisible = false;
    // Needed because a hidden node would otherwise get no touches.
    catcher->isHitTestable = true;
    catcher->onTouch.add([](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) free2();
        return false;
    });
}

}  // namespace

Hooks& hooks() {
    return module().hooks;
}

bool isOpen() {
    return module().panel != nullptr;
}

// Does nothing when the panel is already open or no level runs. `cb` is called once the column has
// grown, but `onApri` at once.
void apri(Action cb) {
    Level* scene = currentLevel();
    if (isOpen() || !scene) return;
    soundMng::effetto("inventario").play();
    auto panel = std::make_unique<Panel>();
    panel->grp = newGroup(scene->grpTop);
    // Goes in before the slots, so that they lie above it.
    addTouchCatcher(panel->grp);
    panel->inner = newGroup(panel->grp);
    buildHelpBox(*panel);

    for (int pos = 0; pos < std::ssize(kOrdine); ++pos) {
        if (!gameProgress::isChatAttiva(kOrdine[pos])) continue;
        Slot& slot = panel->slots.emplace_back(makeSlot(panel->inner, pos));
        // The first refresh always draws its state.
        slot.isReady = !isReady(slot);
        // The press keeps an index, not the slot's address, because adding further slots may move
        // the earlier ones in memory.
        const int index = static_cast<int>(panel->slots.size()) - 1;
        const auto onPress = [index](const TouchEvent&) {
            if (Panel* open = module().panel.get(); open && !open->isClosing) press(open->slots[index]);
        };
        createButton(slot.bg, onPress, true);
        slot.bottone->button = createButton(slot.bottone->bg, onPress);
    }
    const double rows = static_cast<double>(panel->slots.size());
    Group& inner = *panel->inner;
    // Must come before `refreshAll`, which finds the panel through the module. `inner` was taken
    // beforehand because `panel` is empty from here on.
    module().panel = std::move(panel);
    refreshAll();
    module().panel->refresh = util::makeTimer(kRefresh, refreshAll, kForever);

    inner.setScale(0.1);
    inner.setPosition(kX + 10, kBaseY - 40);
    // Rises by 32, half a slot step, for each slot shown: six slots end at -192 + 48 = -144, two
    // at -64 + 48 = -16.
    transition(&inner, {.x = 0, .y = -32 * rows + kColumnDrop, .scale = 1, .time = kGrowTime}, cb);
    if (hooks().onApri) hooks().onApri();
}

// Ignores a name that is not in `kOrdine`, and any call while no panel is open.
void help(std::string_view amico) {
    Panel* panel = module().panel.get();
    const auto found = std::ranges::find(kOrdine, amico);
    if (!panel || found == kOrdine.end()) return;
    const int pos = static_cast<int>(found - kOrdine.begin());

    const std::string name(amico);
    const Color color = personaggi::getColor(name);
    const std::optional<Wording> label = personaggi::getLabel(name);
    const std::string who = label ? label->str() : name;
    panel->helpText->setText(concat(who, ":\n", txtMng::getStory(kSupportTexts[pos])));
    panel->helpText->setFillColor(color);
    panel->helpBox->setStroke(color.withAlpha(0.5), 2);

    // The box is as tall as its text plus 70 and centred on the screen: a text of 50 gives 120,
    // starting 60 above the centre, with the picture placed 80 below the top.
    const double height = panel->helpText->height() + 70;
    const double top = screen::centerY - height / 2;
    panel->helpBox->setSize(kHelpWidth, height);
    panel->helpBox->setY(top);
    panel->helpText->setY(top + 10);
    for (Node* part : {static_cast<Node*>(panel->helpBox), static_cast<Node*>(panel->helpText)}) {
        part->isVisible = true;
        // Ends a fade still running from an earlier call, so that it cannot compete with the new
        // one.
        transitions::cancel(part);
    }
    panel->helpBox->alpha = 0;
    transition(panel->helpBox, {.alpha = 0.75, .time = kGrowTime});
    panel->helpText->alpha = 0;
    transition(panel->helpText, {.alpha = 1, .time = kGrowTime});

    // The picture differs for each friend, so the last one is removed, while the box and text are
    // reused.
    if (panel->helpPicture) panel->helpPicture->remove();
    panel->helpPicture = createNewImage(concat("lib/img/scenes/menu/risorse/", name, ".png"), kX - 210,
                                        top + height - 40, panel->grp);
}

void free2() {
    Panel* panel = module().panel.get();
    // A second call during the shrinking is ignored, so the sound and the movement do not start
    // again.
    if (!panel || std::exchange(panel->isClosing, true)) return;
    soundMng::effetto("inventario").play();
    transition(panel->inner, {.x = kX + 10, .y = kBaseY - 40, .scale = 0.1, .time = kGrowTime},
               [] { free(); });
}

// Closes at once, without the movement, and does nothing when no panel is left.
void free() {
    // Emptied before `onChiudi` runs, so `isOpen` already answers no there and the hook may open a
    // new panel.
    std::unique_ptr<Panel> panel = std::move(module().panel);
    if (!panel) return;
    panel->refresh.cancel();
    panel->grp->remove();
    if (hooks().onChiudi) hooks().onChiudi();
}

}  // namespace mirefall::risorse
