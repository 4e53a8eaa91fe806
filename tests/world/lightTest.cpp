/*
 * Renders the level and reads pixels back to check torch, lamps, shadows and the clipping of
 * figures at walls. The tests that need lighting call lights::init themselves; the side wall test
 * leaves it out, so its floor shows pure white and the figure pure black. Where a light's place or
 * scale is enough, the test reads the node instead of the screen.
 */
#include "support/levelFixture.h"

namespace mirefall {
namespace {

/// On a white floor, so that a pixel shows the light that falls on it.
struct LightTest : LevelFixture {
    LightTest() { newRect(level().gruppoPavimento, screen::centerX, screen::centerY, 3000, 3000); }

    double brightness(Vec2 offset) {
        step(2);
        const Pixels pixels = readScreen();
        // Goes through the main frame, so an offset names the same spot of the level even after
        // the view has moved with the hero.
        const Vec2 at =
            level().mainFrame->localToContent(screen::center + offset) * pixels.width / screen::width;
        return pixels.at(static_cast<int>(at.x), static_cast<int>(at.y)).b;
    }
};

TEST_F(LightTest, TheTorchLightsTheFloorAndBodiesCastShadows) {
    Entity& crate = addWall({50, 0}, 30, 30);
    lights::init();
    // Measured as far to the left as the shadowed spot lies to the right, so the two match once
    // the crate casts no shadow.
    const double lit = brightness({-90, 0});
    EXPECT_GT(lit, 0.6);
    EXPECT_LT(brightness({90, 0}), lit * 0.6);
    EXPECT_LT(brightness({380, 0}), 0.1);

    crate.noOmbra = true;
    EXPECT_NEAR(brightness({90, 0}), lit, 0.03);
    spegniLuce();
    EXPECT_LT(brightness({-90, 0}), lit * 0.6);
}

TEST_F(LightTest, ALampStaysInItsPlaceWhileTheHeroWalks) {
    // Before lights::init there is nothing to hold a lamp, and null comes back.
    EXPECT_EQ(lights::creaLuce({.x = 350, .y = 100}), nullptr);
    lights::init();
    const double before = brightness({350, 100});
    EXPECT_GT(before, 0.3);
    hero().node()->translate(700, 160);
    EXPECT_NEAR(brightness({350, 100}), before, 0.02);
}

TEST_F(LightTest, ALightFollowsWhileNearAndGoesWithItsFollower) {
    lights::init();
    Entity& torchBearer = addThing({100, 0});
    // The reference keeps the light alive after it leaves the scene, so isRemoved can still be
    // asked.
    const Ref<Light> light = lights::creaLuce({.follower = &torchBearer});
    step(2);
    EXPECT_EQ(light->x(), 100);
    torchBearer.isOggettoVicino = false;
    step(2);
    // Out of range the light is moved far off the screen but kept; it is removed once its
    // follower's node goes.
    EXPECT_LT(light->x(), -screen::width);
    torchBearer.node()->remove();
    step(2);
    EXPECT_TRUE(light->isRemoved());
}

TEST_F(LightTest, ASideWallCutsOffWhatWouldPokeThroughIt) {
    Entity& wall = addWall({100, 0}, 4, 300);
    Enemy& zombie = addZombie({0, 0});
    // As a sensor it is not pushed out of the wall, and can stand 6 from its middle.
    zombie.body().setSensor(true);
    newRect(zombie.sprite(), 0, 0, 200, 200, kBlack);
    // Both facings are tried because a flipped figure mirrors its own coordinates, and the cut
    // must still fall on the wall's far side.
    for (const int facing : {1, -1})
        for (const int side : {1, -1}) {
            zombie.node()->xScale = facing;
            zombie.setPosition(wall.position() + Vec2{6.0 * side, 0});
            EXPECT_EQ(brightness({100.0 + 8 * side, -20}), 0);
            EXPECT_EQ(brightness({100.0 - 8 * side, -20}), 1);
        }
    // The zombie still stands left of the wall from the last round; with corrimano set, its black
    // now shows on the far side too.
    wall.corrimano = 50;
    EXPECT_EQ(brightness({108, -20}), 0);
}

TEST_F(LightTest, TheGlowStopsAtAWallAndDoesNotFlickerBetweenTwo) {
    addWall({100, 0}, 20, 300);
    addWall({-220, 0}, 20, 300);
    lights::init();
    EXPECT_LT(brightness({160, 0}), 0.1);
    // Two frames in a row, since a glow wavering between the two walls could pass a single look.
    for (int frame = 0; frame < 2; ++frame) {
        step();
        EXPECT_EQ(lights::luceSuperiore()->xScale, 3);
    }
    addWall({-100, 0}, 20, 300);
    step();
    EXPECT_EQ(lights::luceSuperiore()->xScale, 1.5);
}

}  // namespace
}  // namespace mirefall
