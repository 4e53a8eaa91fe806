// Ponds, shallows, rivers, waterfalls, splash curtains and swimming pools.
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/animations.h"
#include "media/sound/soundMng.h"
#include "objects/ground/ground.h"
#include "objects/ground/splashes.h"
#include "objects/kinds.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kDefaultSize = 600, kCalm = 0.001;
constexpr int kFlowLayers = 10;
constexpr Vec2 kFlowTile{540, 360};
constexpr Millis kFlowInterval = 36ms;
constexpr Color kStillTint{0.15, 0.2, 0.1}, kFlowTint{0.25, 0.4, 0.2}, kShallowTint{0.15, 0.2, 0.2, 0.5};
constexpr Color kCurtainTint{0.6, 0.8, 0.9, 0.7}, kPoolTint{0, 0.85, 1}, kSplashColor{0.35, 0.4, 0.3};
constexpr double kBankHeight = 20, kShallowsInset = 13, kPoolRimHeight = 50, kCurtainFootY = 180;

/// Makes the object a group in `layer`, and gives the rectangle that fills it.
Ref<Shape> layWater(Ostacolo& object, Group* layer) {
    const Ref<Group> group = newGroup(layer);
    object.setNode(group);
    object.noOmbra = true;
    return newRect(group, 0, 0, object.def.number("w", kDefaultSize), object.def.number("h", kDefaultSize));
}

void ripple(Shape& surface, Color tint) {
    animations::sea(&surface, kWaterPicture, kCalm);
    surface.setFillColor(tint);
}

/// The shadow of its far edge.
Ref<Shape> shadeTop(const Shape& surface, double height, double alpha) {
    // Positions are centres, so this sets the strip flush with the top: on a surface 600 high a
    // strip of 20 sits at y = -290 and covers -300 to -280.
    return newRect(surface.parent(), 0, (height - surface.height()) / 2, surface.width(), height,
                   kBlack.withAlpha(alpha));
}

// Builds the look and behaviour from the entry's flags, then stays with the object to serve its
// timer and actions. Those hold `this`, so it must keep its address for as long as they can fire.
class Water {
public:
    explicit Water(Ostacolo& water)
        : water_(water), base_(layWater(water, level().mainFrame)), isFalling_(water.def.flag("cascata")) {
        const Record& entry = water.def;
        water.isAcqua = true;
        water.isBloccante = !isFalling_ && !entry.flag("inerme");
        water.isPiatto = water.alwaysDown = !isFalling_;

        const bool flows = isFalling_ || entry.flag("flusso");
        // The order matters: the curtain keeps a sound that the flow has already set, and
        // overrides the blocking chosen above.
        if (flows) addFlow();
        if (entry.flag("splash")) makeCurtain();
        if (entry.flag("bassa")) makeShallow();
        if (!flows && !entry.flag("splash")) ripple(*base_, kStillTint);

        water.defineAction("asciuga", [this] { asciuga(); });
        // Level data may still call these two, which have no effect.
        for (const char* name : {"cerchiOn", "cerchiOff"}) water.defineAction(name, nullptr);
    }

private:
    Group& group() const { return *water_.node()->asGroup(); }

    void addFlow() {
        water_.suono = "fiume";
        for (int n = 0; n < kFlowLayers; ++n) {
            const Ref<Shape> layer = newRect(&group(), 0, 0, base_->width(), base_->height(), kFlowTint);
            paintTiled(layer, "scenes/pavimenti/pozza", kFlowTile);
            // The layers run from alpha 1 down to 0.1, each with its picture shifted by a further
            // tenth, so that the copies do not coincide.
            layer->alpha = 1 - 0.1 * n;
            layer->fill.y = 0.1 * n;
            layers_.push_back(layer);
        }
        flow_ = util::makeTimer(
            kFlowInterval, [this] { flow(); }, kForever);
    }

    // Moves each layer at its own pace, so that they slide over one another. Per tick a
    // waterfall's layer 1 shifts by 0.02 and layer 10 by 0.2. In a river layer 10 slides 0.01 and
    // turns 0.05, while layer 9 slides 0.00675 and turns 0.045 the other way.
    void flow() {
        for (int i = 1; i <= kFlowLayers; ++i) {
            Fill& fill = layers_[i - 1]->fill;
            const bool isEven = i % 2 == 0;
            if (isFalling_) {
                fill.y -= 0.02 * i;
            } else {
                fill.x += (isEven ? 0.001 : 0.00075) * i;
                fill.rotation += (isEven ? 0.005 : -0.005) * i;
            }
        }
    }

