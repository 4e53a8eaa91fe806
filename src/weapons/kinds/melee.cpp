// Weapons that work while they are carried: blades and the chainsaw strike by themselves at a zombie just
// ahead, wearing down an edge that comes back slowly, and the extinguisher puts out fires around the hero.
#include <cmath>

#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/time/clock.h"
#include "platform/time/transition.h"
#include "weapons/kinds/kinds.h"
#include "weapons/weapon.h"
#include "world/services.h"

namespace mirefall::armi {
namespace {

constexpr Millis kStrikeTick = 10ms;
// Counted in ticks of 10 ms: a round lasts 1.02 s and refills the bar once, by 0.2, so a carried
// weapon needs five rounds, about 5 s, to earn back one strike.
constexpr int kRefillAtTick = 100, kTicksPerRound = 102, kCoolDownTicks = 10;
constexpr double kRefill = 0.2, kReach = 50, kBarHeight = 100, kBarHalfWidth = 25;
constexpr int kMeleeHint = 117002, kExtinguisherHint = 117005;

/// The spin at the hero that shows a strike; made at the first one.
struct SpinAttack {
    Ref<SmartSprite> sprite;
    Ref<Effect> burst;
};

void dajje() {
    Hero& ch = hero();
    SpinAttack& spin = level().state<SpinAttack>();
    // Sprite and burst are made together, so testing the sprite covers both. Later strikes in the
    // level move the same pair to the hero and replay it.
    if (!isLive(spin.sprite)) {
        spin.sprite = newSmartSprite("attaccoRotante.png", "stay", level().mainFrame, ch.x(), ch.y());
        ch.dipendenze.push_back({.node = spin.sprite, .cicciaSu = true, .segui = Vec2{}});
        spin.burst = createEffect(level().mainFrame, "acido",
                                  {{"duration", 0.2},
                                   {"particleLifespan", 0.2},
                                   {"particleLifespanVariance", 0},
                                   {"radialAcceleration", 10},
                                   {"speed", 500},
                                   {"startColorRed", 1},
                                   {"startColorGreen", 0.25},
                                   {"startColorBlue", 0},
                                   {"finishColorRed", 1}});
        spin.burst->stopEffect();
    }
    spin.burst->setPosition(ch.x(), ch.y() - 50);
    spin.burst->playEffect();
    spin.sprite->xScale = ch.node()->xScale;
    spin.sprite->setPosition(ch.position());
    spin.sprite->setSequence("stay");
    spin.sprite->play("go", [sprite = spin.sprite] { sprite->play("stay"); });
}

/// The edge of a blade or a chainsaw: a bar that each strike lowers and that fills again slowly.
struct Edge {
    // Strikes left, as a fraction: a strike takes 1, a refill gives 0.2, and it never rises above
    // the kind's durata.
    double curV = 0;
    // Place in the refill round, 0 to 101. A strike sets it back to 0, so refilling waits for a
    // full second without blows.
    int ticks = 0;
    std::optional<double> resettaCoolDownTra;  ///< Seconds on the clock when it last landed.
    Timer refill, strikes;
};

double clockSeconds() {
    return std::chrono::duration<double>(now()).count();
}

// Takes one strike off the edge and breaks the weapon when less than a whole strike is left. The
// usaCatana handlers call it last, after the blow has landed and the swing has begun.
void barraGiu(Weapon& weapon, Edge& edge) {
    edge.curV -= 1;
    weapon.barra->aggiorna(edge.curV);
    edge.ticks = 0;
    ++level().armiUsate[weapon.tipo];
    // A remainder does not buy another strike: from 2.2 the edge falls to 1.2 and holds, and the
    // next strike leaves 0.2 and breaks it.
    if (edge.curV >= 1) return;

    Hero& ch = hero();
    if (ch.arma == &weapon) ch.arma = nullptr;
    ch.isUp = false;
    weapon.isRotto = true;
    weapon.rompi();
    util::stopTimer(edge.refill);
    util::stopTimer(edge.strikes);
    // The final blow has already started its swing on this picture, so the transition has to be
    // stopped here.
    transitions::cancel(weapon.immagine);
    // Removing the group also ends the bar's life, which the refill timer tests before it touches
    // the bar.
    weapon.barra->parent()->remove();
    if (weapon.isMotosega) soundMng::effetto("motosega2").forceFree();
}

// Builds the wear shared by blade and chainsaw: the bar, the timer that refills it in the hero's
// hands, and the handlers that account for time on the floor. The caller adds usaCatana and starts
// the strikes. The edge is shared because timers and handlers outlive this call.
std::shared_ptr<Edge> creaCoolDown(Weapon& weapon) {
    const auto edge = std::make_shared<Edge>();
    const double durata = weapon.defTipo.durata;
    edge->curV = durata;

    const Ref<LifeBar> bar = createLifeBar(level().mainFrame, -kBarHalfWidth, 0, 0, {1, 1, 0}, 1.5, durata);
    bar->setScale(0.5);
    bar->bg->setScale(0.5);
    bar->tempoAnimazione = 50ms;
    bar->setGreen(true);
    Node* barGroup = bar->parent();
    barGroup->setPosition(weapon.x() - 20 + kBarHalfWidth, weapon.y() - 20);
    barGroup->isVisible = false;
    weapon.barra = bar;

    edge->refill = util::makeTimer(
        kStrikeTick,
        [&weapon, edge, durata](TimerEvent tick) {
            const Ref<LifeBar>& shown = weapon.barra;
            if (!isLive(shown)) return tick.source.cancel();
            Node* group = shown->parent();
            const int count = edge->ticks;
            edge->ticks = (count + 1) % kTicksPerRound;
            // On the floor the round keeps counting but nothing is refilled here; onRaccogli adds
            // that time in one go.
            if (!weapon.isCarried()) {
                group->isVisible = false;
                return;
            }
            const Hero& ch = hero();
            group->isVisible = true;
            group->setPosition(ch.x(), ch.y() - kBarHeight);
            group->toFront();
            // The count from before the increment is compared, so after a strike the refill comes
            // on the 101st tick.
            if (count != kRefillAtTick) return;
            if (edge->curV < durata) {
                edge->curV = std::min(durata, edge->curV + kRefill);
                shown->aggiorna(edge->curV);
                shown->setGreen(false);
            } else {
                shown->setGreen(true);
            }
        },
        kForever);

    weapon.onRaccogli = [&weapon, edge, durata] {
        // In survival the test stops before the exchange, so the setting is left alone and the
        // hint can still appear in another mode. Elsewhere it shows once and the setting is saved.
        if (!level().isSopravvivenza && !std::exchange(gameProgress::settings().armaMischia, true)) {
            gameProgress::saveSettings();
            // The short timer lets this pick-up finish, with edge and engine brought up to date,
            // before the dialogue is asked for.
            util::makeTimer(1ms, [] { generaDialogo(kMeleeHint); });
        }
        // Taking the time out of the edge credits each stay on the floor once. Only whole seconds
        // count: landed at 10.0 and picked up at 17.9 gives 7 times 0.2, or 1.4, up to durata. On
        // the first pick-up there is no time and nothing changes.
        if (const auto landedAt = std::exchange(edge->resettaCoolDownTra, std::nullopt)) {
            edge->curV = std::min(durata, edge->curV + std::floor(clockSeconds() - *landedAt) * kRefill);
            weapon.barra->aggiorna(edge->curV);
        }
        if (weapon.isMotosega) {
            SoundEffect& engine = soundMng::effetto("motosega2");
            if (!engine.isPlaying()) engine.play(1, kForever);
        }
    };
    weapon.onAfterUsed = [&weapon, edge] {
        edge->resettaCoolDownTra = clockSeconds();
        if (weapon.isMotosega) soundMng::effetto("motosega2").forceFree();
    };
    return edge;
}

/// The first zombie that stands within reach ahead of the hero, where he can get at it.
Enemy* zombieAhead(bool skipsStunned) {
    Hero& ch = hero();
    const std::vector<Enemy*>& zombies = level().zombies;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        Enemy& z = *zombies[i];
        if (!z.exists() || z.isNascosto || !z.node()->isVisible || z.immortale || z.morto) continue;
        if (skipsStunned && z.isKnockedDown) continue;
        if (!isWithin(z.position(), ch.position(), kReach, kReach) || !ch.isFaceing(z)) continue;
        if (!isAccessibile(ch, z, Rays::one)) continue;
        return &z;
    }
    return nullptr;
}

void bleed(Entity& target) {
    if (Figure* figure = target.asFigure(); figure && isLive(figure->blood)) figure->blood->playEffect();
}

// Checks every 10 ms whether the carried weapon has someone to hit. With hasCoolDown it rests ten
// ticks after each attempt and passes over zombies that are knocked down; without it, only the
// handler's own agitando flag spaces the blows.
void startStrikes(Weapon& weapon, Edge& edge, bool hasCoolDown) {
    auto coolDown = std::make_shared<int>(0);
    edge.strikes = util::makeTimer(
        kStrikeTick,
        [&weapon, coolDown, hasCoolDown] {
            if (*coolDown > 0) return void(--*coolDown);
            if (!weapon.isCarried()) return;
            Enemy* zombie = zombieAhead(hasCoolDown);
            if (!zombie) return;
            if (hasCoolDown) *coolDown = kCoolDownTicks;
            // The false marks an ordinary strike, which wears the edge.
            weapon.usaCatana(*zombie, false);
        },
        kForever);
}

}  // namespace

