/*
 * Puts the hero under a watching camera and counts the alarms it raises and the shots that hit
 * him. The fixture replaces the hero's `colpito` and the level's `generaZombie` with counters, so
 * the tests depend only on game time and on where the hero stands.
 */
#include "objectFixture.h"

namespace mirefall {
namespace {

class Watchers : public ObjectFixture {
public:
    Watchers() {
        lights::init();
        hero().colpito = [this](Entity*) { ++bites; };
        // Counts the call and returns no enemies, so an alarm brings in no zombie that could add
        // to `bites`.
        level().generaZombie = [this](Record) {
            ++alarms;
            return std::vector<Enemy*>{};
        };
    }

    /// Its spot rests 50 units below it, on the hero.
    static Ostacolo& camera(const std::string& fields = "") {
        Ostacolo& made = build(R"("tipo": "arredo", "sprite": "camera", "camera": true, "y": -50)" + fields);
        made.isOggettoVicino = true;
        return made;
    }

    int bites = 0, alarms = 0;
};

TEST_F(Watchers, TheCameraRaisesTheAlarmOnceAndFiresEveryTwoSecondsAtAHeroWhoStandsStill) {
    camera();
    wait(1s);
    EXPECT_EQ(alarms, 1);
    wait(4500ms);
    EXPECT_EQ(bites, 2);
    EXPECT_EQ(alarms, 1);
}

TEST_F(Watchers, AHeroWhoMovesOffDuringACameraShotIsMissed) {
    camera();
    ASSERT_TRUE(stepUntil([this] { return bites == 1; }));
    // A shot lands half a second after it is fired, and the next is fired 2.1 s after it.
    wait(1650ms);
    // Counted from the first hit, the next shot leaves at 2.1 - 0.5 = 1.6 s and lands at 2.1 s. He
    // steps aside at 1.65 s, with the shot already on its way, and the last wait runs past its
    // landing.
    standAt({30, 0});
    wait(1s);
    EXPECT_EQ(bites, 1);
}

TEST_F(Watchers, ABrokenOrAlertedCameraNeitherLooksNorFires) {
    Ostacolo& broken = camera();
    broken.invoke("rompi");
    EXPECT_TRUE(broken.isRotto);
    camera(R"(, "allertato": true, "x": 10)");
    // Long enough for a working camera to raise its alarm and hit him.
    wait(5s);
    EXPECT_EQ(alarms, 0);
    EXPECT_EQ(bites, 0);
}

TEST_F(Watchers, ACameraWithAFacingThatIsNoNumberIsNamedAndFacesRight) {
    Ostacolo& made = camera(R"(, "xScale": "left")");
    EXPECT_TRUE(logged("test: a camera's \"xScale\" is 1 or -1"));
    EXPECT_EQ(made.def.number("xScale"), 1);
    wait(1s);
    EXPECT_EQ(alarms, 1);
}

}  // namespace
}  // namespace mirefall
