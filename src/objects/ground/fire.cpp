// A rectangle of burning floor. It stops the hero, lets zombies through, and sets both alight.
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "objects/kinds.h"
#include "platform/core/random.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kDefaultHalfSize = 10, kFlameSpacing = 30, kJitter = 15, kCornerInset = 10;
// A double, because std::clamp in flamesAcross needs all three arguments to be of one type.
constexpr double kMostFlamesASide = 64;
constexpr Millis kPuffTime = 1s, kSmokeLifetime = 5s;

// The count is clamped before the cast, so a huge area cannot overflow the int and a tiny one
// still gets a flame. A half size of 100 gives 200 / 30 = 6.67, cut to 6; the default 10 gives
// 0.67, raised to 1.
int flamesAcross(double halfSize) {
    return static_cast<int>(std::clamp(2 * halfSize / kFlameSpacing, 1.0, kMostFlamesASide));
}

// Dividing keeps the sign of each scale, so a mirrored flame stays mirrored.
void halve(Node& flame) {
    flame.setScale(flame.xScale / 2, flame.yScale / 2);
}

// The constructor lights the area and hangs the ways of putting it out on it; spegni() undoes the
// burning part once. Timers and actions keep `this` and a reference to the area, so neither may
// move, and both must be there whenever one of them runs.
class FireArea {
public:
    // The area needs its node and position before this runs, since flames, sparks and smoke are
    // placed by them. The grid size and seed_ are set before the body, which placeOf() relies on.
    FireArea(Ostacolo& area, Vec2 half)
        : area_(area), half_(half), columns_(flamesAcross(half.x)), rows_(flamesAcross(half.y)) {
        for (int column = 1; column <= columns_; ++column)
            for (int row = 1; row <= rows_; ++row) addFlame(column, row);
        // Two small flames burn at the lower corners, 10 units in from each side. addFlame(1, 1)
        // has already halved them as edge flames, so they end at a quarter of the usual size.
        for (const int side : {-1, 1}) {
            Node& flame = addFlame(1, 1);
            halve(flame);
            flame.setPosition(area.position() + Vec2{side * (half.x - kCornerInset), half.y});
        }
        addParticles();
        util::makeTimer(100ms, [this] { addLight(); });

        // Both ways out lead to spegni(), which ignores every call after the first, so a slow and
        // a direct one may overlap.
        area.spegni = [this] { spegni(); };
        // The delay of 0.5 to 3 seconds is drawn anew each time the action runs.
        area.defineAction("spegniLento",
                          [this] { util::makeTimer(randomInt(5, 30) * 100ms, [this] { spegni(); }); });
        area.passThrough([&area](Entity& other) {
            // The hero and paper are lit only if they do not burn yet; a zombie is handed to
            // incendia() on every call. Only zombies get true back, so paper and the hero are
            // refused passage even when they catch fire.
            const bool catches = !other.aFuoco && (other.isPersonaggioPrincipale || other.isFoglio);
            if (catches || other.isZombie) incendia(other, &area);
            return other.isZombie;
        });
    }

private:
    // Gives the same place for the same column, row and seed_. The fraction of the noise, less a
    // half, times 15 shifts the flame by -7.5 up to 7.5, equally in x and y. Without that shift, a
    // half width of 45 makes three columns at -22.5, 7.5 and 37.5 from the centre, and three rows
    // stand at -10, 20 and 50. A single row stands at 20.
    Vec2 placeOf(int column, int row) const {
        const double noise = std::sin(column * 12.9898 + row * 78.233 + seed_) * 43758.5453;
        const double jitter = (noise - std::floor(noise) - 0.5) * kJitter;
        return area_.position() + Vec2{kFlameSpacing * (column - 1) - half_.x / 2 + jitter,
                                       kFlameSpacing * row - (rows_ > 1 ? 40 : 10) + jitter};
    }

    Node& addFlame(int column, int row) {
        const Vec2 place = placeOf(column, row);
        const Ref<SmartSprite> flame =
            newSmartSprite("fiamma.png", "go", level().mainFrame, place.x, place.y);
        flame->xScale = 2.5 + 0.1 * randomInt(5, 10);
        flame->yScale = 2 + 0.1 * randomInt(0, 10);
        flame->strato1()->timeScale = 0.8 - 0.02 * randomInt(10);
        flame->anchorY = 0.9;
        // Flames in the outer columns are smaller, which softens the edge. With one column, every
        // flame is an edge flame.
        if (column == 1 || column == columns_) {
            halve(*flame);
            flame->xScale *= randomSign();
        }
        // Kept so that spegni() can shrink the flames away.
        flames_.push_back(&level().addDecor(flame));

        const Ref<Picture> ash = createNewImage("lib/img/scenes/pavimenti/cenere.png", place.x, place.y,
                                                level().gruppoPavimentoImpermeabile);
        // Read after the halving above, so ash under an edge flame is smaller too. No pointer to
        // the ash is kept: it stays on the floor when the fire is out.
        ash->xScale = flame->xScale / 2 * randomSign();
        ash->yScale = flame->yScale / 2 * randomSign();
        return *flame;
    }

