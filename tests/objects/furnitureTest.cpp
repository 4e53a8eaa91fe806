/*
 * Covers furniture that opens, hides the hero or a zombie, frightens, supplies ammunition or runs
 * about as bait. Pieces are built from a sprite name and field text, then driven by presses,
 * blows, invocations or a direct `possibileAzione` call. Many outcomes depend on an opening that
 * takes time, so the waits between calls are part of what is tested.
 */
#include "objectFixture.h"

namespace mirefall {
namespace {

class Furniture : public ObjectFixture {
public:
    // Passing `fields` replaces the default, so a piece that should still open has to name
    // `isApribile` itself.
    static Ostacolo& sprite(const std::string& name, const std::string& fields = R"("isApribile": true)") {
        return build(R"("tipo": "arredo", "restaVuoto": true, "sprite": ")" + name + "\", " + fields);
    }
};

TEST_F(Furniture, TheHeroHidesAndComesOutAgain) {
    creaBodyCh(hero());
    hero().aliasAnimation("run", "walk");
    Ostacolo& wardrobe = sprite("armadioHorror");
    hero().arma = &level().make<TestWeapon>(screen::center);
    press(wardrobe);
    wait(1s);
    // This press comes one second into the opening and must be ignored; the hero may hide only
    // with the press after it.
    press(wardrobe);
    wait(1100ms);
    EXPECT_FALSE(hero().isNascosto) << "it was still opening";

    press(wardrobe);
    wait(2100ms);
    EXPECT_TRUE(hero().isNascosto && level().walkerOff);
    // Hiding switches off his picture and body and takes his weapon, so he can be neither seen nor
    // touched inside.
    EXPECT_FALSE(hero().node()->isVisible || hero().body().isActive() || hero().arma);
    EXPECT_EQ(hero().worldPosition(), wardrobe.position());
    EXPECT_EQ(level().armiUsate["nasconditi"], 1);

    ASSERT_TRUE(press(wardrobe));
    wait(1400ms);
    EXPECT_FALSE(hero().isNascosto || level().walkerOff || hero().hidingPlace);
    EXPECT_TRUE(hero().node()->isVisible && hero().body().isActive());
    // He must return to the main frame as well as to view, and he comes out 10 to the right of the
    // wardrobe and 20 below it.
    EXPECT_EQ(hero().node()->parent(), level().mainFrame);
    EXPECT_LT((hero().position() - wardrobe.position() - Vec2(10, 20)).length(), 0.1);
}

TEST_F(Furniture, AZombieInsideCanBeHitThroughTheDoorAndThenStepsOut) {
    Ostacolo& wardrobe = sprite("armadioHorror");
    // The zombie starts well away from the wardrobe, so its later place 20 below shows that it
    // really came out of it.
    Enemy& zombie = addZombie({300, 300});
    wardrobe.inserisci(zombie);
    step(2);
    EXPECT_FALSE(zombie.node()->isVisible || zombie.body().isActive());
    press(wardrobe);
    wait(600ms);
    ASSERT_TRUE(wardrobe.colpibile);
    wardrobe.colpisci({.forza = 1});
    // The blow on the wardrobe costs the zombie inside one life, from 3 to 2. The wardrobe then
    // stops being hittable, so the same opening cannot pass on a second blow.
    EXPECT_EQ(zombie.vita, 2);
    EXPECT_FALSE(wardrobe.colpibile);
    wait(2s);
    EXPECT_TRUE(zombie.isAttivo && zombie.body().isActive() && !zombie.isNascosto);
    EXPECT_EQ(zombie.node()->parent(), level().mainFrame);
    EXPECT_NEAR(zombie.y(), wardrobe.y() + 20, 1);
}

TEST_F(Furniture, WhatNobodyFitsInOpensOnce) {
    for (const char* name : {"cassetto", "paravento"}) {
        Ostacolo& piece = sprite(name);
        EXPECT_TRUE(press(piece)) << name;
        wait(2100ms);
        EXPECT_FALSE(press(piece)) << name;
        // Removed so that the first piece cannot interfere with presses meant for the next.
        piece.remove();
    }
    EXPECT_FALSE(press(sprite("topo"))) << "it has no slices to put anything between";
}

TEST_F(Furniture, AContainerIsReachedFromItsFootPoint) {
    const std::pair<const char*, double> reaches[] = {{"cassetto", 20}, {"vasca", 40}};
    for (const auto& [name, reachY] : reaches) {
        Ostacolo& piece = sprite(name);
        // Moves the hero by an offset and asks at once, without a step, so only his position
        // decides.
        const auto offersAt = [&piece](Vec2 offset) {
            hero().setPosition(piece.position() + offset);
            return piece.possibileAzione();
        };
        // The limits themselves are out of reach: "vasca" offers its action at 39.5 but not at 40,
        // and sideways the limit is 0.4 of the piece's own width.
        EXPECT_TRUE(offersAt({0, reachY - 0.5})) << name;
        EXPECT_FALSE(offersAt({0, reachY})) << name;
        EXPECT_TRUE(offersAt({0.4 * piece.width() - 0.5, 0})) << name;
        EXPECT_FALSE(offersAt({0.4 * piece.width(), 0})) << name;
        piece.remove();
    }
}

TEST_F(Furniture, AGoalCheckerOpensWhenEveryPieceIsHome) {
    // The two pieces refer to each other by key: the statue lists "p" among its goals, and "p"
    // names "g" as its `spegnitore`, so solving the statue takes away the armour's action.
    Ostacolo& piece = sprite("armatura", R"("chiave": "p", "spegnitore": "g", "azione": {}, "x": 200)");
    Ostacolo& statue = sprite("statuaDemone", R"("chiave": "g", "goalsChecker": true, "goals": ["p"])");
    press(statue);
    // With `goalDone` still false the check must leave the statue at "stay".
    statue.invoke("effettuaCheck");
    EXPECT_TRUE(statue.isPlaying("stay"));
    piece.goalDone = true;
    statue.invoke("effettuaCheck");
    EXPECT_TRUE(statue.isPlaying("apri"));
    EXPECT_FALSE(piece.azione);
    wait(2100ms);
    // The statue is open by now, and checking again must not act like a press on an open hiding
    // place.
    statue.invoke("effettuaCheck");
    wait(1s);
    EXPECT_FALSE(hero().isNascosto) << "a second solution must not pull him into it";
}

TEST_F(Furniture, AmmunitionFollowsTheGunsOwned) {
    level().creaArma = [](Record entry) { return &level().make<TestWeapon>(entry.position()); };
    const std::string ammo = R"("tipo": "arredo", "calcolaAmmo": true, "chiave": "loot")";
    // With no gun owned the ammunition is moved far off screen, and a weapon takes over its key
    // "loot".
    EXPECT_LT(build(ammo).x(), -9000);
    EXPECT_TRUE(level().getOggetto("loot")->isArma);

    // The value is 0, yet ammunition for this gun is chosen: having the entry is what counts.
    gameProgress::progress().armi["magnum"] = 0;
    EXPECT_EQ(build(ammo).def.text("isAmmo"), "magnum");
}

TEST_F(Furniture, ScaresGoOffWhenTheHeroIsNear) {
    Ostacolo& locker = sprite("armadioZombie", R"("jumpScare": true, "variante": 2)");
    // Called directly, as this is where the piece notices that the hero is near; no press is
    // involved.
    locker.possibileAzione();
    wait(1s);
    EXPECT_TRUE(locker.isPlaying("trema2"));
    wait(6s);
    EXPECT_TRUE(locker.isPlaying("stay2"));

    Ostacolo& gate = build(
        R"("tipo": "arredo", "img": "scenes/arredi/cancello", "sfondabile": 0, "chiuso": true, "y": 30)");
    // Nearness alone must leave the gate solid; its body goes only after `sfonda`.
    gate.possibileAzione();
    wait(400ms);
    EXPECT_TRUE(gate.body().isActive());
    gate.invoke("sfonda");
    wait(400ms);
    EXPECT_FALSE(gate.body().isActive());
}

TEST_F(Furniture, BaitRunsAboutUntilItIsEaten) {
    Ostacolo& rat = sprite("topoInfetto", R"("infetto": true, "x": 200)");
    const Vec2 start = rat.position();
    wait(1500ms);
    EXPECT_NE(rat.position(), start);
    int deaths = 0;
    rat.onDone = [&] { ++deaths; };
    rat.colpito(nullptr);
    // The second hit falls on bait already dying and must not run `onDone` again. The bait must
    // also leave `attraenti`, or zombies would still have a target there.
    rat.colpito(nullptr);
    wait(1s);
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(level().attraenti, testing::IsEmpty());
}

}  // namespace
}  // namespace mirefall
