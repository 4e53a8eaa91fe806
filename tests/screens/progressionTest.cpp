// Experience, objectives and the bestiary: their rules, and the screens that show them.
#include "screens/bestiaryBook.h"
#include "screens/objectivesScreen.h"
#include "story/diario.h"
#include "story/expMng.h"
#include "story/obbiettivi.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using gameProgress::progress;
using gameProgress::settings;

constexpr std::int64_t kDay = 24 * 60 * 60;

class ProgressionTest : public UiFixture {
public:
    /// Starts the game again at that time, from the saves.
    void startAt(std::int64_t date) {
        // The date must be set before restart(). The objectives load last, so that they start from
        // the saved settings and counts.
        options.date = date;
        restart();
        gameProgress::loadSettings();
        gameProgress::load();
        obbiettivi::load();
    }
    static int highest(std::string_view part) {
        // Kept in a local because the iterator found below points into it. `part` must be one of
        // the parts listed, since the result is used without a check.
        const auto limits = expMng::aggiornaLimiti();
        return std::ranges::find(limits, part, &StyleRange::part)->highest;
    }
};

TEST_F(ProgressionTest, ExperienceWidensTheStylesAndEachUnlockIsAnnouncedOnce) {
    // A limit rises at the exact value: at 499 the torso ends at 8, at 500 at 9. The last row also
    // takes experience back to 0 for the checks that follow.
    const std::tuple<int, std::string_view, int> cases[] = {
        {0, "capelli", 14},  {499, "busto", 8},   {500, "busto", 9},       {0, "cappello", 1},
        {25999, "pelle", 2}, {26000, "pelle", 3}, {99999, "cappello", 14}, {0, "lineamenti", 3}};
    for (const auto& [exp, part, limit] : cases) {
        progress().exp = exp;
        EXPECT_EQ(highest(part), limit) << part << " at " << exp;
    }
    // Looking up limits at 99999 above must not count as an announcement or an unlock. At 0 there
    // is nothing to announce.
    EXPECT_FALSE(expMng::takeNewUnlock());
    progress().exp = 2100;
    EXPECT_TRUE(expMng::takeNewUnlock());
    EXPECT_EQ(settings().nuoviAccessori, "capelli");
    EXPECT_FALSE(expMng::takeNewUnlock());
}

TEST_F(ProgressionTest, ACounterRisesOneTierAtATimeUpToTheNinth) {
    obbiettivi::aggiorna("kills", 60);
    obbiettivi::aggiorna("M", 10);
    obbiettivi::aggiorna("B", 10);  // Not today's.
    obbiettivi::aggiorna("nothing", 10);
    // Already at the ninth tier, so even 20000 must pay nothing more.
    progress().obs["saves"] = {20000, 9};
    // The 60 kills are past the goals of 10 and 50, but each check raises a counter by one tier.
    // The first pays for kills and for "M", the second for kills alone, and the third finds
    // nothing.
    for (const int exp : {200, 100, 0}) EXPECT_EQ(obbiettivi::check(), exp);
    EXPECT_EQ(progress().obs["kills"].tier, 3);
    EXPECT_EQ(progress().obs.size(), 24u);
    EXPECT_EQ(obbiettivi::otherGoals().size(), 17u + 2 + 1 + 8);
}

