// The flags that objects of any kind may carry, and the extras of furniture.
#include "objectFixture.h"

namespace mirefall {
namespace {

class FeatureTest : public ObjectFixture {
public:
    FeatureTest() { creaBodyCh(hero()); }

    // `fields` must hold at least one field, because the image name is always followed by a comma.
    static Ostacolo& piece(const std::string& img, const std::string& fields) {
        return build(R"("tipo": "arredo", "img": "scenes/arredi/)" + img + "\", " + fields);
    }
};

TEST_F(FeatureTest, OnlyATallPictureOnASmallFootprintFadesByItself) {
    // The same picture fades with `h` 100 but not with 120, and `nonSbiadibile` overrules the
    // size. "albero3" fails despite its small `h`, so the picture counts as well; `sbiadibile`
    // turns fading on regardless.
    EXPECT_TRUE(piece("albero1", R"("h": 100)").fading);
    EXPECT_FALSE(piece("albero1", R"("h": 120)").fading);
    EXPECT_FALSE(piece("albero1", R"("h": 100, "nonSbiadibile": true)").fading);
    EXPECT_FALSE(piece("albero3", R"("h": 10)").fading);
    EXPECT_TRUE(piece("sedia", R"("sbiadibile": true)").fading);
}

TEST_F(FeatureTest, PushingTakesTheButtonAndTheHerosHands) {
    Ostacolo& crate = piece("cassa", R"("spostabile": true, "y": 26)");
    // The hero is armed first so that the null `arma` below proves that pushing emptied his hands.
    level().make<TestWeapon>(screen::center).raccogli();
    ASSERT_TRUE(press(crate));
    step(1);
    EXPECT_EQ(hero().arma, nullptr);
    // The crate starts 26 below the hero and is drawn in to 12. It is a sensor while pushed, so it
    // cannot shove against him.
    EXPECT_NEAR(crate.y(), hero().y() + 12, 1);
    EXPECT_TRUE(crate.body().isSensor());

    // Calling the stored action lets go of the crate, makes it solid again and clears the action
    // itself.
    level().azioneImportante();
    EXPECT_EQ(hero().spingendo, nullptr);
    EXPECT_FALSE(level().azioneImportante);
    EXPECT_FALSE(crate.body().isSensor());
}

TEST_F(FeatureTest, APitSwallowsThreePlugs) {
    // The pit needs three plugs, each one moving it to its next look. Its body has to last until
    // the third, and `onDone` must run only then.
    Ostacolo& pit = build(R"("tipo": "arredo", "sprite": "voragine", "isVoragine": true, "x": 200, "y": 30)");
    int done = 0;
    pit.onDone = [&] { ++done; };
    for (const char* look : {"st1", "st2", "st3"}) {
        EXPECT_TRUE(pit.body().exists());
        // The hero goes back to the start so that the next crate, built there, is within his
        // reach.
        standAt({0, 0});
        Ostacolo& plug = piece("cassa", R"("spostabile": true, "isTappoVoragine": true)");
        ASSERT_TRUE(press(plug));
        standAt({125, 0});
        wait(500ms);
        EXPECT_FALSE(plug.exists());
        // The swallowed plug no longer exists, so the hero must not go on holding a pointer to it.
        EXPECT_EQ(hero().spingendo, nullptr);
        EXPECT_TRUE(pit.isPlaying(look));
    }
    EXPECT_FALSE(pit.body().exists());
    EXPECT_EQ(done, 1);
}

TEST_F(FeatureTest, ADispenserFillsEmptyHandsWhileItIsTouched) {
    int made = 0;
    // Counts the weapons asked for and hands out test ones, so `made` shows exactly when the
    // dispenser acts.
    level().creaArma = [&](Record entry) -> Arma* {
        ++made;
        return &level().make<TestWeapon>(entry.position());
    };
    piece("libreria", R"("distributore": "libro", "isSensor": true, "y": 0)");
    step(10);
    // Ten steps still give one weapon, because the hero's hands are full after the first.
    EXPECT_EQ(made, 1);
    // Emptying the hand and reporting the weapon as used breaks the old one and brings exactly one
    // replacement.
    Arma* first = std::exchange(hero().arma, nullptr);
    first->onAfterUsed();
    step(2);
    EXPECT_TRUE(first->isRotto);
    EXPECT_EQ(made, 2);

    standAt({200, 0});
    step(2);
    // Empty hands alone are not enough: away from the sensor the count stays at 2.
    hero().arma = nullptr;
    step(10);
    EXPECT_EQ(made, 2);
}

TEST_F(FeatureTest, APageFreezesTheLevelUntilItIsClosedAndOnlyTheHeroReadsIt) {
    Ostacolo& page = piece("diario", R"("diarioFrom": 117005, "inerme": true, "onEnd": "test.note#read")");
    // A direct call, without the hero's press, must not count as reading.
    page.apriChiudi(true);
    EXPECT_FALSE(page.letto);

    ASSERT_TRUE(press(page));
    EXPECT_TRUE(page.letto && util::state().isCongelato);
    // The ending belongs to closing the page, so no note may appear while it is still open.
    EXPECT_THAT(notes, testing::IsEmpty());
    step(2);
    tap({550, 350});
    wait(500ms);
    EXPECT_FALSE(util::state().isCongelato);
    EXPECT_THAT(notes, testing::ElementsAre("read"));

    // The back key puts it down too, and gives the key back.
    const Action before = util::state().backAction;
    ASSERT_TRUE(press(page));
    ASSERT_TRUE(util::state().isCongelato);
    util::state().backAction();
    wait(500ms);
    EXPECT_FALSE(util::state().isCongelato);
    // Only whether a handler is set is compared, on both sides, not which handler it is.
    EXPECT_EQ(static_cast<bool>(util::state().backAction), static_cast<bool>(before));
}

TEST_F(FeatureTest, AGravestoneBreaksOnceAndOnlyTheHeroEarnsByIt) {
    Ostacolo& mine = piece("tomba1", R"("lapide": true)");
    Ostacolo& theirs = piece("tomba2", R"("lapide": true, "nonColpibileDaCh": true, "x": 30)");
    EXPECT_FALSE(theirs.colpibile || theirs.azione);
    // Two blows each must still leave `exp` at 1: the second blow on `mine` adds nothing, and
    // neither do the zombie blows on `theirs`.
    for (int blow = 0; blow < 2; ++blow) {
        mine.colpisci({.forza = 1});
        theirs.colpisciZ();
    }
    wait(1100ms);
    EXPECT_EQ(level().exp, 1);
    for (const Ostacolo* stone : {&mine, &theirs}) EXPECT_TRUE(stone->isRotto && !stone->body().exists());
}

TEST_F(FeatureTest, SweetsAreCountedOnceOrExpire) {
    int counted = 0;
    level().onDolcettoRaccolto = [&] { ++counted; };
    Ostacolo& pinata = piece("pignatta", R"("pignatta": true, "y": -100)");
    const std::size_t before = level().oggetti.size();
    // The three blows together must add exactly ten objects, whatever their different strengths.
    for (const double forza : {0, 1, 2}) pinata.colpisci({.forza = forza});
    wait(600ms);
    ASSERT_EQ(level().oggetti.size(), before + 10);

    // `before` is the old size, hence the index of the first sweet added. That one is left alone
    // to expire, while the last one is taken and counted once.
    Entity *left = level().oggetti[before], *taken = level().oggetti.back();
    taken->picka();
    taken->possibileAzione();
    wait(11s);
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(left->exists());
}

}  // namespace
}  // namespace mirefall
