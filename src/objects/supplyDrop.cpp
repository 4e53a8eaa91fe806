// The supply drop: at a steady beat something falls out of the sky onto a marked spot. Life when the hero
// is nearly dead, a weapon while the dead crowd in or none of its weapons is waiting, else a zombie.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "objects/horde.h"
#include "objects/kinds.h"
#include "objects/loot/loot.h"
#include "objects/ostacoli.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/arma.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {

// The checks run in order of urgency, and the choice is recorded before anything is made:
// limiteVita goes up for life and armaCreata is set for a weapon. A maker that fails must
// therefore take its mark back.
Supply SupplyRules::choose(double heroLife, int zombies, bool heroHasGun, bool ammoRoll) {
    if (heroLife < kLowLife && limiteVita < kMostLifePickups) {
        ++limiteVita;
        return Supply::life;
    }
    if (zombies > kCrowd || soloArmi || !armaCreata) {
        // Ammo leaves armaCreata as it was, so if no weapon was waiting, the next beat still finds
        // none.
        if (heroHasGun && ammoRoll) return Supply::ammo;
        armaCreata = true;
        return Supply::weapon;
    }
    return Supply::zombie;
}

namespace {

constexpr double kDropHeight = 400, kFollowSlack = 100;
constexpr Millis kFallTime = 1000ms, kSmokeTime = 100ms, kFlashTime = 500ms, kWeaponCheck = 10000ms;
constexpr Millis kGetUpDelay = 1000ms;
constexpr int kAmmoChances = 60, kBatChances = 20;
constexpr Vec2 kParked{-9999, -9999};

// One beat runs tick, announce, make and place; after the latenza_ wait and the fall, land ends
// it. The timers and handlers capture this object, so it has to outlive them.
class SupplyDrop {
public:
    explicit SupplyDrop(Ostacolo& spot) : spot_(spot) {
        const Record& entry = spot.def;
        rules_.soloArmi = entry.flag("soloArmi");
        seguiCh_ = entry.flag("seguiCh");
        // The entry gives seconds: 1.5 becomes 1500 ms.
        latenza_ = Millis(static_cast<long>(entry.number("latenza") * 1000));
        armi_ = entry.texts("armi");
        tipi_ = entry.texts("tipi");
        const double tempo = entry.number("tempo", 10);
        // Written back so that the entry holds the value in use even when it was the default 10.
        entry.set("tempo", tempo);

        // One effect serves every drop: it is made stopped, moved by place and played briefly by
        // land.
        smoke_ = createEffect(spot.node()->parent(), "fumo",
                              {{"radialAcceleration", 30}, {"particleLifespan", 3}, {"maxParticles", 100}});
        smoke_->stopEffect();
        util::makeTimer(100ms, [this] {
            light_ = lights::creaLuce({.color = {1, 1, 1}, .scale = 2});
            if (light_) light_->home = kParked;
        });
        util::makeTimer(
            Millis(static_cast<long>(tempo * 1000)), [this] { tick(); }, kForever);
        // The flag only holds back new beats; a drop already on its way still lands.
        spot.defineAction("ferma", [this] { fermo_ = true; });
        spot.defineAction("riprendi", [this] { fermo_ = false; });
        // From now on it gives only weapons, even while one of them waits.
        spot.defineAction("soloArmi", [this] { rules_.soloArmi = true; });
    }

private:
    void tick() {
        Hero& ch = hero();
        // A skipped beat is lost, not put off.
        if (fermo_ || ch.isNascosto) return;
        if (seguiCh_) {
            spot_.setPosition(ch.position());
            // precedente_ is the hero's place at the last beat let through, not at the last beat,
            // so small moves add up: 60 to the right is held back, and 60 more makes 120, beyond
            // the slack of 100. The spot itself follows the hero either way.
            if (isWithin(ch.position(), precedente_, kFollowSlack, kFollowSlack)) return;
            precedente_ = ch.position();
        }
        announce();
        if (Entity* drop = make()) place(*drop);
    }

    /// The shadow on the ground, which grows while the drop comes down.
    void announce() {
        Node* shadow = spot_.node();
        // The same node serves at every beat, so a transition still running from the last one must
        // go first, or two would drive one scale.
        transitions::cancel(shadow);
        shadow->isVisible = true;
        shadow->setScale(0.1);
        // Delay and time match those of the fall in place, so the shadow reaches full size as the
        // drop touches the ground.
        transition(shadow, {.scale = 1, .time = kFallTime, .delay = latenza_},
                   [shadow] { shadow->isVisible = false; });
    }

