/*
 * Builds doors, hedges, rain, thunder and fog in a running scene, lets time pass by frames or by
 * the clock, and then reads the nodes, the sounds or the screen. The tests hang what they build on
 * one world group, so removing that group is also how the clean-up is tested. Several of them look
 * at the middle of a movement as well as its end, so their waits are tied to its length. Where a
 * test only rules something out, it also counts what it saw, so that an empty scene can't pass.
 */
#include "media/decor/ambient.h"
#include "media/decor/door.h"
#include "media/decor/outdoors.h"
#include "media/decor/weather.h"
#include "media/sound/soundMng.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

class Decor : public RunFixture {
protected:
    Decor() { soundMng::loadAllSoundEffects({}, true); }
    // Adds up how many of the variants 1 to 3 are sounding, so a test needn't know which one was
    // picked. The name must match in full: "porta" covers "porta1" but not "portaC1", which is why
    // the door test adds two families.
    static int playing(const std::string& family) {
        int count = 0;
        for (const char* variant : {"1", "2", "3"}) count += soundMng::effetto(family + variant).isPlaying();
        return count;
    }

    Ref<Group> world = newGroup(nullptr);
};

TEST_F(Decor, ADoorLetsThroughFromTheStartOfOpeningToTheEndOfClosing) {
    const Ref<Door> door = imgLoader::porta(0, 0, world, {.seqRetro = 1}).door;
    door->testo = newGroup(door->anta);
    door->apri();
    step();
    // Both calls come one frame into the swing and must change nothing. A single sound is heard,
    // and the door still ends up open.
    door->apri();
    door->chiudi();
    // The way is free as soon as the leaf starts to move, although the door doesn't count as open
    // until the swing ends.
    EXPECT_TRUE(door->isBodyPaused);
    EXPECT_FALSE(door->isAperta);
    EXPECT_EQ(playing("porta") + playing("portaC"), 1);
    wait(550ms);
    EXPECT_TRUE(door->isAperta);
    EXPECT_EQ(door->anta->xScale, -1);
    EXPECT_EQ(door->children().back(), door->antaRetro.get());
    EXPECT_FALSE(door->testo->isVisible);

    door->chiudi();
    wait(400ms);
    // At 400 ms the door is still closing and still lets things through. The 150 ms that follow
    // bring it to 550 ms, past the end, where both flags fall together.
    EXPECT_TRUE(door->isAperta && door->isBodyPaused);
    wait(150ms);
    EXPECT_FALSE(door->isAperta || door->isBodyPaused);
    EXPECT_EQ(door->children().back(), door->anta.get());
    EXPECT_TRUE(door->testo->isVisible);
}

TEST_F(Decor, ADoorWhoseSwingWasCutShortSwingsAgain) {
    const Ref<Door> gate = imgLoader::porta(0, 0, world, {.seq = 35}).door;
    gate->apri();
    EXPECT_EQ(playing("cancelloCimitero"), 1);
    step(5);
    // Cuts the opening short after five frames. The next apri() must start a full swing, not be
    // ignored as if the first were still under way.
    gate->chiusa();
    gate->apri();
    wait(550ms);
    EXPECT_TRUE(gate->isAperta);
    gate->chiudi();
    // Removes the gate while it is closing, then waits past the time the swing would have ended.
    // No expectation follows: getting through the wait is the check.
    gate->remove();
    wait(550ms);
}

TEST_F(Decor, HedgePiecesJoinUpAndOnlyTheTopOneFades) {
    // Three rows are given, but the last is empty and makes no block, hence the two expected
    // below.
    HoleLook look{
        .shape = {{true}, {true, true}, {}}, .creaMuri = "scenes/pavimenti/siepe", .altezzaSiepe = 90};
    const Hole hedge = imgLoader::creaBuco({world, world, world}, {10, 20}, look);
    ASSERT_EQ(hedge.blocks.size(), 2u);
    const HoleBlock &upper = hedge.blocks[0], &lower = hedge.blocks[1];
    EXPECT_EQ(lower.picture->position(), screen::center + (Vec2{10, 100}));
    EXPECT_TRUE(upper.fades);
    EXPECT_FALSE(lower.fades);
    // The upper edge of the lower block's feet must meet the upper picture's y exactly, so the
    // pieces join without a gap.
    EXPECT_EQ(lower.picture->y() + lower.piedi->y - lower.piedi->halfHeight, upper.picture->y());
    EXPECT_NE(upper.picture->fill.image(), lower.picture->fill.image());

    look.inerme = true;
    EXPECT_TRUE(imgLoader::creaBuco({world, world, world}, {}, look).blocks.empty());
    EXPECT_TRUE(missing.empty());
}

