// Window panes and vases: one blow, a shower of splinters, and every zombie nearby looks up.
#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "objects/breakable.h"
#include "objects/kinds.h"
#include "objects/loot/loot.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

// The count sits in the level's state, so all panes and vases of a level share this limit.
constexpr int kMostAmmoDrops = 4;

struct PaneDrops {
    int quanteMunizioniCreate = 0;
};

Ref<Shape> newSheet(Group* frame, const Record& entry, std::string_view img) {
    const Ref<Shape> sheet = newRect(frame, 0, 0, entry.number("w"), entry.number("h"));
    assets().imagePaint(sheet, util::getImagePath(img));
    return sheet;
}

// Rolls above 8 leave nothing. A 1 gives ammo while fewer than four have dropped; after that it
// falls through to the second branch and sets `contieneRisorse`, as 2 to 4 do. An 8 sets no new
// flag but still reaches `creaQualcosa`.
void rollDrop(Ostacolo& pane) {
    int& ammoDrops = level().state<PaneDrops>().quanteMunizioniCreate;
    const int roll = randomInt(20);
    if (roll > 8) return;
    if (roll == 1 && ammoDrops < kMostAmmoDrops) {
        ++ammoDrops;
        pane.ammo = true;
        pane.def.set("ammo", true);
    } else if (roll <= 4) {
        pane.def.set("contieneRisorse", true);
    } else if (roll <= 7) {
        pane.def.set("contieneAccumulabile", true);
    }
    ostacoli::creaQualcosa(pane);
}

// Kept by the pane through `attach`, which is why the hooks can hold `this`. `img_` has to stay
// declared before `glass_`, whose initialiser reads it.
class Pane {
public:
    Pane(Ostacolo& pane, Group* frame)
        : pane_(pane),
          img_(pane.def.text("img", "scenes/pavimenti/vetrata")),
          glass_(newSheet(frame, pane.def, img_)) {
        pane.piedi = BodyBox{.y = -2, .halfWidth = frame->width() / 2, .halfHeight = 3};
        if (!pane.def.flag("indistruttibile")) makeBreakable(pane, Vec2{pane.def.number("w") * 0.45, 50});
        pane.colpisci = [this](const Hit& hit) { colpisci(hit); };
        pane.defineAction("sfonda", [this] { pane_.colpisci({.forza = 1}); });
        pane.defineAction("sfondaZ", [this] { pane_.colpisci({.forza = 1, .noExp = true}); });
        pane.defineAction("sfondaSilenzioso", [this] { pane_.colpisci({.forza = 1, .isSilenzioso = true}); });
    }

private:
    void colpisci(const Hit& hit) {
        // The flag is set before anything else happens, so a second blow, even one struck while
        // this one is being handled, does nothing.
        if (std::exchange(isBroken_, true)) return;
        const Record& entry = pane_.def;
        pane_.suono.clear();
        if (!hit.isSilenzioso) {
            const bool isVase = img_.find("vaso") != std::string::npos;
            triplettaSuoni("finestraRotta", 3, isVase ? 0.25 : 0.5);
            // Has to come before the test of `creaQualcosa` below: a vase broken with noise rolls
            // for a drop whatever its entry says, while a silent blow leaves that to the entry.
            if (isVase) entry.set("creaQualcosa", true);
        }
        if (!hit.noExp) upgrade(Counter::exp, 1);
        if (entry.flag("creaQualcosa")) rollDrop(pane_);
        pane_.rimuoviAzione();
        pane_.colpibile = false;

        collapse();
        scatterSplinters(pane_, pane_.colpitoDaSopra);
        playShards(pane_);
        // The body and the alarm wait for a timer, after the code that struck the blow has
        // returned. `isSilent` is copied because `hit` is only a reference and may be gone by
        // then. A pane with `img2` keeps its body, as its empty frame still stands there.
        util::makeTimer(1ms, [this, isSilent = hit.isSilenzioso] {
            if (!pane_.def.flag("img2")) {
                pane_.switchBody(false);
                pane_.noOmbra = true;
            }
            if (!isSilent) attivaZombies(noiseRange());
        });
    }

    void collapse() {
        // The fourth power makes the glass fade early: with half of the way left, its alpha is
        // already 0.0625. Meanwhile two corners slide down by the sheet's height within a tenth of
        // a second.
        transitionValue(glass_, 1, 0, {.time = 1s},
                        [this](double left) { glass_->alpha = std::pow(left, 4); });
        transitionCorners(glass_, {.y1 = glass_->height(), .y4 = glass_->height(), .time = 100ms});
        if (const std::optional<std::string> emptyFrame = pane_.def.maybeText("img2"))
            newSheet(glass_->parent(), pane_.def, *emptyFrame);
    }

    Ostacolo& pane_;
    std::string img_;
    Ref<Shape> glass_;
    bool isBroken_ = false;
};

}  // namespace

void kinds::vetrata(Ostacolo& pane) {
    pane.attach<Pane>(pane.standUpGroup());
}

}  // namespace mirefall