    Entity* make() {
        const Hero& ch = hero();
        const bool ammoRoll = oneIn(kAmmoChances);
        // A hero without a life value counts as 0, the lowest case.
        switch (rules_.choose(ch.vita.value_or(0), std::ssize(level().zombies), ch.fucile, ammoRoll)) {
            case Supply::life: return makeLife();
            case Supply::ammo: return ostacoli::creaRisorsa(spot_, ostacoli::Drop::ammo);
            case Supply::weapon: return makeWeapon();
            case Supply::zombie: return makeZombie();
        }
        return nullptr;
    }

    Entity* makeLife() {
        Ostacolo* food = ostacoli::creaRisorsa(spot_, ostacoli::Drop::food);
        if (!food) {
            // choose has already counted this pickup, so a failure gives the place back.
            --rules_.limiteVita;
            return nullptr;
        }
        // The capture copies the old handler before the assignment replaces it. Picking the food
        // up then frees one place under the limit.
        food->onRaccogli = [this, taken = food->onRaccogli] {
            taken();
            --rules_.limiteVita;
        };
        return food;
    }

    Entity* makeWeapon() {
        if (armi_.empty()) {
            // The exchange sets the flag as it reads it, so the message appears once for each
            // dispenser and not at every beat.
            if (!std::exchange(saidNoWeapons_, true))
                print(spot_.def.source(), ": a supply drop has no \"armi\" to drop");
            rules_.armaCreata = false;
            return nullptr;
        }
        // The entry takes offsets from the screen centre: a spot at x 700 with the centre at 480
        // gives 220.
        const Vec2 offset = spot_.position() - screen::center;
        const std::string tipo = oneIn(kBatChances) ? "mazza" : randomOf(armi_);
        Arma* weapon = level().creaArma({{"tipo", tipo}, {"x", offset.x}, {"y", offset.y}});
        if (!weapon) {
            rules_.armaCreata = false;
            return nullptr;
        }
        creaOggetto(*weapon);
        weapon->idx = 1;
        weapon->visual()->toBack();
        weapon->nonPronto = true;
        weapon->body().setSensor(true);
        // Once this weapon is taken, choose may send another.
        weapon->onRaccogli2 = [this, taken = weapon->onRaccogli2] {
            taken();
            rules_.armaCreata = false;
        };
        // Kept for place, which hands it on to land; until then nonPronto stays set.
        onPronto_ = [weapon] {
            weapon->nonPronto = false;
            weapon->body().setSensor(false);
            watchUntaken(*weapon);
        };
        return weapon;
    }

    /// A weapon that lies untouched for a while goes to pieces, and counts as taken.
    static void watchUntaken(Arma& weapon) {
        // The callback needs the handle of its own timer to cancel it, and that exists only after
        // makeTimer returns; the shared pointer is filled in then.
        auto check = std::make_shared<Timer>();
        *check = util::makeTimer(
            kWeaponCheck,
            [&weapon, check] {
                if (!weapon.exists()) return check->cancel();
                // In hand or in use: the timer goes on and looks again 10 seconds later.
                if (hero().arma == &weapon || weapon.isUsing) return;
                check->cancel();
                // The second handler is the wrapper from makeWeapon, which clears armaCreata and
                // so lets a new weapon be chosen.
                if (weapon.maiRaccolto) {
                    weapon.onRaccogli();
                    weapon.onRaccogli2();
                }
                if (weapon.isRotto) return;
                weapon.isRotto = true;
                weapon.invoke("resetta");
                weapon.rompi();
            },
            kForever);
    }