    // The curtain starts hidden and as a sensor; `accendi` shows it and makes it solid, and
    // `spegni` dries it up. It is marked as blocking whatever `cascata` or `inerme` said.
    void makeCurtain() {
        if (water_.suono.empty()) water_.suono = "cascata";
        ripple(*base_, kCurtainTint);
        const Ref<Effect> spray = createEffect(&group(), "schizziTanti",
                                               {{"startParticleSize", 55},
                                                {"sourcePositionVariancex", 40},
                                                {"sourcePositionVariancey", 10},
                                                {"blendFuncSource", 772}});
        spray->setPosition(0, kCurtainFootY);
        spray->stopEffect();
        group().isVisible = false;
        water_.isBloccante = water_.setIsSensor = true;

        water_.defineAction("accendi", [this, spray] {
            group().isVisible = true;
            spray->playEffect();
            // Setting the flag was enough while the object was being built; now that it has a
            // body, the body must change too.
            water_.setIsSensor = false;
            water_.body().setSensor(false);
            water_.suono = "cascata";
        });
        water_.defineAction("spegni", [this] {
            asciuga();
            water_.suono.clear();
            soundMng::effetto("cascata2").play(0.5);
            soundMng::effetto("cascata2").fadeOut(500ms);
        });
    }

    void makeShallow() {
        water_.bassa = water_.setIsSensor = true;
        // The feet box spans the full width but stops 13 short at top and bottom: 600 by 600 gives
        // half sizes of 300 and 287.
        water_.piedi = BodyBox{0, 0, base_->width() / 2, base_->height() / 2 - kShallowsInset};
        level().acqua.push_back(&water_);
        group().alpha = 0.5;
        base_->setFillColor(kShallowTint);
        const Ref<Shape> bank = shadeTop(*base_, kBankHeight, 0.25);
        bank->noColor = true;
        bank->isVisible = !water_.def.flag("nascondiBordo");
        water_.def.setDefault("color", kSplashColor);
        makeSplashSurface(water_, water_.def.color().value_or(kSplashColor));
    }

    // Dries the water up once: `asciutto_` is never reset, so later calls return straight away.
    void asciuga() {
        if (std::exchange(asciutto_, true)) return;
        soundMng::effetto("scolo").play(0.5);
        flow_.cancel();
        // The list is emptied before its actions run, so each runs once and may add to the list
        // without upsetting this loop.
        for (const Action& surface : std::exchange(level().onAffiora, {})) surface();
        water_.switchBody(false);

        const Millis time{water_.def.number("velocitaAsciugatura", 1000)};
        const double fall = group().y() + group().height();
        int i = 0;
        for (Node* part : group().children()) {
            // `++i` also sets the number used below. At the default 1000 ms the third part shrinks
            // to a third of its width and fades in 700 ms; from the tenth on the time is zero, and
            // `max` keeps it from going negative.
            part->setWidth(part->width() / ++i);
            Tween away{.alpha = 0, .time = std::max(time - i * 100ms, Millis())};
            if (isFalling_) {
                away.y = fall;
                away.yScale = 0.01;
            }
            transition(part, away);
        }
        // Takes twice the base time, so that the parts finish their own fades first.
        transition(&group(), {.alpha = 0, .time = 2 * time});
    }

    Ostacolo& water_;
    Ref<Shape> base_;
    std::vector<Ref<Shape>> layers_;
    Timer flow_;
    bool isFalling_, asciutto_ = false;
};

}  // namespace

void kinds::acqua(Ostacolo& water) {
    water.attach<Water>();
}

void kinds::piscina(Ostacolo& pool) {
    // No `Water` is attached here, so a pool gets none of its actions, flow or drying.
    const Ref<Shape> surface = layWater(pool, level().gruppoPavimento);
    ripple(*surface, kPoolTint);
    shadeTop(*surface, kPoolRimHeight, 0.5);
    pool.skipZsorting = true;
}

}  // namespace mirefall
