// Things that are switched on while they lie about: screens that glow, lamps and candles, a radio that plays
// and a burning brand. Picking one up unplugs it or puts it out, and an appliance bursts when it breaks.
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "weapons/armi.h"
#include "weapons/kinds/kinds.h"
#include "weapons/weapon.h"
#include "world/light.h"

namespace mirefall::armi {
namespace {

constexpr double kBurstRoomW = 100, kBurstRoomH = 80, kBurstDrop = 40, kSparksDrop = 7;
constexpr Color kCandleLight{1, 0.79, 0.5}, kBrandLight{1, 0.9, 0.5, 0.5}, kOffScreen{0.2, 0.2, 0.2};
constexpr Millis kSwitchOnDelay = 100ms, kRecolourEvery = 3000ms, kLampTick = 100ms;
constexpr int kNoteEvery = 10;

double channel(int low, int high) {
    // Tenths keep the steps coarse: 5 to 10 becomes 0.5 to 1.
    return randomInt(low, high) * 0.1;
}

/// A worn, yellowed casing, different on every set.
Color agedTint() {
    return {channel(5, 8), channel(5, 8), channel(5, 8)};
}

Color anyScreen() {
    return {channel(5, 10), channel(5, 10), channel(5, 10)};
}

Color greenScreen() {
    return {0, channel(5, 10), 0};
}

/// The part that a television and a computer share: a screen behind the casing that changes colour and
/// lights the room, until the set is seen from behind or switched off.
void installScreen(Weapon& weapon, Vec2 size, double y, bool isTv) {
    const auto colour = isTv ? anyScreen : greenScreen;
    const Ref<Shape> screen = newRect(weapon.immagine, 0, y, size.x, size.y, colour());
    // The screen sits behind the casing and shows through it.
    screen->toBack();
    weapon.schermo = screen;
    const Ref<Node> back = weapon.immagine->strato1();

    // The wait lets the caller finish setting up the weapon, and its sequence is read only then.
    // The weapon is held by reference, so exists() is asked before anything else.
    util::makeTimer(kSwitchOnDelay, [&weapon, screen, back, isTv] {
        if (!weapon.exists()) return;
        // Seen from behind, the casing is brought in front to cover the screen. A television is
        // also switched off, which the next test then finds in `spento`; a computer stays lit.
        if (weapon.immagine->currSeq() == "retro") {
            back->toFront();
            if (isTv) weapon.spegniApparecchio();
        }
        if (weapon.spento) return screen->setFillColor(kOffScreen);
        const Ref<Light> light = weapon.accendi(screen->fill.color.withAlpha(1), 1.5);
        // accendi() may give no light, so the pulse is started only when there is one.
        if (light)
            transition(
                light,
                {.alpha = 0.75, .time = 250ms, .easing = Easing::continuousLoop, .iterations = kForever});
    });
    util::makeTimer(
        kRecolourEvery,
        [&weapon, screen, colour, isTv](TimerEvent tick) {
            // The timer has no end of its own and stops itself once the set is off or gone.
            if (weapon.spento || !weapon.exists()) return tick.source.cancel();
            const Color next = colour();
            // A television's screen becomes half transparent and a computer's stays solid, while
            // the light takes the plain colour.
            screen->setFillColor(next.withAlpha(isTv ? 0.5 : 1));
            if (weapon.luce) weapon.luce->setFillColor(next);
        },
        kForever);
    weapon.onRaccogli = [&weapon, screen, back, isTv] {
        // A set that is already off has no picture to collapse.
        if (weapon.spento) return;
        if (isTv) {
            soundMng::effetto("scarica2").playSingle();
            weapon.suono.clear();
        }
        // The picture collapses to a dot, as an old set does when it is switched off.
        back->toBack();
        // The light shrinks together with the screen, which was uncovered by sending the casing to
        // the back.
        if (weapon.luce) transition(weapon.luce, {.scale = 0.01, .time = 250ms});
        transition(screen, {.scale = 0.01, .time = 250ms});
    };
}

/// The lamp's timer: the light comes on at the first tick and flickers now and then.
void flickerNowAndThen(Weapon& weapon, Ref<Picture> glow) {
    // A period of 81 to 90 ticks puts 8.1 to 9 s between flickers. It is drawn once for each lamp,
    // so lamps in one room seldom flicker together.
    const int period = 80 + randomInt(1, 10);
    const Timer timer = util::makeTimer(
        kLampTick,
        [&weapon, period](TimerEvent tick) {
            if (tick.count == 1) {
                weapon.accendi(kCandleLight, 1.5);
                return;
            }
            // The light can be missing, so it is tested before each flicker.
            if (tick.count % period != 0 || !weapon.luce) return;
            // Each dip lasts 80 to 200 ms and is repeated one to three times.
            transition(weapon.luce, {.alpha = 0,
                                     .time = Millis(randomInt(2, 5) * 40),
                                     .easing = Easing::continuousLoop,
                                     .iterations = randomInt(1, 3)});
        },
        kForever);
    weapon.onRaccogli = [&weapon, timer, glow] {
        // Both the timer and any flicker under way must stop first, or they would go on changing
        // the light while it shrinks.
        util::stopTimer(timer);
        if (const Ref<Light> light = weapon.luce) {
            transitions::cancel(light);
            transition(light, {.scale = 0.01, .time = 250ms}, [light] { light->isVisible = false; });
        }
        transition(glow, {.scale = 0.01, .time = 150ms}, [glow] { glow->isVisible = false; });
    };
}

/// One beat of the radio: its casing swells and settles, and most beats send up a note.
Task pump(Weapon& weapon) {
    Shape* casing = weapon.immagine->strato1();
    int beat = 0;
    while (weapon.exists() && !weapon.isRotto && !weapon.isSpento) {
        // Beats are counted only once the level is ready. Nine in ten send up a note; the tenth,
        // twentieth and so on are silent.
        if (level().isReady && ++beat % kNoteEvery != 0)
            animations::floatingNote(weapon.immagine->parent(), weapon.immagine->position());
        // The two upper corners move 5 outwards and 2 up, while the lower ones stay put, so the
        // casing swells from its base.
        co_await transitionCorners(
            casing,
            {.x1 = -5, .y1 = -2, .x4 = 5, .y4 = -2, .time = 1000ms, .easing = Easing::continuousLoop});
    }
}

}  // namespace

// Returns the action to run when the appliance breaks. It holds the picture and not the weapon,
// and does nothing if the picture has gone by then.
Action creaElettrodomestico(Ref<Container> picture) {
    return [picture] {
        if (!isLive(picture)) return;
        // A container clips what it holds, so it is enlarged to leave room for the burst. A
        // picture of 60 by 50 becomes 100 by 130, while one wider than 100 keeps its width.
        picture->setSize(std::max(kBurstRoomW, picture->width()), picture->height() + kBurstRoomH);
        // The old contents move down by 40, half of the added height. This comes before the
        // effects are made, as they would be shifted too and are placed at the lowered spot
        // themselves.
        for (Node* child : picture->children()) child->translate(0, kBurstDrop);
        for (const char* name : {"fumo", "esplosione", "scintille"}) {
            const Ref<Effect> burst = createEffect(picture, name);
            burst->setPosition(0, kBurstDrop + (std::string_view(name) == "scintille" ? kSparksDrop : 0));
            burst->playEffect();
        }
    };
}

// The makers below call this first, so that a later step can still replace onRotto. The candles
// and the brand do without it.
void creaElettrodomestico(Weapon& weapon) {
    weapon.isElettrodomestico = true;
    weapon.onRotto = creaElettrodomestico(weapon.immagine);
}

void creaTv(Weapon& weapon) {
    creaElettrodomestico(weapon);
    weapon.suono = "tvBg";
    weapon.play("accesa");
    weapon.immagine->setFillColorGrp(agedTint());
    // installScreen() may call this from its timer when the set is seen from behind, so it is
    // assigned before that.
    weapon.spegniApparecchio = [&weapon] {
        weapon.suono.clear();
        weapon.spento = true;
    };
    const WeaponKind& kind = weapon.defTipo;
    // The screen is 10 smaller than the kind each way: a kind of 50 by 40 gets one of 40 by 30.
    installScreen(weapon, {kind.w - 10, kind.h - 10}, kind.ySchermo, true);
}

void creaPc(Weapon& weapon) {
    creaElettrodomestico(weapon);
    weapon.immagine->setFillColorGrp(agedTint());
    weapon.spegniApparecchio = [&weapon] { weapon.spento = true; };
    installScreen(weapon, {22, 14}, 5, false);
}

void creaLampada(Weapon& weapon) {
    creaElettrodomestico(weapon);
    const Vec2 at = weapon.posLuce;
    const Ref<Picture> glow = createNewImage(kSoftDot, at.x, at.y, weapon.immagine);
    glow->setScale(0.22, 0.25);
    glow->alpha = 0.85;
    glow->setFillColor(kCandleLight);
    // Additive blending makes the dot brighten the lamp and not cover it.
    glow->blendMode = BlendMode::add;
    flickerNowAndThen(weapon, glow);
}

void creaLampadaOspedale(Weapon& weapon) {
    // Must be set before creaLampada(), which reads posLuce to place the glow.
    weapon.posLuce = weapon.shiftLuceImmagine = {-20, -45};
    creaLampada(weapon);
    weapon.onAfterUsed = [&weapon] {
        weapon.noOmbra = true;
        // Once broken it lies flat: it joins the shadows' group and is left out of the depth
        // sorting.
        if (weapon.isRotto) {
            level().gruppoOmbre->insert(weapon.immagine);
            weapon.skipZsorting = true;
        }
    };
}

void creaTostapane(Weapon& weapon) {
    creaElettrodomestico(weapon);
    weapon.immagine->setFillColorGrp(agedTint());
}

void creaRadio(Weapon& weapon) {
    creaElettrodomestico(weapon);
    weapon.suono = "radio";
    // Switched off, it falls silent as well as still.
    weapon.spegniApparecchio = [&weapon] {
        // pump() finds this at its next look, so the beat under way is finished first.
        weapon.isSpento = true;
        weapon.suono.clear();
    };
    pump(weapon);
}

void creaCandelabro(Weapon& weapon) {
    weapon.play("stayOn");
    util::makeTimer(kSwitchOnDelay, [&weapon] {
        // A candle picked up within the first 100 ms has `spento` set by then and is not lit.
        if (weapon.exists() && !weapon.spento) weapon.accendi(kCandleLight, 1.5);
    });
    weapon.onRaccogli = [&weapon] {
        weapon.spento = true;
        weapon.play("stay");
        // The light is hidden but kept, so weapon.luce still points to it.
        if (weapon.luce) weapon.luce->isVisible = false;
    };
}

void creaFuoco(Weapon& weapon) {
    weapon.isTizzone = weapon.indistruttibile = weapon.noOmbra = true;
    util::makeTimer(kSwitchOnDelay, [&weapon] {
        if (weapon.exists()) weapon.accendi(kBrandLight, 2);
    });
    // The brand is indistruttibile, so the breaking sequence is only for show and hands over to
    // "stay" when it ends.
    weapon.onAfterUsed = [&weapon] { weapon.play("rotto", [&weapon] { weapon.play("stay"); }); };
}

}  // namespace mirefall::armi