    // `look` is a copy, so the shared settings can be appended to it. The lifespan of 5 has to
    // agree with kSmokeLifetime, which spegni() waits out before it removes the last puff.
    Ref<Effect> makeSmoke(EffectOverrides look) const {
        look.insert(look.end(), {{"maxParticles", 1},
                                 {"particleLifespan", 5},
                                 {"startColorAlpha", 0.75},
                                 {"textureFileName", "lib/img/oggetti/fog1.png"}});
        const Ref<Effect> smoke = createEffect(level().mainFrame, "fumo", look);
        smoke->setPosition(area_.position());
        return smoke;
    }

    void addParticles() {
        // The sparks live in the area's own group and so sit at 0, 0, while the smoke lies in the
        // main frame and needs the area's position. That is why the smoke is also listed among the
        // area's dipendenze.
        sparks_ = createEffect(area_.node()->asGroup(), "fiammaIncendio",
                               {{"sourcePositionVariancex", half_.x},
                                {"sourcePositionVariancey", half_.y},
                                {"maxParticles", 10}});
        sparks_->setPosition(0, 0);
        smoke_ = makeSmoke({{"blendFuncSource", 0},
                            {"particleLifespanVariance", 3},
                            {"sourcePositionVariancex", half_.x},
                            {"sourcePositionVariancey", half_.y},
                            {"startParticleSize", 50},
                            {"startParticleSizeVariance", 50}});
        area_.dipendenze.push_back({.node = smoke_, .cicciaSu = true});
    }

    void addLight() {
        // Decided when the timer fires, not when the fire is built: an area put out within the
        // first 100 ms gets its light switched off from the start.
        area_.luceOffNow = !area_.aFuoco || area_.def.flag("noLuce");
        const auto [x, y] = area_.def.offset();
        lights::creaLuce({.x = x,
                          .y = y,
                          .color = {1, 0.9, 0.75},
                          .xScale = half_.x * 0.1,
                          .yScale = half_.y * 0.1,
                          .follower = &area_});
    }

    void spegni() {
        // Clears the flag and tests its old value in one step, so a second call cannot remove the
        // flames or raise the puff again.
        if (!std::exchange(area_.aFuoco, false)) return;
        area_.suono.clear();
        area_.switchBody(false);
        area_.luceOff();
        sparks_->stopEffect();
        smoke_->stopEffect();
        // Random times and delays keep the flames from vanishing all at once.
        for (const Entity* flame : flames_)
            transitionAndRemove(
                flame->node(),
                {.scale = 0.1, .alpha = 0, .time = randomInt(5) * 100ms, .delay = randomInt(3) * 100ms});

        // One big black puff from the very centre, with no spread in place or lifespan.
        const Ref<Effect> puff = makeSmoke({{"blendFuncSource", 1},
                                            {"startColorRed", 0},
                                            {"startColorGreen", 0},
                                            {"startColorBlue", 0},
                                            {"particleLifespanVariance", 0},
                                            {"sourcePositionVariancex", 0},
                                            {"sourcePositionVariancey", 0},
                                            {"startParticleSize", 200},
                                            {"startParticleSizeVariance", 5}});
        util::makeTimer(kPuffTime, [puff] { puff->stopEffect(); });
        // A particle born just before the puff stops at 1 s still lives 5 s, so removal waits
        // until 6 s. The Ref in each lambda keeps the puff alive until then.
        util::makeTimer(kPuffTime + kSmokeLifetime, [puff] { puff->remove(); });
    }

    Ostacolo& area_;
    Vec2 half_;
    int columns_, rows_, seed_ = randomInt(1000);
    std::vector<Entity*> flames_;
    Ref<Effect> sparks_, smoke_;
};

}  // namespace

void kinds::fuoco(Ostacolo& area) {
    const Record& entry = area.def;
    // The record's w and h are half sizes: w = 45 makes a fire 90 units wide. Without them it is
    // 20 by 20.
    const Vec2 half{entry.number("w", kDefaultHalfSize), entry.number("h", kDefaultHalfSize)};
    const Ref<Group> group = newGroup(level().mainFrame, entry.position().x, entry.position().y);
    newRect(group, 0, 0, 2 * half.x, 2 * half.y)->isVisible = false;  // Gives the group its size.
    area.setNode(group);
    // aFuoco must be true before the fire can be put out, as spegni() does nothing without it.
    area.isFuoco = area.aFuoco = area.isAccendente = area.noOmbra = area.posizionato = true;
    area.piedi = BodyBox{0, 0, half.x, half.y};
    level().perShop.fuoco = true;
    // Comes last, because the constructor of FireArea uses the node set above.
    area.attach<FireArea>(half);
}

}  // namespace mirefall