    Entity* makeZombie() {
        const Vec2 offset = spot_.position() - screen::center;
        const Record entry{{"x", offset.x}, {"y", offset.y}, {"creaBody", true}, {"ignorabile", true}};
        if (!tipi_.empty())
            entry.set("tipo", randomOf(tipi_));
        else
            entry.set("classe", ostacoli::randomZombieClass(spot_.def));
        const std::vector<Enemy*> made = level().creaZombie({entry});
        if (made.empty() || !made.front()) return nullptr;
        Enemy* zombie = made.front();
        zombie->distratto = true;
        if (zombie->isUmano) zombie->play("sdraiato");
        // Zombies without isUmano start at landing. The others lie for kGetUpDelay more and become
        // active only when "alzati" has ended.
        onPronto_ = [zombie] {
            if (!zombie->isUmano) {
                zombie->attiva();
                zombie->distratto = false;
                return;
            }
            util::makeTimer(kGetUpDelay, [zombie] {
                // It may have died or gone during the delay.
                if (zombie->morto || !zombie->exists()) return;
                zombie->play("alzati", [zombie] {
                    zombie->play("stay");
                    zombie->attiva();
                    zombie->distratto = false;
                });
            });
        };
        return zombie;
    }

    void place(Entity& drop) {
        // A copy, since with seguiCh_ a later beat can move the spot while this drop is still in
        // the air.
        const Vec2 landing = spot_.position();
        // y grows downwards: a landing at y 500 starts from y 100.
        const Vec2 above = landing - Vec2{0, kDropHeight};
        drop.setPosition(above);
        // Some entities draw with a node of their own, which has to be moved and let fall
        // alongside the main one.
        if (drop.visual() != drop.node()) drop.visual()->setPosition(above);
        drop.body().setSensor(true);
        drop.ombraInPausa = true;
        drop.node()->toFront();
        drop.visual()->toFront();
        drop.visual()->isVisible = false;
        smoke_->setPosition(landing);

        // The exchange empties onPronto_, so food or ammo, which set none, cannot inherit the
        // action of an earlier weapon or zombie, and the next beat cannot overwrite this one.
        util::makeTimer(latenza_, [this, &drop, landing, onPronto = std::exchange(onPronto_, {})] {
            if (!drop.exists()) return;
            drop.visual()->isVisible = true;
            drop.skipZsorting = drop.isOggettoVicino = true;
            if (drop.sleepsWhileFar) level().wakeFrameEntries();
            drop.prossimoAggiornamento = 0;
            drop.node()->toFront();
            drop.visual()->toFront();
            drop.body().setSensor(false);
            // The end callback hangs on the main node alone, so land runs once even when two nodes
            // fall.
            if (drop.visual() != drop.node()) transition(drop.visual(), {.y = landing.y, .time = kFallTime});
            transition(drop.node(), {.y = landing.y, .time = kFallTime},
                       [this, &drop, landing, onPronto] { land(drop, landing, onPronto); });
        });
    }

    void land(Entity& drop, Vec2 landing, const Action& onPronto) {
        drop.skipZsorting = drop.ombraInPausa = false;
        // Empty for food and ammo.
        if (onPronto) onPronto();
        soundMng::effetto("droppato").play();
        smoke_->playEffect();
        util::makeTimer(kSmokeTime, [smoke = smoke_] { smoke->stopEffect(); });
        // Null until the delayed timer of the constructor has made it, or if making it failed.
        if (!light_) return;
        light_->home = landing;
        light_->alpha = 0;
        transition(light_, {.alpha = 1, .time = kFlashTime, .easing = Easing::continuousLoop});
    }

    Ostacolo& spot_;
    SupplyRules rules_;
    bool seguiCh_ = false, fermo_ = false, saidNoWeapons_ = false;
    Millis latenza_{};
    std::vector<std::string> armi_, tipi_;
    Vec2 precedente_;
    Ref<Effect> smoke_;
    Ref<Light> light_;
    Action onPronto_;  ///< What the drop being made does once it has landed.
};

}  // namespace

// The shadow must be the spot's node before SupplyDrop is attached, since its constructor puts the
// smoke beside that node and announce scales it.
void kinds::dispenser(Ostacolo& spot) {
    const Ref<Picture> shadow = createNewImage(
        util::getImagePath(spot.def.text("imgOmbra", "oggetti/pixelTondo2")), 0, 0, level().mainFrame);
    shadow->isVisible = false;
    shadow->setFillColor({0, 0, 0});
    shadow->anchorY = 1;
    spot.setNode(shadow);
    spot.noOmbra = spot.alwaysDown = true;
    spot.isBloccante = false;
    spot.attach<SupplyDrop>();
}

}  // namespace mirefall
