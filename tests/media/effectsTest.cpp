/*
 * Creates particle effects by name and checks when they play, rest, pause and resume, both through
 * the camera and through a paused tree. The last test covers how the camera moves the world.
 */
#include "base/assets/bundleReader.h"
#include "media/camera.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "media/treeHelpers.h"
#include "platform/system/files.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Effects = RunFixture;

TEST_F(Effects, EveryFileHasItsPictureAndEmits) {
    int count = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(files::resourceFolder() / "lib/src/effects")) {
        const Ref<Effect> effect = createEffect(nullptr, file.path().stem().string());
        step();
        EXPECT_GT(effect->particleCount(), 0) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
    EXPECT_FALSE(logged("ignored"));
    EXPECT_TRUE(missing.empty());

    // Nothing was missing until here, so the list must hold this one entry. An unknown name is
    // reported and doesn't end the test.
    createEffect(nullptr, "nonesuch");
    EXPECT_EQ(missing, std::vector<std::string>{"effect nonesuch"});
}

TEST_F(Effects, TheLastOverrideWinsAndDoesNotStick) {
    EXPECT_EQ(
        createEffect(nullptr, "fumo", {{"maxParticles", 10}, {"maxParticles", 777}})->params.maxParticles,
        777);
    // The second effect is made without overrides and must have the file's own value, so an
    // override may not be written into anything the two share.
    EXPECT_NE(createEffect(nullptr, "fumo")->params.maxParticles, 777);
}

TEST_F(Effects, FarOnesRestAndOnlyThoseTheirOwnersWantComeBack) {
    const Ref<Group> world = newGroup(nullptr);
    const Ref<Effect> wanted = createEffect(world, "fumo"), stopped = createEffect(world, "fumo"),
                      unlisted = createEffect(world, "fumo");
    stopped->stopEffect();
    Camera camera;
    // Distances add up over the calls: 0, then 100, then 101, and back to 0. The wanted effect
    // still plays at 100 and rests at 101. On the way back only its flag and state bring it back;
    // the one stopped by its owner stays stopped.
    const auto travel = [&](double distance, bool isNear) {
        wanted->isOggettoVicino = stopped->isOggettoVicino = isNear;
        world->translate(distance, 0);
        camera.updateEmitters(*world);
    };
    travel(0, false);
    travel(100, false);
    EXPECT_EQ(wanted->state(), EmitterState::playing);
    travel(1, false);
    EXPECT_EQ(wanted->state(), EmitterState::stopped);
    EXPECT_EQ(unlisted->state(), EmitterState::playing);
    travel(-101, true);
    EXPECT_EQ(wanted->state(), EmitterState::playing);
    EXPECT_EQ(stopped->state(), EmitterState::stopped);
}

TEST_F(Effects, PausingATreeTwiceStillResumesWhatItsSpritesCarried) {
    const Ref<Group> world = newGroup(nullptr);
    const Ref<SmartSprite> sprite = newSmartSprite("moschini.png", "go", world);
    const Ref<Effect> playing = createEffect(sprite, "fumo"), stopped = createEffect(sprite, "fumo"),
                      loose = createEffect(world, "fumo");
    stopped->stopEffect();
    pauseAllSprites(world, true);
    // The second pause finds the effects paused already and must not forget that one of them had
    // been playing. The loose effect hangs on the world, not on a sprite, and is never paused.
    pauseAllSprites(world, true);
    EXPECT_FALSE(sprite->strato1()->isPlaying());
    EXPECT_EQ(playing->state(), EmitterState::paused);
    EXPECT_EQ(loose->state(), EmitterState::playing);
    pauseAllSprites(world, false);
    EXPECT_TRUE(sprite->strato1()->isPlaying());
    EXPECT_EQ(playing->state(), EmitterState::playing);
    EXPECT_EQ(stopped->state(), EmitterState::stopped);
}

TEST_F(Effects, TheCameraJumpsOrEasesOntoTheHerosMiddle) {
    const Ref<Group> world = newGroup(nullptr);
    // The camera aims at half the height of 82 above the feet: 500 - 41 = 459.
    Camera::move(*world, {1000, 500}, 82, false);
    EXPECT_EQ(world->localToContent({1000, 459}), screen::center);
    // Each eased move covers a tenth of what is left, so a distance of 100 becomes 90 and then 81.
    for (int i = 0; i < 2; ++i) Camera::move(*world, {1100, 500}, 82, true);
    EXPECT_NEAR(world->localToContent({1100, 459}).x, screen::centerX + 81, 1e-9);
}

}  // namespace
}  // namespace mirefall
