#include "play/controls/controls.h"
#include "play/extras/extraItems.h"
#include "playFixture.h"
#include "world/guns.h"
#include "world/inventory.h"

namespace mirefall {
namespace {

class Extras : public PlayFixture {
protected:
    /// Enters the level once more, so that it is built from the saves as they are now.
    void replay() {
        scenes::gotoScene(kLevelScene);
        step(5);
        pilot->execute("until ready");
        step(40);
    }
};

// The pilot fails on any picture, effect or sound that is missing.
TEST_F(Extras, EveryItemTakesEffect) {
    enter();
    for (const char* code :
         {"GIUBBOTTO", "CHIAVE",       "FUSIBILE", "TRONCHESI",    "IGNIFUGO", "BATT_2X", "chaff",
          "visore",    "paralizzante", "velenoso", "vitaContinua", "radar",    "amici",   "danno2x",
          "danno2x",   "exp2x",        "fuga",     "libro",        "tv",       "agguato"}) {
        aggiungiArmaExtra(code, true);
        step(25);
    }
    EXPECT_THAT(inventory::keys(), testing::ElementsAre("passpartu", "fusibile", "tronchesi"));
    EXPECT_EQ(level().forzaCh, 2) << "a single-use item counts once";
    EXPECT_EQ(gameProgress::tmp().batteria, 20);
    ASSERT_TRUE(hero().arma);
    EXPECT_EQ(hero().arma->tipo, "tv");
}

TEST_F(Extras, FoodNeverLowersTheMaximumLife) {
    enter();
    for (const auto& [life, maximum] : {std::pair{1, 30}, {25, 35}}) {
        hero().vita = life;
        hero().vitaMax = 30;
        aggiungiArmaExtra("cibo", false);
        EXPECT_EQ(hero().vita, life + 10);
        EXPECT_EQ(hero().vitaMax, maximum);
    }
}

TEST_F(Extras, OwnedGunsAndUpgradesComeAlong) {
    enter();
    gameProgress::progress().armi = {{"magnum", 2}, {"pistola", 5}};
    gameProgress::progress().pot["gittata"] = 2;
    gameProgress::settings().armaCorrente = "magnum";
    replay();
    ASSERT_TRUE(hero().fucile);
    EXPECT_EQ(hero().fucile->spec.tipoArma, "magnum");
    EXPECT_NEAR(levettaFuoco().reach(), 224.64, 1e-9);

    aggiungiArmaExtra("magnum", true);
    aggiungiArmaExtra("ammo4", false);
    aggiungiArmaExtra("ammo9", false);
    // A pack is taken on the next nearby pass, spins for 250 ms and pays 500 ms later.
    step(60);
    EXPECT_EQ(armeria::getArma("magnum")->ammo(), 2 + 9);
    EXPECT_EQ(armeria::getArma("pistola")->ammo(), 5 + 14);
    EXPECT_EQ(gameProgress::settings().armaCorrente, "pistola");
    pilot->execute("fight");
}

TEST_F(Extras, TheFourthStarAlwaysFindsACarrierAndAKeepsakeIsEarnedOnce) {
    enter(R"({"rari": "RN", "zombies": [{"classe": 1, "x": 350, "y": 0, "distratto": true}],
              "armi": [{"tipo": "tv", "x": -300, "y": -120}]})");
    EXPECT_EQ(level().collezionabile, "RN");
    gameProgress::progress().rari["RN"] = 1;
    gameProgress::progress().quartaStella = 1;
    replay();
    EXPECT_FALSE(level().collezionabiliRaccolto);
    // How he is brought down is the fighting's business; what he leaves behind is the point here.
    Entity* carrier = level().getOggetto("con stella");
    ASSERT_TRUE(carrier && carrier->asEnemy());
    carrier->asEnemy()->muori();
    pilot->execute("wait 30");
    pilot->execute("pickup quartaStella");
    EXPECT_TRUE(level().quartaStella);
}

}  // namespace
}  // namespace mirefall
