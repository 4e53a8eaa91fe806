/*
 * Drives each pigeon as a cycle of three steps, run from a frame entry of the level. `crea` builds
 * the wire, the sprites, the mark and the splash effect, and puts them in one shared `Pigeon`.
 * From then on `frame` counts frames, `advance` moves to the next step, and during step 3 `fall`
 * lowers the dropping until it lands or hits the hero. Either end sets the step to 0, from which
 * the next `advance` starts the cycle again.
 */
#include "objects/pigeons.h"

#include <cmath>
#include <memory>

#include "base/util/geometry.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "platform/display/shapes.h"
#include "world/level.h"

namespace mirefall::piccioniAppesi {
namespace {

constexpr double kDefaultDrop = 200;
constexpr Vec2 kPigeonAt{-60, -17}, kDroppingAt{-65, 40};
constexpr double kLandsBelowMark = 20, kFallStep = 5, kSplashAbove = 5;
// The fall has to end before the next step puts the dropping back. It gets 100 moves of 5, or 500
// units, and needs more than the drop less 20, so the drop must be under 520.
constexpr int kStepFrames = 100;
constexpr double kHeardWithin = 200, kHitAcross = 20, kHitUpDown = 10;
constexpr double kLandingVolume = 0.05;

struct Pigeon {
    Level* scene;
    Ref<SmartSprite> pigeon, dropping;
    Ref<Node> mark;
    Ref<Effect> acid;
    double restY = 0, landingY = 0;
    int step = 0, counter = 0, delay = 0;
    bool waiting = true;

    void advance() {
        // Runs 1, 2, 3 and round again; the 0 left by a finished fall leads to 1 as well.
        step = step % 3 + 1;
        switch (step) {
            case 1:
                dropping->setY(restY);
                dropping->play("stay");
                pigeon->play("sclera");
                break;
            case 2: pigeon->play("stay"); break;
            default:
                pigeon->play("cacca", [pigeon = pigeon] { pigeon->play("stay"); });
                dropping->play("cadi");
        }
    }

    void splash(Vec2 at) {
        acid->setPosition(at);
        acid->playEffect();
    }

    void fall() {
        dropping->setY(dropping->y() + kFallStep);
        Hero* ch = scene->ch;
        // Landing is tested before the hero, so a dropping that has passed its landing height no
        // longer hurts him.
        if (dropping->y() > landingY) {
            splash({mark->x(), mark->y() - kSplashAbove});
            if (ch && std::abs(util::getDistance(ch->node(), mark.get())) <= kHeardWithin)
                soundMng::effetto("caccaPiccione").playSingle(kLandingVolume);
            dropping->play("stay");
            step = 0;
            return;
        }
        if (!ch || !ch->exists()) return;
        // The hero has to be near the mark as well as level with the dropping. Moving 5 a frame,
        // the dropping cannot skip the band of 10 above and below him.
        if (std::abs(util::getDistance(ch->node(), mark.get())) < kHitAcross &&
            std::abs(util::getDistanceY(ch->node(), mark.get())) < kHitUpDown &&
            std::abs(util::getDistanceY(ch->node(), dropping.get())) < kHitUpDown) {
            dropping->play("stay");
            dropping->setY(ch->y());
            ch->colpito(nullptr);
            splash({ch->x(), ch->y() - ch->height() / 2});
            step = 0;
        }
    }

    void frame() {
        ++counter;
        // The random wait puts the pigeons of a level out of step with each other. Counting
        // restarts at 1 afterwards, so the first step comes 99 frames later.
        if (waiting) {
            if (counter < delay) return;
            waiting = false;
            counter = 1;
        }
        if (counter % kStepFrames == 0) {
            advance();
            counter = 0;
        }
        if (step == 3) fall();
    }
};

}  // namespace

Ref<Group> crea(Level& aScene, double x, double y, double larghezza, std::optional<double> altezza) {
    const double drop = altezza.value_or(kDefaultDrop);
    const Ref<Group> wire = newGroup(aScene.gruppoLuciSuperiore.get());
    wire->setPosition({x, y});
    const Ref<Line> line = newLine(wire.get(), {-larghezza / 2, 0}, {larghezza / 2, 0});
    line->setStroke({0.5, 0.5, 0.5}, 1);

    auto state = std::make_shared<Pigeon>();
    state->scene = &aScene;
    state->pigeon = newSmartSprite("zombie_piccione.png", "stay", wire.get(), kPigeonAt.x, kPigeonAt.y);
    state->pigeon->anchorY = 0.5;
    // With `y` 100 and a drop of 200, the dropping rests at 140, the mark lies at 300 and the
    // landing is at 320. These are world heights, as the dropping and the mark are not children of
    // the wire.
    state->restY = y + kDroppingAt.y;
    state->landingY = state->restY + drop - kLandsBelowMark;
    state->dropping =
        newSmartSprite("cacca.png", "stay", aScene.mainFrame.get(), x + kDroppingAt.x, state->restY);
    state->mark = createNewImage("lib/img/scenes/pavimenti/buco.png", x + kDroppingAt.x, y + drop,
                                 aScene.gruppoOmbre.get());
    state->acid = createEffect(aScene.mainFrame.get(), "acido");
    state->acid->stopEffect();
    // A wait of 10 to 1000 frames.
    state->delay = 10 * randomInt(1, 100);

    Entity& mark = aScene.addDecor(state->mark.get(), 1);
    mark.dipendenza = state->dropping;
    mark.dipendenza2 = state->acid;
    // The entry's copy of the pointer keeps the pigeon's state alive after `crea` returns.
    aScene.addFrameEntry([state] { state->frame(); });
    return wire;
}

}  // namespace mirefall::piccioniAppesi
