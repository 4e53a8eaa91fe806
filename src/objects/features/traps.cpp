// The blade trap that level scripts spring, and the floor trapdoor that springs under whoever stands on it.
#include <algorithm>

#include "base/util/state.h"
#include "base/util/timers.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "objects/features/features.h"
#include "world/level.h"

namespace mirefall::features {
namespace {

constexpr double kTrapBlow = 100, kTrapdoorBlow = 10;
constexpr Millis kWatchEvery = 100ms, kCharging = 1s, kOpenFor = 3s;

bool isCreature(Entity& other) {
    return other.vita.has_value() && !other.asArma();
}

/// A zombie takes a blow; the hero is bitten.
void hurt(Entity& creature, double blow) {
    if (creature.isPersonaggioPrincipale)
        creature.colpito(nullptr);
    else
        creature.colpisci({.forza = blow});
}

// The trap is harmless before it is sprung and again once it has stopped. In between, `isSliding_`
// lets the contact handler hurt creatures whose contact begins during the slide.
class BladeTrap {
public:
    explicit BladeTrap(Ostacolo& trap) : trap_(trap) {
        trap.defineMethod("scatta",
                          [this](const ScriptArgs& args) { spring(args.number(0), args.number(1)); });
        trap.onContact([this](Entity& other, ContactPhase phase) {
            if (isSliding_ && phase == ContactPhase::began && isCreature(other)) hurt(other, kTrapBlow);
        });
    }

private:
    // It slides once and stays where it ends.
    void spring(double by, double ms) {
        // This is never reset, so later calls from a script do nothing.
        if (std::exchange(isSprung_, true)) return;
        isSliding_ = true;
        const Millis time(static_cast<long>(ms));
        transition(trap_.node(), {.x = trap_.x() + by, .time = time});
        // A time of zero or less still gives a slide of one millisecond, and the flag is cleared
        // by the timer in every case.
        util::makeTimer(std::max(time, Millis(1)), [this] { isSliding_ = false; });
    }

    Ostacolo& trap_;
    bool isSprung_ = false, isSliding_ = false;
};

// It is drawn as two sprites, a base on the floor layer and the object itself, which play the same
// animations. Contacts keep `standing_` up to date, `watch` looks at it ten times a second, and
// `spring` runs one round of charging, opening and closing, after which it can go off again.
class Trapdoor {
public:
    explicit Trapdoor(Ostacolo& trapdoor) : trapdoor_(trapdoor) {
        trapdoor.isPiatto = trapdoor.calpestabile = true;
        trapdoor.attraversabile = trapdoor.attraversabileSoloOgg = true;
        base_ = newSmartSprite("trabocchetto.png", "chiuso", level().gruppoPavimentoImpermeabile,
                               trapdoor.x(), trapdoor.y());
        base_->anchorY = 1;
        // As a sensor it can be walked over and still reports its contacts, which `standing_`
        // depends on.
        util::makeTimer(kWatchEvery, [this] {
            trapdoor_.body().setSensor(true);
            trapdoor_.ombraInPausa = true;
            base_->setPosition(trapdoor_.position());
        });
        trapdoor.onContact([this](Entity& other, ContactPhase phase) { count(other, phase); });
        util::makeTimer(
            kWatchEvery, [this] { watch(); }, kForever);
        // A script springs it without the conditions in `watch`, even with nobody on it.
        trapdoor.defineAction("scatta", [this] { spring(); });
    }

private:
    // What leaves is taken out without asking whether it is a creature, so nothing stays listed
    // because its state has changed. What arrives is listed once, and small creatures are not
    // counted.
    void count(Entity& other, ContactPhase phase) {
        const auto found = std::ranges::find(standing_, &other);
        if (phase == ContactPhase::ended) {
            if (found != standing_.end()) standing_.erase(found);
        } else if (isCreature(other) && !other.isPiccolo && found == standing_.end()) {
            standing_.push_back(&other);
        }
    }

    // It waits while the level is loading, paused or frozen and while the trapdoor is not near.
    // Volatile creatures do not set it off, but they are in the list and are hurt if something
    // else does.
    void watch() {
        if (!level().isReady || util::isPausedOrCongelato() || !trapdoor_.isOggettoVicino || isSprung_)
            return;
        // Only a walker's weight opens it.
        if (std::ranges::any_of(standing_, [](const Entity* each) { return !each->isVolatile; })) spring();
    }

    // The round runs: charging at 0, open at 1 s, closing at 3 s. `isSprung_` holds until the
    // closing animation has ended, so `watch` cannot start a second round during the first.
    Task spring() {
        if (std::exchange(isSprung_, true)) co_return;
        playBoth("precarico");
        triplettaSuoni("precaricoTrabocchetto", 2, 0.25);
        co_await util::makeTimer(kCharging);
        playBoth("apri");
        triplettaSuoni("trabocchetto", 2);
        bool isHeroCaught = false;
        // The loop runs over a copy, because a blow may end a contact and `count` would then erase
        // from `standing_` in the middle of it. Since the list is read after the charge, whoever
        // stepped off in that second gets away.
        for (Entity* creature : std::vector(standing_)) {
            if (creature->morto) continue;
            isHeroCaught |= creature->isPersonaggioPrincipale;
            hurt(*creature, kTrapdoorBlow);
        }
        // Open, it is a hole that blocks the way, unless the hero is down in it.
        if (!isHeroCaught) trapdoor_.body().setSensor(false);
        trapdoor_.ombraInPausa = false;
        // `kOpenFor` is counted from the start of the charge, so it stays open for two seconds.
        co_await util::makeTimer(kOpenFor - kCharging);
        trapdoor_.body().setSensor(true);
        trapdoor_.ombraInPausa = true;
        triplettaSuoni("trabocchetto", 2);
        // The two are played separately here, unlike in `playBoth`, because the object's animation
        // also carries the callback that arms the trap again.
        base_->play("chiudi");
        trapdoor_.play("chiudi", [this] {
            isSprung_ = false;
            playBoth("chiuso");
        });
    }

    void playBoth(std::string_view animation) {
        base_->play(animation);
        trapdoor_.play(animation);
    }

    Ostacolo& trapdoor_;
    Ref<SmartSprite> base_;
    std::vector<Entity*> standing_;  ///< The creatures on it now.
    bool isSprung_ = false;          ///< Until it has closed again.
};

}  // namespace

void makeTrap(Ostacolo& object) {
    if (object.def.flag("isTrap")) object.attach<BladeTrap>();
}

void makeTrapdoor(Ostacolo& object) {
    if (object.def.flag("trabocchetto")) object.attach<Trapdoor>();
}

}  // namespace mirefall::features
