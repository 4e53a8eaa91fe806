/*
 * Checks how particle emitters are born, paused, stopped and removed, and in which space their
 * particles live. Time moves only through step() and wait(), so counts can be compared exactly.
 * Emitters at rest get special attention: start() and stop() must both set them going again.
 */
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Emitters = RunFixture;

TEST_F(Emitters, GiveTheirWholeBurstThenFinishAndRestartWithoutTouchingTheGamesRandomNumbers) {
    seedRandom(7);
    // The first number after seeding is noted and the seed set again. The last check draws that
    // number once more, which fails if the varied particle speeds used up any of the game's
    // sequence.
    const double expected = randomUnit();
    seedRandom(7);
    const auto params = EmitterParams::parse(R"({"maxParticles": 30, "duration": 0.1, "speedVariance": 9})");
    const Ref<Emitter> burst = newNode<Emitter>(nullptr, params.value(), nullptr);
    wait(200ms);
    EXPECT_EQ(burst->state(), EmitterState::stopped);
    EXPECT_EQ(burst->particleCount(), 30);
    wait(1s);
    EXPECT_EQ(burst->particleCount(), 0);

    burst->start();
    step();
    const int born = burst->particleCount();
    EXPECT_GT(born, 0);
    burst->pause();
    wait(2s);
    EXPECT_EQ(burst->particleCount(), born);
    EXPECT_EQ(randomUnit(), expected);
}

TEST_F(Emitters, OneAtRestGoesOnWhenItStartsOrIsStoppedWithParticlesLeft) {
    const EmitterParams dots{.maxParticles = 5, .particleLifespan = 0.5};
    const Ref<Emitter> first = newNode<Emitter>(nullptr, dots, nullptr),
                       second = newNode<Emitter>(nullptr, dots, nullptr);
    first->stop();
    step();
    EXPECT_EQ(first->particleCount(), 0);
    EXPECT_GT(second->particleCount(), 0);
    second->stop();
    wait(1s);
    EXPECT_EQ(second->particleCount(), 0);

    first->start();
    step();
    EXPECT_GT(first->particleCount(), 0);
    first->pause();
    wait(1s);
    EXPECT_GT(first->particleCount(), 0);
    // Paused particles do not age, so stopping has to wake the emitter for them to die out.
    first->stop();
    wait(1s);
    EXPECT_EQ(first->particleCount(), 0);

    // Removed at rest, and removed as it starts.
    second->remove();
    first->start();
    first->remove();
    step();
    EXPECT_EQ(first->particleCount() + second->particleCount(), 0);
}

TEST_F(Emitters, ParticlesStayInTheirAbsoluteSpaceOrMoveAlong) {
    const EmitterParams dot{.maxParticles = 1, .particleLifespan = 100, .startParticleSize = 10};
    const Ref<Group> world = newGroup(nullptr), carrier = newGroup(world, 100, 100);
    newNode<Emitter>(carrier, dot, nullptr)->setAbsolutePosition(world);
    newNode<Emitter>(carrier, dot, nullptr)->setY(50);
    step();
    carrier->setX(200);
    world->setX(30);
    const Pixels pixels = readScreen();
    // The first particle was born at (100, 100) in world and follows only world's shift of 30, not
    // the carrier's move to 200. The second one follows both, to x 230.
    EXPECT_GT(pixels.at(130, 100).r, 0.9);
    EXPECT_LT(pixels.at(230, 100).r, 0.1);
    EXPECT_GT(pixels.at(230, 150).r, 0.9);
}

}  // namespace
}  // namespace mirefall
