/*
 * Checks the torch battery, the objective label and the combo on a level without zombies. The two
 * battery tests share runBatteryFlat, which leaves the game paused in the dark, and differ in how
 * they answer the refill offer.
 */
#include "play/playFixture.h"

namespace mirefall {
namespace {

constexpr int kSecond = 60;

class HudTest : public PlayFixture {
public:
    static constexpr std::string_view kQuietLevel =
        R"({"zombies": [], "obbiettivo": {"tipo": "indaga", "su": "tavolo"}})";

    void runBatteryFlat() {
        enter(kQuietLevel);
        gameProgress::tmp().batteria = 1;
        pilot->until("the last unit", [] { return gameProgress::tmp().batteria == 0; });
        // A unit lasts 30 seconds of level time. The last one is taken at 30, and the text appears
        // at 60, when the period begun with none in reserve has run out too.
        EXPECT_EQ(level().tempoLivello, 30);
        pilot->execute("until text 127");
        EXPECT_EQ(level().tempoLivello, 60);
        step(kSecond);
        EXPECT_TRUE(util::state().isPaused && level().luciSpente);
    }
};

TEST_F(HudTest, ARefillLightsTheTorchAndPlayGoesOn) {
    runBatteryFlat();
    level().batt2x = true;
    pilot->tap({20, 200});
    step(kSecond);
    pilot->execute("press 44");
    step(4 * kSecond);
    EXPECT_EQ(gameProgress::tmp().batteria, 20);
    EXPECT_FALSE(util::state().isPaused || level().luciSpente || level().gameOverDone);
    EXPECT_GT(level().tempoLivello, 60);
}

TEST_F(HudTest, RefusingTheRefillLosesEvenWhenTheHeroHealsDuringTheFade) {
    runBatteryFlat();
    pilot->execute("key back");
    pilot->until("the fade", [] { return level().dying; });
    // Healing after the loss has begun must not turn it back: the level still ends with no stars.
    hero().vita = 5;
    pilot->execute("until text 63");
    EXPECT_EQ(gameProgress::getLvl(1, 1), 0);
}

TEST_F(HudTest, TheObjectiveLabelTogglesOnTapsAndFoldsAwayByItself) {
    enter(kQuietLevel);
    // By now the label has folded away, so the first tap opens it instead of closing it.
    step(6 * kSecond);
    const auto tapAndLook = [this] {
        pilot->tap({42, 364});
        step(kSecond);
        return shows(139);
    };
    EXPECT_TRUE(tapAndLook());
    EXPECT_FALSE(tapAndLook());
    EXPECT_TRUE(tapAndLook());
    step(5 * kSecond);
    EXPECT_FALSE(shows(139));
}

TEST_F(HudTest, TheTenthHitStartsAComboThatAPauseHolds) {
    enter(kQuietLevel);
    gameProgress::settings().boost = true;
    for (int round = 0; round < 2; ++round) {
        for (int hit = 0; hit < 9; ++hit) level().aggiornaCombo();
        EXPECT_FALSE(level().comboOn);
        level().aggiornaCombo();
        // An eleventh hit during the combo neither doubles the force again nor counts towards the
        // next one; otherwise nine hits would be enough in round two.
        level().aggiornaCombo();
        EXPECT_EQ(level().forzaCh, 2);
        EXPECT_EQ(hero().extraSpeed, 1.5);

        level().pauseGame();
        step(100);
        level().resumeGame();
        // The combo lasts 1500 steps, 25 seconds. If the 100 paused steps counted, it would
        // already be over at the next check.
        step(1499);
        EXPECT_TRUE(level().comboOn);
        step(1);
        EXPECT_FALSE(level().comboOn);
        EXPECT_EQ(level().forzaCh, 1);
        EXPECT_EQ(hero().extraSpeed, hero().velocitaBase);
    }
}

}  // namespace
}  // namespace mirefall