void creaKatana(Weapon& weapon) {
    weapon.indistruttibile = weapon.isCatana = true;
    const std::shared_ptr<Edge> edge = creaCoolDown(weapon);
    auto agitando = std::make_shared<bool>(false);
    weapon.usaCatana = [&weapon, edge, agitando](Entity& target, bool aFreddo) {
        // A swing in progress swallows further strikes, so they neither hurt nor wear the edge. A
        // target with an empty colpisci is left alone too.
        if (*agitando || !target.colpisci) return;
        *agitando = true;
        target.colpisci({.forza = 1, .weapon = &weapon});
        dajje();
        bleed(target);
        soundMng::effetto(weapon.defTipo.suono).playSingle(0.5);
        weapon.immagine->rotation = 0;
        // Two full turns, clockwise or counter-clockwise with the sign of the hero's xScale. The
        // flag is released only at the end, 250 ms later.
        transition(weapon.immagine, {.rotation = 720.0 * hero().node()->xScale, .time = 250ms},
                   [&weapon, agitando] {
                       weapon.immagine->rotation = 0;
                       *agitando = false;
                   });
        // A strike made with aFreddo true does its damage for free.
        if (!aFreddo) barraGiu(weapon, *edge);
    };
    startStrikes(weapon, *edge, true);
}

