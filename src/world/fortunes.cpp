// What shows how the hero is doing: floating counters, blood on the screen, blackouts and his own remarks.
#include "base/save/gameProgress.h"
#include "base/text/txtMng.h"
#include "base/util/helpers.h"
#include "media/images/imgLoader.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "ui/buttons/vibration.h"
#include "ui/text/label.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"
#include "world/torch.h"

namespace mirefall {
namespace {

constexpr int kExperienceCaption = 11, kKillsCaption = 12;
constexpr double kFirstLabelY = screen::centerY - 60, kLabelSpacing = 20;
constexpr Color kLossColor{1, 0.2, 0.2}, kBloodTint{0.5, 0, 0};

constexpr double kBloodOverhang = 50, kSpotInset = 60;
constexpr Vec2 kBloodSpots[] = {
    {screen::minX + kSpotInset, screen::minY + kSpotInset},
    {screen::maxX - kSpotInset, screen::minY + kSpotInset},
    {screen::minX + kSpotInset / 2, screen::centerY},
    {screen::maxX - kSpotInset / 2, screen::centerY},
    {screen::minX + kSpotInset, screen::maxY - kSpotInset},
    {screen::maxX - kSpotInset, screen::maxY - kSpotInset},
};
constexpr int kDropPictures = 3;

/// A counter's label while it is up: a second gain of the same kind adds to it. Its slot is its place in
/// the stack, held until it has faded.
struct RisingLabel {
    Counter counter;
    int amount;
    int slot;
    Ref<Group> line;
    Ref<Label> label;
};

struct Fortunes {
    Ref<Group> labels, blood;
    std::vector<RisingLabel> rising;
    bool isBlackoutLocked = false;
};

Fortunes& fortunes() {
    return level().state<Fortunes>();
}

std::string captionOf(Counter counter, int amount, bool isDoubled) {
    return concat(txtMng::getStory(counter == Counter::exp ? kExperienceCaption : kKillsCaption), " ",
                  amount > 0 ? "+" : "", amount, isDoubled ? " (2x)" : "");
}

/// Waits, then fades it out as it rises, and lets its place go.
void fadeWhenRead(const Ref<Group>& line) {
    transition(line, {.y = line->y() - kLabelSpacing, .alpha = 0, .delay = 1500ms}, [line] {
        Fortunes& state = fortunes();
        std::erase_if(state.rising, [&line](const RisingLabel& rising) { return rising.line == line; });
        line->remove();
    });
}

double slotY(int slot) {
    return kFirstLabelY - kLabelSpacing * slot;
}

/// The lowest place in the stack that no line showing holds: the stack closes up from below as lines go.
int freeSlot(const std::vector<RisingLabel>& rising) {
    int slot = 0;
    while (std::ranges::any_of(rising, [slot](const RisingLabel& label) { return label.slot == slot; }))
        ++slot;
    return slot;
}

/// Labels that overlap in time stack upwards. A gain of a kind whose label is still up is added to it
/// instead, so that a run of kills reads "Kills +5" and not as a tower of "+1".
void floatLabel(Counter counter, int amount, bool isDoubled) {
    Fortunes& state = fortunes();
    const bool isLoss = amount < 0;
    for (RisingLabel& rising : state.rising) {
        if (rising.counter != counter || (rising.amount < 0) != isLoss) continue;
        rising.amount += amount;
        rising.label->setText(captionOf(counter, rising.amount, isDoubled));
        transitions::cancel(rising.line);
        rising.line->setY(slotY(rising.slot));
        rising.line->alpha = 1;
        // Held as long as a new line fades in, so that the lines of one kill rise together.
        transition(rising.line, {.alpha = 1}, [line = rising.line] { fadeWhenRead(line); });
        return;
    }

    if (!state.labels) {
        state.labels = newGroup(level().realMainFrame);
        level().escludiDaScreen.push_back(state.labels);
    }
    state.labels->toFront();
    const int slot = freeSlot(state.rising);
    const Ref<Group> line = newGroup(state.labels, screen::centerX, slotY(slot));
    const Ref<Label> label = createLabel(
        line, {.text = captionOf(counter, amount, isDoubled), .fontSize = 16, .align = Align::center});
    label->isOutlined = true;
    if (isLoss) label->setFillColor(kLossColor);
    state.rising.push_back({counter, amount, slot, line, label});

    line->alpha = 0;
    transition(line, {.alpha = 1}, [line] { fadeWhenRead(line); });
}

void switchTorch(bool on) {
    showTorchPieces(hero(), on);
    level().luciSpente = !on;
    lights::setBlackout(!on);
}

}  // namespace

void upgrade(Counter counter, int amount) {
    if (gameProgress::tmp().tutorialMode) return;
    Level& scene = level();
    const bool isExperience = counter == Counter::exp, isDoubled = isExperience && scene.exp2x;
    if (isDoubled) amount *= 2;
    (isExperience ? scene.exp : scene.kills) += amount;
    floatLabel(counter, amount, isDoubled);
}

void sangueSpread(Group* parent, double dropScale) {
    Ref<Group>& overlay = fortunes().blood;
    if (!parent) parent = level().realMainFrame;
    // Only one at a time in a place; the bite that kills must not keep the blood off the scene of death
    // above.
    if (isLive(overlay) && overlay->parent() == parent) return;
    overlay = newGroup(parent);
    overlay->alpha = 0;
    const auto wash = createNewImage("lib/img/oggetti/sangue.png", screen::centerX, screen::centerY, overlay);
    wash->setSize(screen::width + kBloodOverhang, screen::height + kBloodOverhang);
    wash->setFillColor(kBloodTint);

    constexpr int spots = std::size(kBloodSpots);
    int drop = 0;
    for (const int spot : util::random(0, spots - 1, spots))
        createNewImage(concat("lib/img/oggetti/sangue", drop++ % kDropPictures + 1, ".png"),
                       kBloodSpots[spot].x, kBloodSpots[spot].y, overlay)
            ->setScale(dropScale);
    transitionAndRemove(overlay, {.alpha = 0.5, .time = 2000ms, .easing = Easing::continuousLoop});
}

void aggiornaBarraVita() {
    if (hero().vita.value_or(0) < kLastLife) level().gameOver();
    sangueSpread();
    vibra(Vibration::impact, 3);
}

void momentoHorror(bool blocca) {
    lights::setBlackout(true);
    if (blocca) fortunes().isBlackoutLocked = true;
}

void momentoHorrorFine(bool sblocca) {
    if (sblocca) fortunes().isBlackoutLocked = false;
    // The flash of a bite must not light a torch whose battery is flat.
    if (!fortunes().isBlackoutLocked) lights::setBlackout(level().luciSpente);
}

void spegniLuce() {
    switchTorch(false);
}

void accendiLuce() {
    switchTorch(true);
}

void generaDialogo(int from, std::optional<int> to) {
    if (util::state().isEvento) return;
    const Record azione{{"auto", true}, {"from", from}};
    if (to) azione.set("to", *to);
    Entity* trigger = level().creaOstacolo({{"tipo", "piatto"},
                                            {"img", "scenes/arredi/muffa1"},
                                            {"x", 0},
                                            {"y", 0},
                                            {"inerme", true},
                                            {"isDialogoGenerato", true},
                                            {"azione", azione}});
    if (!trigger) return;
    level().oggetti.push_back(trigger);
    creaOggetto(*trigger);
    trigger->id = "dialogo_da_generaDialogo";
    trigger->idx = 1;
    trigger->node()->isVisible = false;
    trigger->node()->anchorY = 1;
    trigger->setPosition(hero().worldPosition());
    trigger->areaApribile = {100, 100};
}

}  // namespace mirefall
