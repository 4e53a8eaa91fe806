// A grate that one or two levers raise and lower, and that level scripts open, or close and lock.
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "objects/features/features.h"
#include "objects/ostacoli.h"
#include "platform/core/log.h"
#include "world/level.h"

namespace mirefall::features {
namespace {

// Slides a grate up and down for its levers and for scripts. makeGrate attaches a Grate to a
// flagged object, and its constructor spawns the levers and defines the two script actions. Levers
// and scripts alike go through pull, which moves the grate if isRaised_ calls for it and then
// turns the lever.
constexpr double kRise = 126, kRaisedAlpha = 0.15, kLeverInset = 30, kSingleLeverShift = 200;
constexpr Millis kMoving = 1s, kOpenDelay = 1s;
enum class Pull { either, open, close };

class Grate {
public:
    explicit Grate(Ostacolo& grate) : grate_(grate) {
        const Record& entry = grate.def;
        grate.calpestabile = true;
        isBroken_ = entry.flag("isGrigliaRotta");
        // The default key comes from the number of objects so far: with 42 of them it is g42, and
        // the first lever becomes g42_leva_1.
        entry.setDefault("chiave", concat("g", level().oggetti.size()));
        grate.chiave = entry.text("chiave");
        const int single = entry.integer("levaSingola", 0);
        for (const int k : {1, 2})
            if (!single || single == k) addLever(k, single != 0);
        grate.defineAction("apri", [this] {
            util::makeTimer(kOpenDelay, [this] {
                for (Ostacolo* lever : levers_) pull(*lever, Pull::open);
            });
        });
        grate.defineAction("chiudi", [this] {
            for (Ostacolo* lever : levers_) pull(*lever, Pull::close);
            // Locking comes after the pulls and is left out in survival, where the levers stay
            // usable.
            if (!level().isSopravvivenza)
                for (Ostacolo* lever : levers_) lever->disabilitaAzione();
        });
    }

private:
    void addLever(int k, bool isSingle) {
        const Record& entry = grate_.def;
        const std::string key = concat(grate_.chiave, "_leva_", k);
        // For a grate at x 100 and 80 wide, the levers stand at 100 + 40 - 30 = 110, and a single
        // one at 310.
        const double x = entry.number("x", 0) + entry.number("w", grate_.width()) / 2 - kLeverInset +
                         (isSingle ? kSingleLeverShift : 0);
        Ostacolo* lever = ostacoli::spawnObject(
            {{"tipo", "arredo"},
             {"sprite", "leva"},
             {"x", x},
             {"y", entry.number("y", 0) + (k == 1 ? -20 : 20)},
             {"chiave", key},
             {"areaApribileX", 100},
             {"areaApribileY", 50},
             {"isLeva", true},
             {"piedi", Record{{"x", 0}, {"y", -4.5}, {"halfHeight", 5}, {"halfWidth", 15}}},
             {"azione", Record{{"onEnd", key + ".apriChiudi"}}}},
            -1);
        if (!lever) return;
        lever->id = lever->chiave = key;
        lever->isBloccante = true;
        level().oggettiByChiave[key] = lever;
        if (isBroken_) lever->play("spezzata");
        // The lever's own onEnd command names this key and method, so the names must stay in step.
        lever->defineMethod("apriChiudi", [this, lever](const ScriptArgs&) { pull(*lever, Pull::either); });
        levers_.push_back(lever);
    }

    void pull(Ostacolo& lever, Pull how) {
        if (isBroken_) return lever.mostraDivieto();
        // A script pulls each lever in turn. With two levers and Pull::open, the first raises the
        // grate and the second only turns, since it is already up.
        if (!isRaised_ && how != Pull::close)
            raise();
        else if (how != Pull::open)
            lower();
        soundMng::effetto("leva").play(0.5);
        lever.isAperta = !lever.isAperta;
        lever.play(lever.isAperta ? "apri" : "chiudi");
    }

    void raise() {
        if (std::exchange(isRaised_, true)) return;
        grate_.isAperta = true;
        // The way is free as soon as the grate starts to rise; when it is lowered, the body
        // returns only at the end of the slide.
        grate_.pauseBody();
        transition(grate_.node(), {.y = home().y - kRise, .alpha = kRaisedAlpha, .time = kMoving});
    }

    void lower() {
        if (!std::exchange(isRaised_, false)) return;
        grate_.isAperta = false;
        transition(grate_.node(), {.y = home().y, .alpha = 1, .time = kMoving},
                   [this] { grate_.resumeBody(); });
    }

    // Taken from the entry, not from the moving node, so a slide that starts halfway still ends at
    // the right height.
    Vec2 home() const { return grate_.def.position(); }

    Ostacolo& grate_;
    std::vector<Ostacolo*> levers_;
    bool isBroken_ = false, isRaised_ = false;
};

}  // namespace

void makeGrate(Ostacolo& object) {
    if (object.def.flag("isGriglia")) object.attach<Grate>();
}

}  // namespace mirefall::features
