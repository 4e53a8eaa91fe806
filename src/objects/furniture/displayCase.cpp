// Furniture that breaks: display cases, machines, fuse boxes, and gas tanks that go up with a bang.
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "objects/breakable.h"
#include "objects/furniture/behaviours.h"
#include "objects/loot/loot.h"
#include "objects/ostacoli.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::furniture {
namespace {

constexpr Millis kStagger = 50ms, kBlazeTime = 15s;

struct Breakages {
    int rotture = 0;
};

void explode(Ostacolo& tank) {
    ondaDurto(tank, {.uccidi = true});
    const Vec2 at = tank.def.offset();
    if (Ostacolo* fire =
            ostacoli::spawnObject({{"tipo", "fuoco"}, {"x", at.x - 10}, {"y", at.y}, {"w", 80}, {"h", 40}})) {
        fire->noOmbra = true;
        fire->node()->anchorY = 1;
        util::makeTimer(kBlazeTime, [fire] { fire->spegni(); });
    }
    tank.isBruciato = true;
    tank.pauseBody();
    tank.nascosto();
}

class DisplayCase {
public:
    DisplayCase(Ostacolo& display, bool isExplosive) : display_(display), isExplosive_(isExplosive) {
        makeBreakable(display, Vec2{20, 30});
        display.isBloccato = display.nonRimuovere = true;
        display.overrideAnimation("apri", [](Action onEnd) { onEnd(); });
        display.colpisci = [this](const Hit&) { smash(); };
        display.defineAction("rompi", [this] { rompi(); });
        display.defineAction("rompiOra", [this] { showBroken(); });
        display.defineAction("rompiLentamente", [this] {
            triplettaSuoni("finestraRotta", 3, 0.5);
            util::makeTimer(++level().state<Breakages>().rotture * kStagger, [this] { rompi(); });
        });
    }

private:
    void rompi() {
        if (display_.colpibile) display_.colpisci({.forza = 1});
    }

    void showBroken() {
        isBroken_ = true;
        display_.colpibile = false;
        display_.play("rotto");
        display_.rimuoviAzione();
    }

    void smash() {
        if (std::exchange(isBroken_, true)) return;
        const Record& entry = display_.def;
        display_.onDone();
        playCrash();
        if (display_.contenuto) display_.onAperto();
        display_.onColpito();
        if (level().isReady) upgrade(Counter::exp, 1);
        if (isExplosive_) {
            soundMng::effetto("fiammata").play(0.5);
            util::makeTimer(1ms, [this] { explode(display_); });
        }
        display_.rimuoviLuce();
        if (display_.def.flag("contieneVita")) ostacoli::creaQualcosa(display_);

        showBroken();
        display_.isRotto = true;
        display_.runEntryCommands();
        if (const std::optional<std::string> door = entry.maybeText("controlloPorta"))
            shortCircuit(*door);
        else if (!entry.flag("noSchegge"))
            shatter();
    }

    void playCrash() const {
        if (const std::optional<std::string> sound = display_.def.maybeText("suonoColpito"))
            soundMng::effetto(*sound).play(0.5);
        else
            triplettaSuoni("crashVetro", 3, 0.5);
        if (display_.def.text("sprite") == "reggiBombola") soundMng::effetto("bombolone").play();
    }

    void shortCircuit(const std::string& door) {
        doOnEnd(door + ".apri");
        for (const char* name : {"fumo", "esplosione", "scintille"})
            createEffect(display_.sprite(), name)->setPosition(0, 0);
        display_.onDone();
    }

    void shatter() {
        scatterSplinters(display_);
        playShards(display_);
        if (level().isReady) util::makeTimer(1ms, [this] { attivaZombies(noiseRange(), &display_); });
    }

    Ostacolo& display_;
    bool isExplosive_;
    bool isBroken_ = false;
};

}  // namespace

void makeDisplayCase(Ostacolo& display, const ostacoli::SlicedSprite* row) {
    display.attach<DisplayCase>(row && row->esplosivo);
}

}  // namespace mirefall::furniture
