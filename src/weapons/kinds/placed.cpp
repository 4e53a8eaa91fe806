// What works where it is put: a trap that drops a crate on a zombie, a bell that calls them all, and a
// turret that pelts those around it.
#include <cmath>

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "ui/text/label.h"
#include "weapons/kinds/kinds.h"
#include "weapons/weapon.h"
#include "world/services.h"

namespace mirefall::armi {
namespace {

constexpr double kTrapWatch = 300, kTrapReach = 50, kCrateDrop = 400, kCrateRest = 10, kCrateTurn = 25;
constexpr double kBellWakes = 500, kTurretRange = 300, kPelletDamage = 0.4;
constexpr Millis kTrapTick = 1000ms, kBellTick = 1000ms, kTurretTick = 3000ms;
constexpr Color kTurretLight{0.85, 1, 0.5}, kPellet{0.8, 0.7, 0};

bool canSpring(const Enemy& zombie, Vec2 trap) {
    return zombie.exists() && !zombie.isNascosto && zombie.node()->isVisible && !zombie.morto &&
           isWithin(zombie.position(), trap, kTrapReach, kTrapReach);
}

/// The crate has come down: it stays there as an obstacle, and what stood under it is crushed.
void crateLanded(Weapon& weapon, const Ref<Picture>& crate, const Ref<SmartSprite>& trap) {
    crate->rotation = 0;
    Entity& box = level().make(crate.get());
    box.id = "trappola";
    box.isBloccante = true;
    // The crate is anchored at its bottom edge, so this box covers the lowest 20 units of it, from
    // -20 to 0, over its full width.
    box.piedi = BodyBox{.x = 0, .y = -10, .halfWidth = crate->width() / 2, .halfHeight = 10};
    creaOggetto(box);
    box.isRotto = true;
    level().oggetti.push_back(&box);
    soundMng::effetto("trappola2").play(1);
    ++level().armiUsate[weapon.tipo];
    ondaDurto(weapon, {.uccidi = true, .raggio = kTrapReach});

    const Ref<Effect> dust =
        createEffect(level().mainFrame, "fumo",
                     {{"radialAcceleration", 30}, {"particleLifespan", 3}, {"maxParticles", 100}});
    dust->setPosition(trap->position());
    // New smoke stops after half a second; what is already in the air gets two seconds more before
    // the effect and the trap's sprite are removed.
    util::makeTimer(500ms, [dust] { dust->stopEffect(); });
    util::makeTimer(2500ms, [dust, trap] {
        dust->remove();
        trap->remove();
    });
}

// Drops the crate onto the trap; the damage and the obstacle come only when the fall ends, in
// crateLanded. With the trap at y 500 the crate's bottom edge starts at 100 and stops at 490.
void spring(Weapon& weapon, const Ref<SmartSprite>& trap) {
    const Vec2 at = trap->position();
    const Ref<Picture> crate =
        createNewImage("lib/img/scenes/arredi/casse2.png", at.x, at.y - kCrateDrop, level().mainFrame);
    crate->rotation = kCrateTurn;
    crate->anchorY = 1;
    soundMng::effetto("lancia3").play(1);
    transition(crate, {.y = at.y - kCrateRest, .time = 500ms},
               [&weapon, crate, trap] { crateLanded(weapon, crate, trap); });
}

// Floats a label up from the bell and removes it when the rise is over. After the co_await only
// ding is used, which the coroutine holds itself, so the weapon need not outlast the label.
Task ring(Weapon& weapon) {
    const SmartSprite& picture = *weapon.immagine;
    const Ref<OutlinedText> ding =
        createOutlinedText(picture.parent(), "*Ding Don*", picture.x(), picture.y() - 20, 8);
    // The group stays at its parent's origin: the label itself moves.
    Label* label = ding->testo;
    label->anchorY = 0.5;
    ding->setFillColor(kWhite);
    label->rotation = -0.1;
    transition(label, {.rotation = 0.1, .time = 100ms, .easing = Easing::continuousLoop, .iterations = 5});
    co_await transition(label, {.y = label->y() - 30, .alpha = 0.1, .time = 1000ms});
    ding->remove();
}

// Fires one pellet at where the zombie stands now. The hit is tied to the end of the flight and
// not to a collision, so a zombie that walks on is still struck.
void shoot(const Weapon& turret, Enemy& zombie, const Ref<Effect>& sparks) {
    const Vec2 from{turret.x(), turret.immagine->y() - 30};
    sparks->setPosition(from);
    sparks->playEffect();
    const Ref<Picture> pellet =
        createNewImage("lib/img/oggetti/sassi.png", from.x, from.y, level().mainFrame);
    pellet->setFillColor(kPellet);
    const Vec2 gap = zombie.position() - turret.position();
    // One millisecond per unit of horizontal plus vertical distance: a gap of 120 and -80 takes
    // 200 ms. The turret fires only below 300, so no flight lasts longer than that.
    const Millis flight(static_cast<int>(std::abs(gap.x) + std::abs(gap.y)));
    transition(pellet, {.x = zombie.x(), .y = zombie.y() - 50, .scale = 2, .rotation = 3600, .time = flight},
               [pellet, &zombie] {
                   pellet->remove();
                   // The zombie is tested again on arrival, since it may have gone while the
                   // pellet was in the air.
                   if (zombie.exists() && zombie.colpisci) zombie.colpisci({.forza = kPelletDamage});
               });
}

}  // namespace

void creaTrappola(Weapon& weapon) {
    weapon.noOmbra = true;
    // Breaking the trap lays it as well. The handler is looked up when this runs, so it may be
    // assigned further down.
    weapon.onRotto = [&weapon] { weapon.onAfterUsed(); };
    auto laid = std::make_shared<bool>(false);
    weapon.onAfterUsed = [&weapon, laid] {
        // The flag is set before rompi is called below, so if breaking leads back here through
        // onRotto, the second call ends at once and no second trap is laid.
        if (std::exchange(*laid, true)) return;
        weapon.immagine->isVisible = false;
        weapon.isRotto = true;
        weapon.rompi();
        const Ref<SmartSprite> trap =
            newSmartSprite("trappola.png", "stay", level().gruppoOmbre, weapon.x(), weapon.y());
        // From here on the trap is a sprite of its own on the floor, watched once a second; the
        // weapon's picture is already hidden.
        util::makeTimer(
            kTrapTick,
            [&weapon, trap](TimerEvent tick) {
                const Vec2 at = trap->position();
                const Vec2 gap = hero().position() - at;
                // The hero must be within 300 on both axes for the trap to work. Farther away the
                // round is skipped, but the timer goes on.
                if (std::abs(gap.x) > kTrapWatch || std::abs(gap.y) > kTrapWatch) return;
                const std::vector<Enemy*>& zombies = level().zombies;
                for (std::size_t i = 0; i < zombies.size(); ++i) {
                    if (!canSpring(*zombies[i], at)) continue;
                    // Cancelled before the crate falls, so the trap springs once, for the first
                    // zombie found, even though the fall outlasts this call.
                    tick.source.cancel();
                    return spring(weapon, trap);
                }
            },
            kForever);
    };
}

void creaCampanella(Weapon& weapon) {
    // Lit a moment later, once the constructor has returned, and only if the weapon still exists
    // by then.
    util::makeTimer(1ms, [&weapon] {
        if (weapon.exists()) weapon.accendi(kWhite, 1);
    });
    weapon.attraePt = true;
    Level& scene = level();
    scene.attraenti.push_back(&weapon);
    // A bell that the level is built with rings for the zombies that come for it, not for those that happen
    // to stand near where the hero starts.
    if (scene.isReady && scene.ch) {
        const std::vector<Enemy*>& zombies = scene.zombies;
        for (std::size_t i = 0; i < zombies.size(); ++i) {
            Enemy& zombie = *zombies[i];
            if (!zombie.exists() || zombie.isNascosto || !zombie.node()->isVisible || zombie.morto ||
                zombie.isBoss || zombie.distratto)
                continue;
            if (!isWithin(zombie.position(), scene.ch->position(), kBellWakes, kBellWakes)) continue;
            // Those near the hero are woken and halted; bosses and zombies already distracted were
            // passed over above.
            zombie.isAttivo = true;
            zombie.isCamminando = false;
        }
    }
    util::makeTimer(
        kBellTick,
        [&weapon] {
            // A broken or removed bell falls silent, though its timer keeps ticking.
            if (weapon.isRotto || !weapon.exists()) return;
            weapon.suono = "campanella";
            ring(weapon);
        },
        kForever);
}

void creaTorretta(Weapon& weapon) {
    weapon.indistruttibile = true;
    const Ref<Effect> sparks = createEffect(level().mainFrame, "esplosione");
    sparks->stopEffect();
    util::makeTimer(1ms, [&weapon] {
        if (weapon.exists()) weapon.accendi(kTurretLight, 0.5);
    });
    // Every three seconds each zombie in range gets a pellet of its own, since the loop does not
    // stop at the first. Those being hit, knocked down, dead or hidden are passed over.
    util::makeTimer(
        kTurretTick,
        [&weapon, sparks] {
            if (!weapon.exists()) return;
            const std::vector<Enemy*>& zombies = level().zombies;
            for (std::size_t i = 0; i < zombies.size(); ++i) {
                Enemy& zombie = *zombies[i];
                if (!zombie.exists() || zombie.colpendo || zombie.isKnockedDown || zombie.morto ||
                    zombie.isNascosto)
                    continue;
                const Vec2 gap = zombie.position() - weapon.position();
                // Range is the sum of both distances, so it forms a diamond: a gap of 200 and 90
                // is in range, 200 and 100 is just out.
                if (std::abs(gap.x) + std::abs(gap.y) >= kTurretRange) continue;
                if (!isAccessibile(weapon, zombie, Rays::one)) continue;
                shoot(weapon, zombie, sparks);
            }
        },
        kForever);
}

}  // namespace mirefall::armi
