/*
 * Calls to the level's `aggiornaCombo` add 3 to a gauge, and the tenth fills it to 30 and turns
 * the combo on. A 10ms timer then drains the gauge, moves the trails of the hero and of a thrown
 * weapon, and turns the combo off at its last tick. Gauge, bar and effects sit in the level's own
 * `Combo` state, where `setUpCombo` has to store the bar before the first call. While `comboOn` is
 * set further calls add nothing, which leaves the timer as the gauge's sole writer.
 */
#include "play/hud/combo.h"

#include "base/base.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "platform/display/screen.h"
#include "ui/hud/lifeBar.h"
#include "world/control.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr int kGoal = 30, kStep = kGoal / 10;
// One point goes every 50 ticks, so 30 points need 1500 ticks, nominally 15 seconds at 10ms each.
// Deriving the total this way makes the gauge reach 0 on the very tick that ends the combo.
constexpr int kTicksPerPoint = 50, kTicks = kGoal * kTicksPerPoint;
constexpr double kComboSpeed = 1.5;
constexpr int kFirstComboLine = 399;
constexpr double kBarWidth = 52;
constexpr Color kGlow{0.3, 1, 0.3}, kBarEdge{0.45, 0.5, 0.35};
constexpr std::string_view kFlame = "fiammaIncendio";

struct Combo {
    int gauge = 0;
    Ref<LifeBar> bar;
    // Made by the level's first combo.
    std::array<Ref<Effect>, 2> cornici;
    Ref<Node> aura;
    Ref<Effect> turbo, turboLancio;
};

Ref<Effect> newEdgeFlame(double x) {
    Ref<Effect> flame = createEffect(level().grpCombo, kFlame,
                                     {{"sourcePositionVariancex", 5},
                                      {"sourcePositionVariancey", screen::height},
                                      {"startColorRed", 0.2},
                                      {"finishColorRed", 0.2},
                                      {"startColorGreen", 1},
                                      {"finishColorGreen", 1},
                                      {"startColorBlue", 0.5},
                                      {"finishColorBlue", 0.5},
                                      {"startParticleSize", 500},
                                      {"finishParticleSize", 250},
                                      {"maxParticles", 5}});
    flame->setPosition(x, screen::centerY);
    flame->alpha = 0.05;
    return flame;
}

Ref<Effect> newTrail(int particles, Color color) {
    Ref<Effect> trail = createEffect(level().mainFrame, kFlame,
                                     {{"maxParticles", static_cast<double>(particles)},
                                      {"startColorRed", color.r},
                                      {"startColorGreen", color.g},
                                      {"startColorBlue", color.b}});
    // Handed over stopped; `followHero` starts it once its condition holds.
    trail->stopEffect();
    hero().dipendenze.push_back({trail.get()});
    return trail;
}

void makeEffects(Combo& combo) {
    combo.cornici = {newEdgeFlame(screen::minX), newEdgeFlame(screen::maxX)};
    const Ref<Shape> aura =
        createNewImage("lib/img/oggetti/sangue.png", screen::centerX, screen::centerY, level().grpCombo);
    aura->setSize(screen::width, screen::height);
    aura->setFillColor(kGlow.withAlpha(0.2));
    combo.aura = aura;
    combo.turboLancio = newTrail(100, {1, 0.71, 0.3});
    combo.turbo = newTrail(10, {0.5, 0.75, 1});
}

void runEffect(Effect& effect, bool on) {
    if (on == effect.inFunzione) return;
    on ? effect.playEffect() : effect.stopEffect();
}

void attivaCombo(Combo& combo, bool on) {
    Level& scene = level();
    // The aura doubles as the mark that the effects exist: they are built once, and later combos
    // of the level reuse them.
    if (!combo.aura) makeEffects(combo);
    scene.comboOn = on;
    for (Control* control : {scene.joystick, scene.levettaFuoco}) control->comboOn(on);
    scene.forzaCh = on ? scene.forzaCh + 1 : 1;
    hero().extraSpeed = on ? kComboSpeed : hero().velocitaBase;

    combo.bar->setGreen(on);
    combo.bar->bg->strokeColor = on ? kGlow : kBarEdge;
    combo.aura->isVisible = on;
    for (Effect* flame : combo.cornici) runEffect(*flame, on);
    runEffect(*combo.turbo, false);
    runEffect(*combo.turboLancio, false);
}

void followHero(Combo& combo) {
    Hero& ch = hero();
    runEffect(*combo.turbo, level().joystick->isMoving);
    combo.turbo->setPosition(ch.x(), ch.y() - 10);

    // A weapon that is gone, broken or no longer in use is forgotten below and its trail stops.
    // The null test comes first because the others read through the pointer.
    const Arma* thrown = ch.armaInAria;
    const bool isFlying = thrown && thrown->exists() && thrown->isUsing && !thrown->isRotto;
    runEffect(*combo.turboLancio, isFlying);
    if (isFlying)
        combo.turboLancio->setPosition(thrown->position());
    else
        ch.armaInAria = nullptr;
}

void tick(TimerEvent event) {
    Combo& combo = level().state<Combo>();
    if (event.count % kTicksPerPoint == 0) combo.bar->aggiorna(--combo.gauge);
    // Runs before the switch-off on the last tick; the other way round it could start the trails
    // again after the combo had ended.
    followHero(combo);
    if (event.count == kTicks) attivaCombo(combo, false);
}

void aggiornaCombo() {
    if (level().comboOn) return;
    Combo& combo = level().state<Combo>();
    combo.gauge += kStep;
    combo.bar->aggiorna(combo.gauge);
    if (combo.gauge < kGoal) return;

    // `exchange` returns the old flag and sets it, so the line is not spoken again while the
    // setting stays true.
    if (!std::exchange(gameProgress::settings().boost, true)) generaDialogo(kFirstComboLine);
    attivaCombo(combo, true);
    util::makeTimer(10ms, tick, kTicks);
}

}  // namespace

void setUpCombo(Vec2 place) {
    Level& scene = level();
    const Ref<LifeBar> bar =
        createLifeBar(scene.GUI, place.x - kBarWidth / 2, place.y, 0, {1, 1, 0}, 1.5, kGoal);
    // Makes the bar's full length 52 units; its x was moved left by half of that, 26, to centre it
    // on `place`.
    bar->setScale(kBarWidth / LifeBar::total, 0.75);
    bar->setWidth(0);
    bar->bg->setSize(kBarWidth + 2, LifeBar::kHeight);
    bar->bg->translate(-1, 0);
    bar->bg->setFillColor({0.04, 0.2, 0.08});
    bar->bg->strokeColor = kBarEdge;
    scene.state<Combo>().bar = bar;
    scene.aggiornaCombo = aggiornaCombo;
}

}  // namespace mirefall
