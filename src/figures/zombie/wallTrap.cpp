// The gardener, gone to seed: no blow hurts him until he charges into one of the level's walls and sticks
// there for a while. Killed, he brings that wall down.
#include "base/util/timers.h"
#include "figures/wounds.h"
#include "figures/zombie/bossParts.h"
#include "figures/zombie/smallKinds.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

// Hooks set in the constructor carry the fight. After an attack of his own he looks for a wall
// within reach; sticking in one opens him to harm and holds his thinking, and a chain of animation
// end and timers then frees him and closes him again. Each blow passes through a filter that hands
// it to the generic zombie handler only while he is open. The last wall he stuck in is remembered,
// so that his death can bring it down in timed showers of bricks and beams.
constexpr Millis kLaughPeriod = 16s, kStuckTime = 5s, kPullingFree = 1s, kDialogueDelay = 1s;
constexpr int kWalls = 5;
// The sideways reach counts on both sides, the vertical one has no upper limit: with the wall at
// 300, 130, he sticks at x 270 but not at 265, and at any y below 280.
constexpr double kWallReachX = 35, kWallReachY = 150;  ///< How close he must be to stick in a wall.
constexpr double kNeighbourGap = 200;                  ///< Where "muroL" and "muroR" go when it falls.
constexpr int kBrickRows = 10, kBrickColumns = 20, kBeams = 3;
constexpr Millis kFallTime = 250ms, kBeamStagger = 50ms;

std::string wallKey(int number) {
    return concat("muro", number);
}

/// Makes a piece of the wall as an inert object that tumbles down from where it stood.
Entity* rubble(std::string_view img, Vec2 at) {
    // The level may make nothing, so both callers test the result before they colour or move the
    // piece.
    Entity* piece = level().creaOstacolo({{"tipo", "arredo"}, {"img", img}, {"inerme", true}});
    if (!piece) return nullptr;
    piece->setPosition(at);
    level().oggetti.push_back(piece);
    piece->setIsSensor = piece->noOmbra = piece->isRotto = true;
    creaOggetto(*piece);
    piece->idx = 1;
    piece->node()->setAnchor(0.5, 1);
    return piece;
}

void dropBrick(Vec2 wall, int column, int row) {
    // Columns 1 to 20 start 225 left to 250 right of the wall's position, and rows 1 to 10 start
    // 90 above it down to its own height.
    Entity* brick = rubble("scenes/pavimenti/mattone", wall + Vec2{-250.0 + 25 * column, 10.0 * row - 100});
    if (!brick) return;
    setFillColor(brick->node(), Color{1, 0.9 + 0.05 * randomInt(1, 2), 0.9 + 0.5 * randomInt(1, 2)});
    brick->node()->rotation = randomInt(0, 360);
    transition(brick->node(), {.x = brick->x() + randomInt(-50, 50),
                               .y = brick->y() + 100 + randomInt(10, 100),
                               .rotation = static_cast<double>(randomInt(-360, 720)),
                               .time = kFallTime});
}

void dropBeam(Vec2 wall, int i) {
    Entity* beam = rubble("scenes/arredi/trave2", wall + Vec2{10.0 * i, 10.0 * i - 100});
    if (!beam) return;
    setFillColor(beam->node(), Color::grey(1 - 0.1 * i));
    beam->node()->rotation = randomInt(-360, 360);
    // The targets are absolute: the beam ends 110 to 200 below its start and up to 100 to either
    // side. `alwaysDown` is set when the fall is over.
    transition(beam->node(),
               {.x = beam->x() + 20 * randomInt(-5, 5) * randomSign(),
                .y = beam->y() + 100 + randomInt(10, 100),
                .rotation = static_cast<double>(randomInt(0, 360)),
                .time = kFallTime},
               [beam] { beam->alwaysDown = true; });
}

class WallTrap : public Zombie {
public:
    explicit WallTrap(Group* grp) : Zombie(grp, "chr_maulke", 0) {
        bestiaryKey = "chr_maulke2.png";
        // Zombie's constructor has already run with a named sheet and taken him for no human, so
        // its human version of "stay" is not installed although `isUmano` is true from here on.
        isBoss = isUmano = possoCadere = sanoMode = true;
        attackSeq1 = attackSeq2 = "attack";
        vita = 5;
        extraSpeed = 4;
        isAttivo = false;
        suonoAttacco = "attaccoMaulke";
        bossSize(*this);

        laugh();
        laughter_ = util::makeTimer(
            kLaughPeriod, [this] { laugh(); }, kForever);
        // The capture copies Zombie's handler before the assignment replaces it. Looked up later,
        // `colpisci` would be this very lambda, and a blow would call itself without end.
        colpisci = [this, generic = colpisci](const Hit& hit) { takeBlow(hit, generic); };
        onColpisci = [this] { tryToStick(); };
        onMorto2 = [this] { collapse(); };
        onAttivazione = [this] { checkLevel(); };
    }

    /// A blow that knocked him down while he rammed the wall cut the ram short: he is stuck all the same.
    void riattiva() override {
        Zombie::riattiva();
        // The end of "incastrataOn" and this call are the two ways into `settle`, which starts the
        // timer that frees him. Without this one, a ram cut short would leave him open to blows
        // and unable to think.
        if (isRammed_ && !morto) settle();
    }

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override {
        static constexpr ScriptMethod<WallTrap> kMethods[] = {
            {"attivaPiano", [](WallTrap& self, const ScriptArgs&) { self.isAttivo = true; }},
        };
        return invokeFrom(kMethods, *this, name, args) || Zombie::invokeMethod(name, args);
    }

private:
    static SoundEffect& stuckSound() { return soundMng::effetto("maulkeIncastrata"); }

