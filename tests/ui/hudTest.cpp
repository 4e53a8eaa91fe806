/*
 * Checks the number formats and the readouts drawn over the game. The coin counter and the battery
 * read the shared progress state, the radar and the heartbeat monitor ask a callback, and the life
 * bar is handed its value. A test changes that source, lets frames or time pass, then reads the
 * label, picture or size, because the readouts catch up gradually.
 */
#include "ui/hud/heartbeat.h"
#include "ui/hud/radar.h"
#include "ui/uiFixture.h"

namespace mirefall {
namespace {

using Hud = UiFixture;

TEST(Numbers, BigOnesAreCutShortOrGrouped) {
    // Digits are cut off, not rounded: 1999 gives 1.9 K, and 999'999 stays 999.9 K instead of
    // turning into 1000.0 K.
    const std::pair<double, const char*> cases[] = {
        {999, "999"}, {1000, "1.0 K"}, {1999, "1.9 K"}, {999'999, "999.9 K"}, {2'500'000, "2.5 M"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(formattaNumerone(value), text);
    EXPECT_EQ(formattaNumerone(1500, true), "1 K");
    EXPECT_EQ(formatCoins(1'234'000), "1'234'000");
    // The sign is not a digit: three digits after a minus get no separator.
    EXPECT_EQ(formatCoins(-123), "-123");
}

TEST_F(Hud, CoinsCountUpAndANewCountEndsTheOld) {
    gameProgress::progress().money = 1234;
    const auto counter = monete(nullptr, 0, 0);
    step();
    // One frame in, the label is 49 short of 1234, and 49 frames later it is exact, so a large sum
    // does not count up from zero.
    EXPECT_EQ(counter->label->text(), "1'185");
    step(49);
    EXPECT_EQ(counter->label->text(), "1'234");

    // This count is still under way when the next begins. If it went on, it would write its own
    // figures over the 40.
    counter->aggiorna();
    gameProgress::progress().money = 40;
    counter->aggiorna();
    step(60);
    EXPECT_EQ(counter->label->text(), "40");
}

TEST_F(Hud, TheBatteryCountsDownToItsNextCharge) {
    gameProgress::progress().bat = 0;
    const auto battery = statoBatteria(nullptr, 0, 0);
    int deaths = 0;
    battery->onBatteriaMorta = [&] { ++deaths; };
    const std::tuple<int, const char*, const char*> cases[] = {
        {1200, "s10", "20:00"}, {121, "s2", "02:01"}, {60, "s1", "01:00"}, {0, "s1", "00:00"}};
    // 121 seconds shows "s2", while 60 and 0 share "s1": the pictures do not go below the first.
    for (const auto& [seconds, picture, countdown] : cases) {
        gameProgress::tmp().prossimaBatteria = seconds;
        wait(120ms);
        EXPECT_EQ(battery->icona->currSeq(), picture);
        EXPECT_TRUE(shown(countdown));
    }
    // An empty battery reports itself again as time goes on, at least once for each of the four
    // cases.
    EXPECT_GE(deaths, 4);

    battery->infinito();
    wait(300ms);
    EXPECT_EQ(battery->icona->currSeq(), "infinito");
}

TEST_F(Hud, ALifeBarStaysBetweenEmptyAndFull) {
    const auto bar = createLifeBar(nullptr, 0, 0, 0, kWhite, 2, 4);
    // The maximum is 4, so 1 is a quarter of the 100 units, 25. 5 is held at full width and -1 at
    // zero.
    for (const auto& [value, width] : {std::pair{5, 100}, {1, 25}, {-1, 0}}) {
        bar->aggiorna(value);
        wait(600ms);
        EXPECT_EQ(bar->width(), width);
    }
}

TEST_F(Hud, TheRadarShowsWhatItsSweepIsOver) {
    // The first scan finds the sweep at 100 degrees: straight down.
    const RadarContacts contacts{.hero = {10, 10}, .zombies = {{10, 260}, {10, 2010}, {260, 10}}};
    const auto radar = radarOnScreen(0, 0, nullptr, [&] { return std::optional(contacts); });
    // The radar's own parts come first among its children, so this count is also the index of the
    // first contact.
    const int face = radar->numChildren();
    for (int i = 0; i < 50; ++i) radar->step();
    ASSERT_EQ(radar->numChildren(), face + 2);
    // Distances are drawn at a tenth: 250 becomes 25. 2000 would be 200 but is held at 50. The
    // third zombie lies to the right, outside the sweep, and gets no mark.
    EXPECT_DOUBLE_EQ(radar->children()[face]->y(), 25);
    EXPECT_DOUBLE_EQ(radar->children()[face + 1]->y(), 50);
    wait(1100ms);
    EXPECT_EQ(radar->numChildren(), face);
}

TEST_F(Hud, TheHeartbeatTakesItsColourFromTheHero) {
    HeartReading hero;
    const auto monitor = ecg(0, 0, nullptr, [&] { return hero; });
    // Green is the share of life left and red the rest, as in 2/5 giving 0.4 and 0.6. At 1/5 the
    // colour is plain red instead, and the flag in the last case overrides the scale with blue.
    const std::pair<HeartReading, Color> cases[] = {
        {{5, 5}, {0, 1, 0}}, {{2, 5}, {0.6, 0.4, 0}}, {{1, 5}, {1, 0, 0}}, {{4, 5, true}, {0, 0.5, 1}}};
    for (const auto& [vitals, color] : cases) {
        hero = vitals;
        wait(1050ms);
        EXPECT_EQ(monitor->label->testo->fill.color, color);
    }
    EXPECT_EQ(monitor->label->text(), "4/5");
    // The monitor reads `hero`, a local variable, by reference. It has to go before the test
    // returns, since the stage lives on until the fixture is torn down.
    monitor->remove();
}

}  // namespace
}  // namespace mirefall