TEST_F(Decor, RainLandsOnlyOnTheFloorAndAllWeatherEndsWithItsGroup) {
    const Ref<Group> ground = newGroup(world);
    imgLoader::pioggia(
        world, ground, [] { return screen::center; }, 100, 400);
    imgLoader::fulmini(0, 0, world);
    imgLoader::lucciole(0, 0, world, 3);
    imgLoader::waterDrops(world);
    step();
    EXPECT_FALSE(soundMng::effetto("tuono").isPlayed());
    // Long enough for thunder to be heard at least once. The same wait is repeated after the world
    // is removed, so a timer left running would have had time to show itself.
    wait(26s);
    EXPECT_TRUE(soundMng::effetto("tuono").isPlayed());
    ASSERT_GT(ground->numChildren(), 0);
    for (int ripple = 0; ripple < ground->numChildren(); ripple += 5)
        EXPECT_LE(std::abs(ground->children()[ripple]->x() - screen::centerX), 100);
    EXPECT_TRUE(missing.empty());

    world->remove();
    soundMng::onSceneDestroy();
    wait(26s);
    // Asks whether it is playing now, as isPlayed() was already true before the removal.
    EXPECT_FALSE(soundMng::effetto("tuono").isPlaying());
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(Decor, RainDoesNotLandUnderARoof) {
    // The hero stands under a roof 300 wide; only the strip beyond it, to his right, is open sky.
    const Ref<Group> ground = newGroup(world);
    // The sizes are halves, so the roof reaches 150 to either side of the hero, while rain falls
    // up to 400 away.
    const Bounds roof = Bounds::around(screen::center, 150, 400);
    imgLoader::pioggia(world, ground, [] { return screen::center; }, 400, 400, {roof});
    int seenOutside = 0;
    for (int frame = 0; frame < 360; ++frame) {
        step();
        for (int ripple = 0; ripple < ground->numChildren(); ripple += 5) {
            const Node& splash = *ground->children()[ripple];
            // A splash that can't be seen may be anywhere, so only visible ones are held to the
            // rule and counted.
            if (splash.alpha <= 0) continue;
            EXPECT_FALSE(roof.contains(splash.position())) << "a splash under the roof";
            ++seenOutside;
        }
    }
    EXPECT_GT(seenOutside, 0);
    EXPECT_TRUE(missing.empty());
}

TEST_F(Decor, RainIsNotSeenFallingThroughARoomWithARoof) {
    // The hero stands in a roofed room 300 by 200; drops that land on the open ground below it fall past
    // its roof and must not be seen crossing the room.
    const Bounds roof = Bounds::around(screen::center, 150, 100);
    const std::vector<Ref<Image>> drops =
        imgLoader::pioggia(world, newGroup(world), [] { return screen::center; }, 1000, 1000, {roof});
    int seen = 0;
    for (int frame = 0; frame < 600; ++frame) {
        step();
        for (const Ref<Image>& drop : drops) {
            if (drop->alpha <= 0) continue;
            EXPECT_FALSE(roof.contains(drop->position())) << "rain inside the room at frame " << frame;
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(Decor, ADropThatMissedTheFloorFallsInSightWhenItTriesAgain) {
    // Every drop's first point is off the floor; from then on the hero stands where all of them land.
    int asked = 0;
    // The first 50 questions, one for each drop, get a point far off the floor. The later ones get
    // the hero's place, so each second try succeeds.
    const std::vector<Ref<Image>> drops = imgLoader::pioggia(
        world, newGroup(world),
        [&asked] {
            return ++asked <= 50 ? Vec2{-5000, -5000} : screen::center;
        },
        1000, 1000);
    // At 2.1 s and two frames the first drop's retry has begun, while the second drop's, at 2.2 s,
    // has not.
    wait(2000ms + 100ms);
    step(2);
    EXPECT_DOUBLE_EQ(drops[0]->alpha, 0.1) << "the retry is a later fall: at once, and seen";
    EXPECT_EQ(drops[1]->alpha, 0) << "the second drop waits 2.2 s";
}

TEST_F(Decor, FogStaysFixedToTheWorldWhileItsSheetFollows) {
    // Takes one picture of the fog from a given centre and removes it, so that the next picture
    // doesn't show two fogs.
    const auto seenFrom = [&](Vec2 centre) {
        const Ref<Fog> fog = imgLoader::nebbia(world);
        for (int call = 0; call < 6; ++call) fog->follow(centre);
        const Pixels pixels = readScreen();
        fog->remove();
        return pixels.rgba;
    };
    const auto here = seenFrom({400, 200}), there = seenFrom({630, 90});
    std::size_t different = 0;
    for (std::size_t i = 0; i < here.size(); ++i) different += here[i] != there[i];
    // Up to 2 percent of the bytes may differ. A pattern that moved with its sheet would shift by
    // 230 and 110 between the two centres and change far more.
    EXPECT_LT(different, here.size() / 50);
    EXPECT_TRUE(missing.empty());
}

}  // namespace
}  // namespace mirefall
