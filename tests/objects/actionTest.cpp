/*
 * Builds single objects from short level entries, presses them and checks when an action is
 * offered and what it runs. The commands of an action leave their mark in `notes`, which shows
 * that they ran, how often and when. A press starts a cool-down, so tests that press the same
 * object again first wait 2100ms.
 */
#include "objectFixture.h"
#include "world/inventory.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ObjectAction = ObjectFixture;

// Ends in a comma, so each test has to append at least one more field.
const std::string kGnome = R"("tipo": "arredo", "img": "scenes/arredi/gnomo", "inerme": true, "y": 0, )";

TEST_F(ObjectAction, IsOfferedOnlyWithinReachAndSight) {
    Ostacolo& gnome = build(kGnome + R"("azione": {"onEnd": "test.note#a,,test.note#b"})");
    // Reach is a limit for each axis and not a circle: (29, -29) is about 41 away and offered,
    // while (30, 0) is nearer and refused.
    for (const auto& [place, isOffered] :
         {std::pair{Vec2{29, -29}, true}, {Vec2{30, 0}, false}, {Vec2{0, 30}, false}}) {
        standAt(place);
        EXPECT_EQ(gnome.possibileAzione(), isOffered) << place.x << " " << place.y;
    }
    standAt({20, 0});
    Entity& wall = addWall({10, 0}, 4, 100);
    EXPECT_FALSE(gnome.possibileAzione());
    wall.remove();
    gnome.pauseBody();
    EXPECT_FALSE(gnome.possibileAzione());
    gnome.resumeBody();

    press(gnome);
    press(gnome);
    EXPECT_THAT(notes, ElementsAre("a", "b")) << "the second press falls in the cool-down";
    wait(2100ms);
    press(gnome);
    // Two notes from the first press and two from the third; the second press added none.
    EXPECT_EQ(notes.size(), 4u);
}

TEST_F(ObjectAction, ADialogueFreezesTheLevelAndPlaysOnce) {
    Ostacolo& gnome = build(kGnome + R"("azione": {"from": 618, "onEnd": "test.note#said"})");
    press(gnome);
    EXPECT_TRUE(util::state().isCongelato && level().performingOtherAction);
    wait(2100ms);
    EXPECT_FALSE(util::state().isCongelato || level().performingOtherAction);
    EXPECT_THAT(notes, ElementsAre("said"));
    EXPECT_FALSE(press(gnome));
}

TEST_F(ObjectAction, ACloseUpRunsItsCommandsAfterTheZoom) {
    press(build(kGnome + R"("azione": {"tipoAzione": "pp", "p1": "tombino", "onEnd": "test.note#down"})"));
    // The commands must run between 2900ms and 3100ms after the press.
    wait(2900ms);
    EXPECT_THAT(notes, IsEmpty());
    wait(200ms);
    EXPECT_THAT(notes, ElementsAre("down"));
    EXPECT_FALSE(util::state().isCongelato);
    EXPECT_EQ(level().grpPrimoPiano->numChildren(), 0);
}

TEST_F(ObjectAction, AnItemActionWaitsForItsItem) {
    inventory::init();
    Ostacolo& gnome = build(kGnome + R"("serveOggetto": "hat", "azione": {"onEnd": "test.note#dressed"})");
    press(gnome);
    wait(2100ms);
    EXPECT_THAT(notes, IsEmpty());
    inventory::add(newRect(level().inventoryGrp, 0, 0, 5, 5), "hat");
    press(gnome);
    wait(2100ms);
    EXPECT_THAT(notes, ElementsAre("dressed"));
    EXPECT_FALSE(press(gnome));
}

TEST_F(ObjectAction, SurvivalStripsTheStoryButNotWhatAKindOffers) {
    level().isSopravvivenza = true;
    EXPECT_FALSE(press(build(kGnome + R"("azione": {"from": 618})")));
    EXPECT_TRUE(press(build(kGnome + R"("azione": {"from": 618}, "isDialogoGenerato": true)")));
    // No "azione" here: this kind offers its action itself, so survival leaves it.
    EXPECT_TRUE(build(R"("tipo": "vetrata", "w": 100, "h": 126)").possibileAzione());
}

TEST_F(ObjectAction, BadEntriesAreNamed) {
    EXPECT_EQ(ostacoli::creaOstacolo({{"tipo", "unicorn"}}), nullptr);
    EXPECT_TRUE(logged("unicorn"));
    EXPECT_THROW(build(R"("tipo": "panni")"), LevelError);
}

}  // namespace
}  // namespace mirefall