void creaMotosega(Weapon& weapon) {
    weapon.indistruttibile = weapon.isCatana = weapon.isMotosega = true;
    const std::shared_ptr<Edge> edge = creaCoolDown(weapon);
    auto agitando = std::make_shared<bool>(false);
    // Unlike the blade's handler, this one ignores the second argument: every strike that gets
    // through wears the edge.
    weapon.usaCatana = [&weapon, edge, agitando](Entity& target, bool) {
        if (*agitando || !target.colpisci) return;
        *agitando = true;
        target.colpisci({.forza = 1, .weapon = &weapon});
        dajje();
        bleed(target);
        soundMng::effetto("motosega").playSingle(0.5);
        // A jab, then three bites to and fro.
        const Ref<SmartSprite> blade = weapon.immagine;
        const double bite = 180.0 * hero().node()->xScale;
        blade->rotation = 0;
        // The three steps are nested so that each starts when the one before has ended. Only the
        // last clears agitando, so the whole sequence counts as a single strike.
        transition(blade, {.rotation = -20, .time = 50ms}, [blade, bite, agitando] {
            transition(blade, {.rotation = 0, .time = 100ms}, [blade, bite, agitando] {
                transition(
                    blade,
                    {.rotation = bite, .time = 150ms, .easing = Easing::continuousLoop, .iterations = 3},
                    [blade, agitando] {
                        blade->rotation = 0;
                        *agitando = false;
                    });
            });
        });
        barraGiu(weapon, *edge);
    };
    // No cool-down: the next strike can come on the first tick after the bites end, and it may hit
    // a zombie that is knocked down.
    startStrikes(weapon, *edge, false);
}

void creaEstintore(Weapon& weapon) {
    weapon.isEstintore = weapon.ignifugo = weapon.indistruttibile = true;
    const Ref<Effect> spray = createEffect(level().mainFrame, "estintore");
    spray->stopEffect();
    // Shared by pick-up and landing, with one effect that is moved to the nozzle each time.
    weapon.spray = [&weapon, spray] {
        if (!weapon.exists()) return;
        spray->playEffect();
        playSoundCh(weapon.defTipo.suono, weapon, {.volume = 0.5, .nonRiavviare = true});
        const SmartSprite& picture = *weapon.immagine;
        // The nozzle lies behind the picture's middle when carried and lower down when not. The
        // offset flips with the picture: with xScale 1 it is 20 to the left, with -1 it is 20 to
        // the right.
        const Vec2 nozzle =
            weapon.isCarried() ? Vec2{-20 * picture.xScale, 0} : Vec2{-7 * picture.xScale, 20};
        spray->setPosition(picture.position() + nozzle);
        spray->toFront();
    };
    weapon.onRaccogli = [&weapon] {
        // The exchange returns the old setting, so the hint shows on the first pick-up only.
        if (!std::exchange(gameProgress::settings().estintore, true)) {
            gameProgress::saveSettings();
            generaDialogo(kExtinguisherHint);
        }
        // A hero who is on fire is put out by the pick-up itself, with no need to use the weapon.
        if (Hero& ch = hero(); ch.aFuoco) {
            weapon.spray();
            ch.spegni();
        }
    };
    weapon.onAfterUsed = [&weapon] {
        weapon.spray();
        weapon.play("stayUp");
    };
}

}  // namespace mirefall::armi
