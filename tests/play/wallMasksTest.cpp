/*
 * Runs a level and reads back how upright walls change what is drawn: the mask that cuts the
 * zombie's figure, and the width of the light above the hero. Each check moves a figure, steps the
 * level twice so that the drawing catches up, and only then reads the mask or the scale. The
 * zombie's places are offsets from the screen's centre.
 */
#include "play/playFixture.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

class WallMasks : public PlayFixture {
public:
    static Entity& wall() {
        for (const Ref<Node>& child : level().mainFrame->children())
            if (Entity* thing = entityOf(child); thing && thing->isMuro && thing->vert) return *thing;
        throw std::logic_error("no upright wall");
    }
    static Enemy& zombie() { return *level().zombies.front(); }
    /// Puts the zombie there, at rest, and lets the masks be redrawn.
    bool isMaskedAt(Vec2 offset) {
        zombie().aspe = true;
        zombie().setPosition(screen::center + offset);
        step(2);
        return zombie().visual()->mask.texture != nullptr;
    }
};

// The plain level's upright wall stands at x 100, 12 wide; its foot reaches from y -124 to -50.
constexpr Vec2 kBesideTheWall{118, -90}, kInTheOpen{300, -90};

TEST_F(WallMasks, AFigureBesideAnUprightWallIsCutAtTheWallsFarSide) {
    enter();
    ASSERT_TRUE(isMaskedAt(kBesideTheWall));
    const Mask& mask = zombie().visual()->mask;
    // The far side is the wall's left edge, 100 - 6 = 94. The mask's x is counted from the zombie
    // at 118, so about -24 is expected.
    EXPECT_NEAR(mask.x, 100 - 6 - kBesideTheWall.x, 1);
    EXPECT_EQ(mask.scaleX, -1);
    EXPECT_FALSE(isMaskedAt(kInTheOpen));

    const struct {
        const char* what;
        void (*change)();
        bool isMasked;
    } cases[] = {
        {"a low handrail", [] { wall().corrimano = 50; }, false},
        {"a taller handrail", [] { wall().corrimano = 60; }, true},
        {"a wall that casts no shadow", [] { wall().noOmbra = true; }, false},
        {"a hidden wall", [] { wall().node()->isVisible = false; }, false},
        {"a dead zombie", [] { zombie().morto = true; }, false},
        {"a zombie cat", [] { zombie().isGatto = true; }, false},
    };
    for (const auto& row : cases) {
        // Each row enters the level again, or a flag set by one row, such as noOmbra, would still
        // hold in the next.
        enter();
        row.change();
        EXPECT_EQ(isMaskedAt(kBesideTheWall), row.isMasked) << row.what;
    }
}

TEST_F(WallMasks, TheHerosGlowNarrowsBetweenTwoWalls) {
    enter(R"({"muri": [{"vert": true, "x": 100, "y": -150, "w": 12, "h": 200},
                       {"vert": true, "x": 170, "y": -150, "w": 12, "h": 200}]})");
    // x 135 is midway between the walls at 100 and 170.
    standAt({135, -90});
    step(2);
    EXPECT_EQ(lights::luceSuperiore()->xScale, 1.5);
    standAt({-300, -90});
    step(2);
    EXPECT_EQ(lights::luceSuperiore()->xScale, 3);
}

}  // namespace
}  // namespace mirefall