    void laugh() {
        // He is silent once settled in the wall, but may still laugh while "incastrataOn" plays.
        if (!isPlaying("incastrata")) soundMng::effetto("risataMaulke").play();
    }

    /// A level without his walls gets a line in the log, and a boss who stands still.
    void checkLevel() {
        for (int n = 1; n <= kWalls + 2; ++n) {
            // Numbers 1 to 5 give "muro1" to "muro5", 6 gives "muroL" and 7 gives "muroR". The
            // first one missing is logged and ends the check.
            const std::string key = n <= kWalls ? wallKey(n) : n == kWalls + 1 ? "muroL" : "muroR";
            if (level().getOggetto(key)) continue;
            print(def.source(), ": the wall-trap boss needs an object \"", key, "\"; it stays where it is");
            isAttivo = false;
            cicloAttacco = true;
            return;
        }
    }

    void takeBlow(const Hit& hit, const Hook<void(const Hit&)>& generic) {
        if (resistiAttacchi_) {
            // The generic handler is skipped here, so the blow costs him no life and he answers
            // with a swing.
            play("attack", [this] { play("stay"); });
        } else {
            suonoZombieColpito();
            generic(hit);
        }
        soundMng::effetto("attaccoMaulke2").play();
        stuckSound().free();
    }

    void tryToStick() {
        if (isPlaying("incastrata") || morto) return;
        // The lowest number wins when two walls are in reach.
        for (int n = 1; n <= kWalls; ++n) {
            Entity* wall = level().getOggetto(wallKey(n));
            if (!wall || std::abs(x() - wall->x()) >= kWallReachX || y() - wall->y() >= kWallReachY) continue;
            return stick(*wall);
        }
    }

    void stick(Entity& wall) {
        cicloAttacco = true;
        resistiAttacchi_ = false;
        // `pullFree` leaves this pointer set: killed after he got loose, he still brings down the
        // wall he was last in.
        muro_ = &wall;
        soundMng::effetto("attaccoMaulke2").play();
        stuckSound().play(0.5, kForever, true);
        isRammed_ = true;
        play("incastrataOn", [this] { settle(); });
    }

    void settle() {
        isRammed_ = false;
        play("incastrata");
        // Cancelling first leaves one release pending, five seconds from the latest settling.
        timerIncastrata_.cancel();
        timerIncastrata_ = util::makeTimer(kStuckTime, [this] { pullFree(); });
    }

    void pullFree() {
        if (morto) return;
        timerIncastrata2_.cancel();
        // This timer, not the animation, makes him immune and lets him think again, so an
        // interrupted "incastrataOff" cannot keep him vulnerable. Settled at 0 s, he starts to
        // pull at 5 s and is immune at 6 s.
        timerIncastrata2_ = util::makeTimer(kPullingFree, [this] {
            resistiAttacchi_ = true;
            cicloAttacco = false;
        });
        play("incastrataOff", [this] {
            if (morto) return;
            soundMng::effetto("attaccoMaulke2").play();
            play("stay");
            stuckSound().free();
        });
    }

    void collapse() {
        stuckSound().free();
        for (const char* sound : {"trappola2", "lapide", "mattoniCadono"}) soundMng::effetto(sound).play();
        // Without these cancels a dead boss would go on laughing.
        laughter_.cancel();
        timerIncastrata_.cancel();
        timerIncastrata2_.cancel();
        if (Entity* dialogo = level().getOggetto("dialogo"))
            util::makeTimer(kDialogueDelay, [dialogo] { dialogo->eseguiAzione(); });
        // Never stuck, he has no wall to bring down.
        if (muro_) bringDown(*muro_);
    }

    void bringDown(Entity& wall) {
        // The place is copied because bricks and beams are made later, from timers that know the
        // place and not the wall.
        const Vec2 at = wall.position();
        if (Entity* left = level().getOggetto("muroL")) left->node()->setX(at.x - kNeighbourGap);
        if (Entity* right = level().getOggetto("muroR")) right->node()->setX(at.x + kNeighbourGap);

        std::vector<Entity*> broken{&wall};
        // One object tagged with the wall's key goes down with it. The test for an empty key
        // matters: a wall without one would otherwise match the first untagged object.
        for (Entity* thing : level().oggetti)
            if (thing != &wall && !wall.chiave.empty() && thing->tag == wall.chiave) {
                broken.push_back(thing);
                break;
            }
        for (Entity* piece : broken) piece->isRotto = true;
        util::makeTimer(1ms, [broken] {
            for (Entity* piece : broken) piece->invoke("nascondiPausaBody");
        });

        // Two hundred bricks, each after its own random delay of up to 100 ms, come down as a
        // shower; the beams follow at 50, 100 and 150 ms.
        for (int row = 1; row <= kBrickRows; ++row)
            for (int column = 1; column <= kBrickColumns; ++column)
                util::makeTimer(Millis{randomInt(1, 100)}, [at, column, row] { dropBrick(at, column, row); });
        for (int i = 1; i <= kBeams; ++i) util::makeTimer(kBeamStagger * i, [at, i] { dropBeam(at, i); });
    }

    bool resistiAttacchi_ = true;  ///< Blows do him no harm.
    Entity* muro_ = nullptr;       ///< The wall he was last stuck in.
    bool isRammed_ = false;        ///< Stuck, and not settled in the wall yet.
    Timer laughter_, timerIncastrata_, timerIncastrata2_;
};

}  // namespace

Zombie& creaZombie_maulke(Group* grp) {
    return level().make<WallTrap>(grp);
}

}  // namespace mirefall::personaggi
