// The base camp: when its daily mission changes, what the reward pays, and the camp as it is drawn.
#include "screens/campoBase.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using campoBase::kDay;
using gameProgress::progress;
using gameProgress::settings;

// Unix time in seconds: 19889 whole days and 43200 seconds, which is noon UTC.
constexpr std::int64_t kNoon = 1'718'452'800;

// The kind moves one step once now - newDay reaches kDay, and 4 wraps to 1. Three days away still
// count as one step, and a clock set back gives a negative difference, so nothing changes.
TEST(CampMission, ADayMustPassBeforeTheNextKindIsNamed) {
    struct Case {
        const char* what;
        CampoBase before;
        std::int64_t now;
        bool changes;
        int tipo;
    };
    const Case cases[] = {
        {"first visit ever", {}, kNoon, true, 2},
        {"later the same day", {.tipo = 2, .newDay = kNoon}, kNoon + kDay - 1, false, 2},
        {"a day on", {.tipo = 2, .newDay = kNoon, .done = true}, kNoon + kDay, true, 3},
        {"the fourth kind wraps", {.tipo = 4, .newDay = kNoon}, kNoon + 3 * kDay, true, 1},
        {"the day-back code", {.tipo = 3, .newDay = kNoon - 2 * kDay}, kNoon, true, 4},
        {"a clock set back", {.tipo = 3, .newDay = kNoon}, kNoon - kDay, false, 3},
    };
    for (const Case& c : cases) {
        CampoBase mission = c.before;
        EXPECT_EQ(campoBase::rotateMission(mission, c.now, 3, 7), c.changes) << c.what;
        EXPECT_EQ(mission.tipo, c.tipo) << c.what;
        // An unchanged mission keeps its own scene and level, so the checks below hold only after
        // a change.
        if (!c.changes) continue;
        // The new day starts at the visit itself, not at a multiple of kDay after the old one.
        EXPECT_EQ(mission.newDay, c.now) << c.what;
        EXPECT_FALSE(mission.done) << c.what;
        EXPECT_EQ(std::pair(mission.scn, mission.lvl), std::pair(std::optional(3), std::optional(7)))
            << c.what;
    }
}

TEST(CampMission, AClaimPaysOnceAndTheNextVisitStartsANewMission) {
    Progress wallet;
    wallet.exp = 5, wallet.money = 7, wallet.bat = 1;
    CampoBase mission{.gg = 31, .tipo = 1, .newDay = kNoon};
    // The claim adds 1000 exp, 100 money and 20 bat. A count of 31 goes to 0, so the extra day is
    // not carried over.
    campoBase::claimReward(wallet, mission, kNoon + 60);
    EXPECT_EQ(std::tuple(wallet.exp, wallet.money, wallet.bat), std::tuple(1005, 107, 21));
    EXPECT_EQ(mission.gg, 0);
    // Only 60 seconds have passed since newDay, so the claim itself must have made the mission due
    // for a change.
    EXPECT_TRUE(campoBase::rotateMission(mission, kNoon + 60, 1, 1));
    EXPECT_EQ(mission.tipo, 2);
}

class CampTest : public UiFixture {
public:
    static std::string countText(int gg) {
        return concat(txtMng::getStory(899), "\n\n", txtMng::getStory(900), "\n\n", gg, "/30");
    }

    CampTest() {
        // Five chapters with a star on each level put the player late enough in the story for the
        // friends to be there.
        progress().lvls.assign(5, ChapterStars{});
        for (ChapterStars& chapter : progress().lvls) chapter.fill(1);
    }
};

// Late in the story every friend stands in the camp, and the pack of friends' tokens that shares their
// table is not one of them (it has no figure).
TEST_F(CampTest, AFullCountShowsNoMissionAndTheClaimPaysAndCloses) {
    settings().campoBase = {.gg = 30, .tipo = 2, .newDay = unixTime()};
    const int exp = progress().exp, money = progress().money;
    // The reference keeps the overlay alive, so that it can still be asked whether it is closing
    // after the claim.
    const Ref<Overlay> camp = campoBase::show(stage(), false);
    wait(500ms);
    EXPECT_FALSE(shown(countText(30)));
    EXPECT_EQ(settings().campoBase.tipo, 2);
    press(txtMng::getStory(905));
    wait(500ms);
    EXPECT_EQ(progress().exp, exp + campoBase::kRewardExp);
    EXPECT_EQ(progress().money, money + campoBase::kRewardMoney);
    EXPECT_EQ(settings().campoBase.gg, 0);
    EXPECT_TRUE(camp->isClosing());

    const Ref<Overlay> again = campoBase::show(stage(), false);
    wait(500ms);
    // The claim made the old mission due, so opening the camp again moves from kind 2 to 3.
    EXPECT_EQ(settings().campoBase.tipo, 3);
    EXPECT_EQ(settings().campoBase.newDay, unixTime());
}

TEST_F(CampTest, BelowTheGoalTheClaimDoesNothing) {
    // 29 is one short of the goal of 30.
    settings().campoBase = {.gg = 29, .tipo = 1, .newDay = unixTime(), .done = true};
    campoBase::show(stage(), false);
    wait(500ms);
    EXPECT_TRUE(shown(countText(29)));  // The day's mission is done: the panel tells the count.
    press(txtMng::getStory(905));
    EXPECT_EQ(settings().campoBase.gg, 29);
}

TEST_F(CampTest, TheGlowingRadioCallsForHelpInWhiteEveryFiveSeconds) {
    settings().campoBase = {.tipo = 3, .newDay = unixTime(), .scn = 1, .lvl = 5};
    campoBase::show(stage(), false);
    // The call is absent at 4.9 seconds, there at 5.1 and gone again by 7.1.
    wait(4900ms);
    EXPECT_FALSE(shown("SOS"));
    wait(200ms);
    const Text* sos = shown("SOS");
    ASSERT_TRUE(sos);
    EXPECT_EQ(sos->fill.color, kWhite);
    wait(2000ms);
    EXPECT_FALSE(shown("SOS")) << "it fades and goes";
}

TEST_F(CampTest, TheCollectionButtonShinesForANewFindUntilItIsOpened) {
    settings().campoBase = {.gg = 3, .tipo = 1, .newDay = unixTime(), .done = true};
    // The second argument tells the camp that there is a new find.
    campoBase::show(stage(), true);
    wait(500ms);
    // shown gives a plain pointer; the Ref keeps the label alive while the press changes the
    // screen.
    const Ref<Text> label(shown(txtMng::getStory(75)));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->fill.hasEffect());
    press(txtMng::getStory(75));
    EXPECT_FALSE(label->fill.hasEffect());
}

}  // namespace
}  // namespace mirefall
