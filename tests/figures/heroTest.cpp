#include "figures/figuresFixture.h"
#include "figures/hero/heroLook.h"
#include "figures/talkers.h"

namespace mirefall {
namespace {

using HeroTest = FiguresFixture;

TEST_F(HeroTest, BitesDoHalfHarmWithResistanceAndNoneBehindAShield) {
    hero().scudo = true;
    hero().colpito(nullptr);
    EXPECT_FALSE(hero().maiMorso);

    hero().scudo = false;
    hero().resistenzaDanno = true;
    // He starts with five lives and each bite now takes half of one, so nine leave 0.5 and the
    // tenth ends the game.
    for (int bite = 0; bite < 9; ++bite) hero().colpito(nullptr);
    EXPECT_FALSE(level().gameOverDone);
    hero().colpito(nullptr);
    EXPECT_EQ(hero().vita, 0);
    EXPECT_TRUE(level().gameOverDone);
}

TEST_F(HeroTest, PoisonBitesOnceInFifteenSecondsUntilCured) {
    hero().infetta();
    // A second infection must not start a second timer: with two, the 16 seconds would cost two
    // lives and leave 3.
    hero().infetta();
    wait(16s);
    EXPECT_EQ(hero().vita, 4);
    hero().disinfetta();
    wait(16s);
    EXPECT_EQ(hero().vita, 4);
}

TEST_F(HeroTest, OnlyAWebParalysesRightAfterAShake) {
    hero().contamina();
    ASSERT_TRUE(hero().shakerOn());
    hero().shakera();
    hero().contamina();
    EXPECT_FALSE(hero().immobilizzato);
    hero().contamina(true);
    EXPECT_TRUE(hero().immobilizzato);
}

TEST_F(HeroTest, ALookHasALayerForEachPartAndAStandInForBadOnes) {
    const auto layersOf = [](const Look& look) { return personaggi::generaPersonaggio(look)->numChildren(); };
    EXPECT_EQ(layersOf({.capelli = 0, .busto = 0, .gambe = 0}), 4);
    // Only busto differs between these looks: 3 adds one layer to the four and 10 adds two.
    EXPECT_EQ(layersOf({.capelli = 0, .busto = 3, .gambe = 0}), 5);
    EXPECT_EQ(layersOf({.capelli = 0, .busto = 10, .gambe = 0}), 6);

    for (const Look& bad : {Look{.occhiali = 99}, Look{.occhiali = 1, .occhiali_c = 0}}) {
        const auto figure = personaggi::generaPersonaggio(bad);
        EXPECT_NE(dynamic_cast<SmartSprite*>(figure->children().back().get()), nullptr);
    }
}

TEST_F(HeroTest, AnotherPlayersLookTakesOnlyWholeNumbers) {
    // The parsed look is dereferenced at once, so fromOthers has to return one even for bad
    // values, which show only in the finished figure.
    const auto topIsStandIn = [](std::string_view sent) {
        const auto figure = personaggi::generaPersonaggio(*Look::fromOthers(sent));
        return dynamic_cast<SmartSprite*>(figure->children().back().get()) != nullptr;
    };
    // A number counts as whole by its value, so 2.0 and the text "2" pass, while 1.5, a path, a
    // boolean and a list do not.
    for (const char* good :
         {R"({"occhiali":2})", R"({"occhiali":2.0})", R"({"occhiali":"2"})", R"({"occhiali":9})"})
        EXPECT_FALSE(topIsStandIn(good)) << good;
    for (const char* bad : {R"({"occhiali":1.5})", R"({"occhiali":"../../x"})", R"({"occhiali":true})",
                            R"({"occhiali":2,"occhiali_c":0.5})", R"({"occhiali":[2]})"})
        EXPECT_TRUE(topIsStandIn(bad)) << bad;
}

TEST_F(HeroTest, SpeaksUnderHisOwnNameAndInHisShirtsColour) {
    gameProgress::progress().nick = "Robin";
    gameProgress::personaggio().busto_c = 1;
    EXPECT_EQ(personaggi::getLabel("Player")->str(), "Robin");
    EXPECT_NEAR(personaggi::getColor("Player").r, 1.05, 1e-9);
    EXPECT_EQ(personaggi::getLabel("Nadia")->str(), "Nadia");
    // An unknown name yields an empty result, so callers must test it before use.
    EXPECT_FALSE(personaggi::getLabel("Nobody"));
}

}  // namespace
}  // namespace mirefall
