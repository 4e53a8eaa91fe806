// A source on the floor casts a coloured beam straight up. A pushable block set in the beam turns it
// sideways, towards the target; once two beams reach the target, the mould monster dies and the closing scene
// plays.
#include "objects/lightBeam.h"

#include <algorithm>

#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "objects/kinds.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "world/level.h"

namespace mirefall {
namespace lightBeam {
namespace {

constexpr double kReach = 900, kSideReach = 250;
constexpr double kDrawnAbove = 40;  ///< Beams are drawn at the height of a block's face, not at its foot.
constexpr double kWideLine = 10, kThinAlpha = 0.5, kWideAlpha = 0.25;
constexpr double kBurnStep = 0.01;  ///< Once switched off, each tick.
constexpr std::size_t kSourcesForFinale = 2;
constexpr Millis kTick = 100ms, kDying = 5000ms;
constexpr BodyBox kFootprint{.halfWidth = 10, .halfHeight = 5};

class Source {
public:
    explicit Source(Ostacolo& source) : source_(source), scene_(source) {
        const Record& entry = source.def;
        if (const std::optional<Color> colour = entry.color()) {
            colour_ = *colour;
        } else {
            print(entry.source(), ": a light beam needs a \"color\"; this one shines white");
        }
        source.standUpGroup();
        source.setIsSensor = source.noOmbra = true;
        // A light on the floor stops neither sight nor paths.
        entry.setDefault("attraversabile", true);
        source.piedi = kFootprint;
        source.defineAction("accendi", [this] { accendi(); });
        source.defineAction("spegni", [this] { spegni(); });
        source.defineAction("startVideo", [this] { scene_.startVideo(); });
        source.defineAction("freeVideo", [this] { scene_.freeVideo(); });
    }

private:
    void accendi() {
        if (timer_.isActive()) return;
        source_.suono = "fascioLaser";
        soundMng::effetto("incastro").play();
        timer_ = util::makeTimer(
            kTick, [this] { tick(); }, kForever);
    }

    void spegni() {
        if (std::exchange(spento_, true)) return;
        source_.suono.clear();
        step_ = kBurnStep;
        util::makeTimer(kDying, [this] {
            util::stopTimer(timer_);
            discard(beam_);
        });
    }

    void tick() {
        shift_ += step_;
        Group* parent = source_.node()->parent();
        discard(beam_);
        if (!parent) return;
        beam_ = newGroup(parent);

        const Color colour = beamColour(colour_, shift_);
        const Vec2 from = source_.position();
        Vec2 end = from - Vec2{0, kReach};
        const RayHit hit = physics::firstHit(from, end, [](Node&) { return true; });
        Entity* hitThing = hit.object ? entityOf(hit.object) : nullptr;
        if (hit.object && !(hitThing && hitThing->isPiattaforma)) {
            end = hit.object->position();
            if (hitThing && hitThing->spostabile) turn(*hitThing, colour);
        }
        drawBeam(beam_, from, {from.x, end.y - kDrawnAbove}, colour);
    }

    /// The block in the beam sends it sideways, towards the target.
    void turn(Entity& block, Color colour) {
        Level& scene = level();
        Entity* targetObject = scene.getOggetto("puntoLuce");
        if (!targetObject) {
            if (!std::exchange(isTargetMissing_, true))
                print(scene.schema.source(),
                      ": a light beam meets a block, but no object is keyed \"puntoLuce\"");
            return;
        }
        Target& state = target();
        if (!state.goalCount) state.goalCount.emplace();

        const Vec2 from{source_.x(), block.y()};
        const double side = targetObject->x() < source_.x() ? -1 : 1;
        Vec2 end = from + Vec2{side * kSideReach, 0};
        physics::rayCast(from, end, hits_);
        for (const RayHit& hit : hits_) {
            if (entityOf(hit.object) != targetObject) continue;
            if (std::ranges::find(*state.goalCount, &source_) == state.goalCount->end())
                state.goalCount->push_back(&source_);
            // It stays where the beam found it; the hero lets go of it if he still pushes it.
            if (block.def.flag("spostabile")) block.tryInvoke("nonPiu");
            end = targetObject->position();
            break;
        }
        drawBeam(beam_, {from.x, from.y - kDrawnAbove}, end, colour);
        setFillColor(targetObject->node(), {shift_, 0, 0});

        if (state.goalCount->size() >= kSourcesForFinale && !std::exchange(state.fatt, true))
            scene_.finale(colour);
    }

    Ostacolo& source_;
    ClosingScene scene_;
    Color colour_ = kWhite;
    Ref<Group> beam_;
    std::vector<RayHit> hits_;  ///< Kept from one tick to the next.
    Timer timer_;
    double shift_ = 0, step_ = 0;
    bool spento_ = false, isTargetMissing_ = false;
};

}  // namespace

Target& target() {
    return level().state<Target>();
}

Color beamColour(Color base, double shift) {
    return {base.r + shift, base.g - shift * 0.5, base.b - shift};
}

void drawBeam(Group* grp, Vec2 from, Vec2 to, Color colour) {
    const Ref<Line> thin = newLine(grp, from, to);
    thin->setStroke(colour, 1);
    thin->alpha = kThinAlpha;
    const Ref<Line> wide = newLine(grp, from, to);
    wide->setStroke(colour, kWideLine);
    wide->alpha = kWideAlpha;
}

}  // namespace lightBeam

void kinds::luceMaya(Ostacolo& source) {
    source.attach<lightBeam::Source>();
}

}  // namespace mirefall
