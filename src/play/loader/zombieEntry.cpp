/*
 * Builds a zombie from its record in three stages: buildZombie has it made by named kind or by
 * class, lays the settings common to both over it, then starts the entrance the record asks for. A
 * record that names no known kind or class ends at the first stage with null. Waking, rushing and
 * emerging go on through timers and transitions after the zombie has been returned, and change its
 * state later.
 */
#include "play/loader/zombieEntry.h"

#include "base/util/timers.h"
#include "figures/zombie/kinds.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "world/decor/levelDecor.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::caricaSchema {
namespace {

constexpr int kLastClass = zombieClass::kRunner;
constexpr Vec2 kFliesOffset{0, -40};
constexpr double kHordeLureDistance = 5000, kSpawnerClearance = 20;
constexpr Millis kWakingTime = 1s, kRushTime = 750ms;

void addFlies(Enemy& zombie, Vec2 feet) {
    const Vec2 at = feet + kFliesOffset;
    Entity& flies = levelDecor::moschini(at.x, at.y, level().mainFrame);
    flies.idx = 1;
    flies.inerme = true;
    level().oggetti.push_back(&flies);
    zombie.dipendenze.push_back({.node = flies.node(), .segui = kFliesOffset});
}

Task getUp(Enemy* zombie) {
    // Dropped first, so that a second wake cannot start the sequence again while it waits.
    zombie->sveglia = nullptr;
    zombie->svegliando = true;
    co_await util::makeTimer(kWakingTime);
    // The zombie can die during any of the waits, so `morto` is read anew after each; otherwise a
    // dead one would stand up or be activated.
    if (zombie->morto || zombie->isKnockedDown) co_return;
    co_await Until([zombie](Action done) { zombie->play("alzati2", std::move(done)); });
    if (zombie->morto) co_return;
    co_await util::makeTimer(100ms);
    if (!zombie->morto) zombie->attiva();
}

Enemy* buildOfKind(const Record& entry, const std::string& tipo) {
    Enemy* zombie = personaggi::creaZombieDiTipo(tipo, level().mainFrame);
    if (!zombie) {
        print(entry.source(), ": skipped a zombie of the unknown kind \"", tipo, "\"");
        return nullptr;
    }
    zombie->tipo = tipo;
    // The flies go by the entry's position because the zombie gets its own later, in buildZombie.
    if (tipo.find("sdraiato") != tipo.npos) addFlies(*zombie, entry.position());
    return zombie;
}

Enemy* buildOfClass(const Record& entry) {
    const int classe = entry.integer("classe", 0);
    if (classe < 0 || classe > kLastClass) {
        print(entry.source(), ": skipped a zombie of the unknown class ", classe);
        return nullptr;
    }
    Zombie* zombie = &personaggi::creaZombie(level().mainFrame, {}, classe);
    personaggi::applyClassExtras(*zombie, entry);
    // Starts out dead but is marked to be kept; through `inerme` buildZombie later makes it
    // non-blocking as well.
    if (entry.flag("inerme")) zombie->morto = zombie->inerme = zombie->nonRimuovere = true;
    zombie->extraSpeed = entry.number("extraSpeed", zombie->extraSpeed);

    const std::string stato = entry.text("stato", "");
    if (stato == "sdraiato" || stato == "mangia") {
        zombie->play("sdraiato");
        zombie->sveglia = [zombie] { getUp(zombie); };
    }
    return zombie;
}

/// Draws the horde across the level, from right to left.
void addHordeLure() {
    Entity& lure = level().make(
        newGroup(level().mainFrame, screen::centerX - kHordeLureDistance, screen::centerY).get());
    lure.attrae = true;
    level().attraenti.push_back(&lure);
}

void rushAtHero(Enemy& zombie) {
    if (!level().ch) return;
    const Vec2 toHero = hero().worldPosition() - zombie.position();
    // A quarter of the way: with the hero 400 to the right it covers 100 in 750 ms, and turns
    // active on arrival.
    const Vec2 goal = zombie.position() + toHero / 4;
    zombie.node()->xScale = std::copysign(zombie.node()->xScale, toHero.x);
    zombie.play("walk");
    transition(zombie.node(), {.x = goal.x, .y = goal.y, .time = kRushTime},
               [&zombie] { zombie.isAttivo = true; });
}

/// It passes through things until it has walked clear of what spawned it.
void emergeFromSpawner(Enemy& zombie) {
    const auto setSensor = [&zombie](bool on) {
        zombie.setIsSensor = on;
        zombie.body().setSensor(on);
    };
    setSensor(true);
    // Looks every 20 ms and compares height alone: the watch ends once the zombie is more than 20
    // above or below its starting y, or no longer exists.
    const auto watch = [&zombie, setSensor, startY = zombie.y()](TimerEvent tick) {
        if (zombie.exists() && std::abs(zombie.y() - startY) <= kSpawnerClearance) return;
        setSensor(false);
        tick.source.cancel();
    };
    util::makeTimer(20ms, watch, kForever);
    setFillColor(zombie.node(), kBlack);
    colorTransition(zombie.node(), {.r = 1, .g = 1, .b = 1, .time = 250ms});
    zombie.isAttivo = true;
}

}  // namespace

Entity* buildZombie(Record entry) {
    const auto tipo = entry.maybeText("tipo");
    // An entry with a `tipo` is built by kind, and its `classe` is not read here.
    Enemy* zombie = tipo ? buildOfKind(entry, *tipo) : buildOfClass(entry);
    if (!zombie) return nullptr;

    if (const auto vita = entry.maybeNumber("vita")) {
        zombie->vita = *vita;
        // A boss heals back to its full life: the level's life is its full life, or the first heal undoes it.
        if (zombie->isBoss) zombie->vitaMax = *vita;
    }
    zombie->distratto = entry.flag("distratto");
    zombie->isAttivo = entry.flag("attivo");
    zombie->isBloccante = !zombie->inerme;
    // The entry can switch these two on but not off, as the zombie may come with them set.
    zombie->ignorabile |= entry.flag("ignorabile");
    zombie->feedbackAttivazione |= entry.flag("feedbackAttivazione");
    zombie->setPosition(entry.position());
    zombie->node()->xScale = entry.number("xScale", zombie->node()->xScale);
    if (entry.flag("creaBody")) {
        creaOggetto(*zombie);
        zombie->node()->toBack();
    }
    if (entry.flag("inOrda")) addHordeLure();
    // These two entrances come last: they measure from the position set above and override
    // `isAttivo`, on arrival for `lanciaSuPlayer` and at once for `daMatrice`.
    if (entry.flag("lanciaSuPlayer")) rushAtHero(*zombie);
    if (entry.flag("daMatrice")) emergeFromSpawner(*zombie);
    return zombie;
}

}  // namespace mirefall::caricaSchema