TEST_F(ProgressionTest, TodaysCountSurvivesARestartAndPaysOnceEachTimeItsDayComes) {
    constexpr std::int64_t kNewYearsEve = 1'735'646'400;
    for (int week = 0; week < 2; ++week) {
        // The same goal comes back after seven days, so the second round repeats the first on the
        // same weekday.
        const std::int64_t first = kNewYearsEve + 7 * kDay * week;
        startAt(first);
        // Everything below needs "A" to be today's goal, so the test stops here if the day is
        // wrong.
        ASSERT_EQ(settings().creazioneObbiettiviLast, 1);
        obbiettivi::aggiorna("A", 6);
        EXPECT_EQ(obbiettivi::check(), 0);
        gameProgress::save();

        startAt(first + 60);
        // Six from before the restart and six now reach the goal and pay 100. A lost count would
        // pay 0 here. Six more pay nothing, as the goal was already paid that day.
        for (const int exp : {100, 0}) {
            obbiettivi::aggiorna("A", 6);
            EXPECT_EQ(obbiettivi::check(), exp);
        }
        gameProgress::save();
        // Starts the game on each of the six days between. Once the day has passed, the count must
        // be back at 0, or the next week would start too high.
        for (int day = 1; day < 7; ++day) startAt(first + day * kDay);
        EXPECT_EQ(progress().obs["A"].count, 0);
    }
}

TEST_F(ProgressionTest, TheObjectivesScreenListsGoalsAndClosesWhileItIsStillFilling) {
    obbiettivi::aggiorna("kills", 10);
    // Holding the reference lets the test ask isRemoved() after the screen has left the stage.
    const Ref<Overlay> screen = obbiettivi::show(stage());
    wait(400ms);
    EXPECT_TRUE(shown(703));
    EXPECT_TRUE(shown(txtMng::getStory(710, 10) + " ✔"));
    EXPECT_TRUE(shown(txtMng::getStory(710, 50)));
    back();
    wait(3s);
    EXPECT_TRUE(screen->isRemoved());
}

TEST_F(ProgressionTest, TheBestiaryTakesEachKnownKindOnceNewestFirst) {
    // What names no row stays locked; every row now has its monster.
    for (const char* sheet : {"zombie_1.png", "zombie_42.png", "zombie_1.png", "tv.png", "zombie_2"})
        diario::sblocca(sheet);
    // The save keeps row numbers, not sheet names: zombie_42 is row 60. Seeing zombie_1 again
    // neither adds it twice nor moves it to the front.
    EXPECT_EQ(gameProgress::readSaveData()->zs, (std::vector{60, 1}));
    EXPECT_TRUE(diario::isSbloccato("zombie_42"));
    EXPECT_FALSE(diario::isSbloccato("zombie_2"));
    // A save may hold a row that does not exist. It is left out of the entries, which stay at two.
    progress().zs.push_back(99);
    EXPECT_EQ(diario::entries().size(), 2u);
}

TEST_F(ProgressionTest, TheBookBuildsItsSheetsAsItIsTurnedAndStopsAtBothEnds) {
    for (int kind = 1; kind <= 5; ++kind) diario::sblocca(concat("zombie_", kind, ".png"));
    // A reference, so each check sees what the book has taken off the list since.
    const auto& unseen = settings().nuoviZombieSbloccati;
    const Ref<Overlay> book = diario::show(stage());
    wait(300ms);
    // Kinds count as seen when their sheet is built. The first sheet shows two of the five, which
    // leaves three.
    EXPECT_EQ(unseen.size(), 3u);

    const auto swipe = [this](double dx) {
        touch(TouchPhase::began, screen::center);
        for (const int move : {1, 2}) touch(TouchPhase::moved, screen::center + Vec2{dx * move, 0});
        touch(TouchPhase::ended, screen::center + Vec2{dx * 2, 0});
        wait(600ms);
    };
    // A swipe to the right turns back, which does nothing on the first sheet. The tap at the right
    // edge turns on, so one kind is left.
    swipe(20);
    tap({750, 200});
    wait(600ms);
    EXPECT_EQ(unseen.size(), 1u);
    // Five kinds at two a sheet make three sheets. From the second, one swipe reaches the last and
    // the next is stopped there. Two go back to the first, the third is stopped, and the last
    // turns on again.
    for (const double dx : {-20, -20, 20, 20, 20, -20}) swipe(dx);
    EXPECT_TRUE(unseen.empty());
    press(50);
    EXPECT_TRUE(book->isRemoved());
}

}  // namespace
}  // namespace mirefall
