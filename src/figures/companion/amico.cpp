// The companions: how each friend fights, catches up with the hero and shows its face.
#include "figures/companion/amico.h"

#include <cmath>

#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "figures/zombie/zombie.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/script.h"
#include "world/services.h"

namespace mirefall {
namespace {

/// The friends' sheets, and the key of each one's phone chat.
struct Friend {
    // Compared with the figure's `id` in `isHappy`, so the sheet name doubles as the friend's
    // identity.
    std::string_view file, chiave;
};
constexpr Friend kAmici[] = {{"chr_zevoz.png", "R"}, {"chr_raroruza.png", "S"}, {"chr_larsen.png", "L"},
                             {"chr_nadia.png", "N"}, {"chr_ashok.png", "A"},    {"chr_damon.png", "D"}};

constexpr double kSpeed = 1.2;
constexpr double kFarReach = 100;    ///< Those who shoot see further.
constexpr double kCandidates = 200;  ///< How far it looks for zombies, and where it appears by the hero.
// Beyond this distance from the hero on either axis, `actAsCompanion` teleports it.
constexpr double kTooFar = 500;
// The distance to the hero is tested only when `thoughts()` is a multiple of this, such as 20 or
// 40, and not at 41.
constexpr int kThoughtsPerTeleport = 20;
constexpr double kTooCloseToShoot = 50;
constexpr double kFaceReach = 150;
constexpr double kCompanionHit = 0.2;
// `kBlow` is the delay from the start of the swing to the hit. It must stay shorter than both
// cycles, or a new attack could start before the last one has landed.
constexpr Millis kBlow = 500ms, kSplash = 400ms, kMeleeCycle = 1200ms, kShotCycle = 1000ms;

/// Where each of the first six members of `amici` stands when it appears, so that they do not overlap.
constexpr Vec2 kPlaceOffsets[] = {{-5, 5}, {5, 5}, {0, 5}, {-5, -5}, {5, -5}, {0, -5}};

// Sum of the gaps on both axes, so a diagonal counts as longer than the straight line: from (0, 0)
// to (30, 40) it gives 70, not 50. The shooting limits and flight times are measured this way.
double manhattan(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// An enemy that is not a `Zombie` gives false, because the cast yields null for it.
bool isColpendo(Enemy& mostro) {
    const auto* zombie = dynamic_cast<const Zombie*>(&mostro);
    return zombie && zombie->colpendo;
}

// Kept by the level through `state<Faces>()`, so all friends of one level share it.
struct Faces {
    bool facciaTimeOut = false;  ///< A happy friend has left its food in this level.
};

/// A missile flies to the zombie, grows on the way and hits it on arrival. Its time goes by the distance
/// between thrower and zombie.
void launch(Ref<Picture> missile, const Entity& thrower, Enemy& mostro, double msPerUnit,
            std::optional<double> spin) {
    Entity& flying = level().addDecor(missile, 1);
    flying.id = "coltelloAmico";
    missile->toBack();
    // The goal is taken once, at launch, 30 above the zombie's position; the missile does not
    // steer afterwards.
    const Vec2 goal = mostro.position() + Vec2{0, -30};
    const double distance = manhattan(thrower.position(), mostro.position());
    // Whole milliseconds: 200 units take 100 ms at 0.5 per unit, and 400 ms at 2 per unit.
    const Millis time{static_cast<long long>(distance * msPerUnit)};
    transition(missile, {.x = goal.x, .y = goal.y, .scale = 2, .rotation = spin, .time = time},
               [&flying, &mostro] {
                   // Both calls use `flying`, so it leaves the level's list first and is removed
                   // last.
                   level().rimuoviOggetto(flying);
                   flying.remove();
                   personaggi::colpoDaAmico(mostro);
               });
}

}  // namespace

// The sheet name alone decides the way of fighting; a name not tested here stays melee with the
// default reach. The flags are set after the `Survivor` constructor has run, so they override what
// it chose.
Amico::Amico(Group* grp, std::string fileName)
    : Survivor(grp, {.fileName = fileName, .usaDati = true, .isAmico = true}) {
    isSuperstite = false;
    isAmico = isPersonaggio = true;
    velocita = kSpeed;
    ignifugo = true;
    if (fileName == "chr_nadia.png" || fileName == "chr_damon.png") fighting_ = Fighting::archer;
    if (fileName == "chr_zevoz.png") fighting_ = Fighting::catapult;
    if (fighting_ != Fighting::melee) areaVisione = kFarReach;

    isZevoz_ = fighting_ == Fighting::catapult;
    if (isZevoz_) {
        scintille_ = createEffect(grp, "esplosione");
        scintille_->stopEffect();
        // Registered as a dependency of the friend, since the sparks are a separate node in `grp`
        // and not a child of his sprite.
        dipendenze.push_back({.node = scintille_});
        for (const char* name : {"stay", "run", "walk", "turn"})
            overrideAnimation(name,
                              [this, name = std::string(name)](Action onEnd) { playZevoz(name, onEnd); });
    }
}

/// His sheet has a left and a right set: he holds his catapult in his one hand whichever way he faces.
void Amico::playZevoz(std::string_view name, Action onEnd) {
    // Standing and turning follow the sign of `xScale`, while running and walking follow the real
    // change of x since the previous call. "attacca" is not routed here: `fling` picks the side
    // itself.
    SmartSprite& picture = *sprite();
    if (name == "stay") return picture.play(node()->xScale < 0 ? "staySin" : "stayDes", std::move(onEnd));
    if (name == "turn") return picture.play(node()->xScale > 0 ? "turnDes" : "turnSin", std::move(onEnd));
    // Running or walking.
    if (!std::exchange(hasWalked_, true)) walkingDir_ = x();
    // If x was 120 and is now 110, he plays "runSin". With no change, as on the first call or when
    // moving straight up or down, he plays "runDes".
    const bool goesLeft = x() < walkingDir_;
    walkingDir_ = x();
    picture.play(goesLeft ? "runSin" : "runDes", std::move(onEnd));
}

// A sensor body detects contacts but blocks nothing, so from here on the friend is solid. The
// field and the body are switched together and must stay in agreement.
void Amico::attiva() {
    isAttivo = true;
    setIsSensor = false;
    body().setSensor(false);
    play("stay");
}

void Amico::disattiva() {
    isAttivo = false;
    setIsSensor = true;
    body().setSensor(true);
    play("stay");
}

// Tries to catch up first, then to fight. True means this turn has been used, even if `invoca`
// found no place or the friend only turned round; false means there was neither a teleport to try
// nor an opponent.
bool Amico::actAsCompanion() {
    Level& scene = level();
    // Skipped during an attack cycle, so that it does not jump away between the swing and its
    // blow.
    if (!cicloAttacco && scene.amiciCombattivi && thoughts() % kThoughtsPerTeleport == 0 &&
        !isWithin(position(), hero().worldPosition(), kTooFar, kTooFar)) {
        invoca();
        return true;
    }
    Enemy* mostro = chooseOpponent();
    if (!mostro) return false;
    // `faceIt` is called only when no turn is under way, and the attack waits until it returns
    // false.
    if (!isTurning() && !faceIt(*mostro)) colpisci(*mostro);
    return true;
}

// Returns the first zombie in list order that passes, not the nearest one. The cheap distance and
// state tests come before the ray test of `isAccessibile`, which then runs for few candidates.
Enemy* Amico::chooseOpponent() {
    const std::vector<Enemy*>& zombies = level().zombies;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        Enemy& z = *zombies[i];
        if (!z.exists() || !isWithin(z.position(), position(), kCandidates, kCandidates)) continue;
        if (z.isBoss || isColpendo(z) || z.isKnockedDown || z.morto || z.isNascosto) continue;
        if (!isAccessibile(*this, z, Rays::one)) continue;
        // Without a feet box the reach is `areaVisione` alone. With feet of half width 15, a melee
        // friend reaches 40 + 15 = 55 to the side and an archer 115.
        const BodyBox feet = z.piedi.value_or(BodyBox{});
        if (isWithin(z.position(), position(), feet.halfWidth + areaVisione, feet.halfHeight + areaVisione))
            return &z;
    }
    return nullptr;
}

// Does nothing while a cycle runs. An archer that holds its fire, because the zombie is inactive,
// distracted or closer than 50, starts no cycle and can try again on the next call.
void Amico::colpisci(Enemy& mostro) {
    if (cicloAttacco) return;
    switch (fighting_) {
        case Fighting::melee: return strike(mostro);
        case Fighting::archer:
            if (mostro.isAttivo && !mostro.distratto &&
                manhattan(position(), mostro.position()) >= kTooCloseToShoot)
                shoot(mostro);
            return;
        case Fighting::catapult:
            if (mostro.isAttivo && !mostro.distratto) fling(mostro);
            return;
    }
}

// Closes the gate that `colpisci` tests and reopens it after `time`. Each kind of attack calls it
// first, so the cycle counts from the start of the swing.
void Amico::endCycleIn(Millis time) {
    cicloAttacco = true;
    util::makeTimer(time, [this] { cicloAttacco = false; });
}

void Amico::strike(Enemy& mostro) {
    endCycleIn(kMeleeCycle);
    play("attacca", [this] { play("stay"); });
    // The blow is not measured again: once the swing has begun, it lands 500 ms later.
    // `colpoDaAmico` also skips a zombie that died in the meantime.
    util::makeTimer(kBlow, [&mostro] {
        if (mostro.colpisci) personaggi::colpoDaAmico(mostro);
    });
    // `pozzaObj` is tested again when the timer fires, as the friend may have left the water
    // within those 400 ms.
    if (inAcqua && pozzaObj)
        util::makeTimer(kSplash, [this] {
            if (pozzaObj) splasha(*pozzaObj, *this, true);
        });
}

void Amico::shoot(Enemy& mostro) {
    endCycleIn(kShotCycle);
    play("attacca", [this] { play("stay"); });
    util::makeTimer(kBlow, [this, &mostro] {
        // Measured again after the 500 ms of the swing, since the zombie may have come closer. At
        // exactly 50 the shot is started by `colpisci` but no arrow leaves.
        if (!exists() || manhattan(position(), mostro.position()) <= kTooCloseToShoot) return;
        // The gap gives both side and angle: (100, 50) and (-100, -50) both draw the arrow at
        // about 27 degrees. A gap with x of 0 gets 90 directly, which avoids a division by zero.
        const Vec2 gap = mostro.position() - position();
        const double side = gap.x < 0 ? -1 : 1;
        const Ref<Picture> arrow =
            createNewImage("lib/img/scenes/arredi/freccia.png", x() + 30 * side, y() - 40, node()->parent());
        // The arc tangent of the slope alone, so the arrow is drawn to read either way round.
        arrow->rotation = gap.x == 0 ? 90 : degrees(std::atan(gap.y / gap.x));
        // No spin is passed, so the arrow keeps the rotation set above while it flies.
        launch(arrow, *this, mostro, 0.5, std::nullopt);
    });
}

// Plays the sprite directly, because his attack has a left and a right version, chosen by where
// the zombie stands.
void Amico::fling(Enemy& mostro) {
    endCycleIn(kShotCycle);
    sprite()->play(mostro.x() > x() ? "attaccaDes" : "attaccaSin", [this] { play("stay"); });
    util::makeTimer(kBlow, [this, &mostro] {
        if (!exists()) return;
        // The one spark effect is reused for every throw, so it is moved to him before it plays.
        // It shows even when the zombie is too close and no stone follows.
        scintille_->setPosition(x(), y() - 30);
        scintille_->playEffect();
        if (manhattan(position(), mostro.position()) <= kTooCloseToShoot) return;
        const Ref<Picture> stone =
            createNewImage("lib/img/oggetti/sassi.png", x(), y() - 30, node()->parent());
        stone->setFillColor({0.8, 0.7, 0});
        // At 2 ms per unit the stone takes four times as long as an arrow, and it makes ten full
        // turns on the way.
        launch(stone, *this, mostro, 2, 3600);
    });
}

// Halts it before looking for a place: a velocity, transition or path left running would go on
// moving it after the jump. The halt remains in effect even when no place is found.
bool Amico::invoca() {
    body().setLinearVelocity({});
    transitions::cancel(node());
    play("stay");
    vaiQui.reset();
    pathFinded.clear();

    const Vec2 heroAt = hero().worldPosition();
    // Tried in this order, and the first place with a clear ray to the hero wins.
    for (const Vec2 side :
         {Vec2{-kCandidates, 0}, Vec2{kCandidates, 0}, Vec2{0, -kCandidates}, Vec2{0, kCandidates}}) {
        const Vec2 place = heroAt + side;
        if (!isAccessibile(place, heroAt, Rays::one)) continue;
        // `indiceAmico` counts from 1; 0 or anything above 6 gets no offset. With the hero at
        // (500, 300) and index 2, the left place (300, 300) becomes (305, 305).
        const bool hasOffset = indiceAmico >= 1 && indiceAmico <= std::ssize(kPlaceOffsets);
        setPosition(place + (hasOffset ? kPlaceOffsets[indiceAmico - 1] : Vec2{}));
        prossimoAggiornamento = 0;

        const Ref<Effect> fire = createEffect(
            node()->parent(), "greenFire",
            {{"startColorGreen", 0.8}, {"startColorRed", 1}, {"startColorBlue", 0.14}, {"maxParticles", 30}});
        fire->setPosition(position());
        // Emission stops early and the node goes only after 5 s, which leaves the last particles
        // time to fade. Both timers hold a reference that keeps the effect alive.
        util::makeTimer(150ms, [fire] { fire->stopEffect(); });
        util::makeTimer(5000ms, [fire] { fire->remove(); });
        return true;
    }
    return false;
}

// For "chr_larsen.png" the chat looked up is "L_H". An id that is not in the table counts as
// unhappy.
bool Amico::isHappy() const {
    const auto row = std::ranges::find(kAmici, id, &Friend::file);
    if (row == std::end(kAmici)) return false;
    const Progress& progress = gameProgress::progress();
    const auto chat = progress.chats.find(concat(row->chiave, "_H"));
    return chat != progress.chats.end() && progress.notato > 0;
}

void Amico::mostraFaccia() {
    Level& scene = level();
    // Once one friend has left food, no other shows its face in this level. The hero must be down
    // to 1 life or less, and a life that is not set counts as 0.
    Faces& faces = scene.state<Faces>();
    if (faces.facciaTimeOut || !node()->isVisible || isNascosto || hero().vita.value_or(0) > 1 || curato)
        return;
    if (!isWithin(position(), hero().worldPosition(), kFaceReach, kFaceReach)) return;

    // Set before the mood is known, so a sad friend also shows its face only once.
    curato = true;
    const bool happy = isHappy();
    const Ref<Picture> face =
        createNewImage(happy ? "lib/img/oggetti/amico_happy.png" : "lib/img/oggetti/amico_sad.png", x(),
                       y() - height(), node()->parent());
    face->alpha = 0;
    face->setScale(0.1);
    // After growing for 1 s it pulses while it rises by 40 and fades. The end of the 2 s fade
    // removes it.
    transition(face, {.scale = 0.8, .alpha = 1, .time = 1000ms}, [face] {
        transition(face, {.scale = 1, .time = 1000ms, .easing = Easing::continuousLoop, .iterations = 3});
        transition(face, {.y = face->y() - 40, .alpha = 0, .time = 2000ms}, [face] { face->remove(); });
    });
    if (!happy) return;

    // Set before the food is made, so there is no second attempt in this level if `creaOstacolo`
    // returns null.
    faces.facciaTimeOut = true;
    const Vec2 offset = position() - screen::center;
    Entity* food = scene.creaOstacolo({{"tipo", "arredo"},
                                       {"x", offset.x},
                                       {"y", offset.y},
                                       {"img", "scenes/menu/risorse/cibo1"},
                                       {"pickable", true},
                                       {"cibo", true}});
    if (!food) return;
    food->setPosition(position());
    food->idx = 1;
    scene.oggetti.push_back(food);
}

// Names missing from this table fall through to `Survivor`, so an entry here takes precedence over
// one of the same name there.
bool Amico::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<Amico> kMethods[] = {
        {"attiva", [](Amico& self, const ScriptArgs&) { self.attiva(); }},
        {"disattiva", [](Amico& self, const ScriptArgs&) { self.disattiva(); }},
        {"invoca", [](Amico& self, const ScriptArgs&) { self.invoca(); }},
    };
    return invokeFrom(kMethods, *this, name, args) || Survivor::invokeMethod(name, args);
}

Amico& personaggi::creaAmico(Group* grp, std::string_view fileName) {
    return level().make<Amico>(grp, std::string(fileName));
}

// Tests the handler and `morto` itself, so delayed blows and arriving missiles can call it without
// knowing whether the target still takes hits.
void personaggi::colpoDaAmico(Entity& mostro) {
    if (mostro.colpisci && !mostro.morto) mostro.colpisci(Hit{.forza = kCompanionHit, .byAmico = true});
}

}  // namespace mirefall
