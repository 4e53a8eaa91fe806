/*
 * Lays real weapons in a bare level, lets the hero take them up, throws them and reads what became
 * of weapon and target. A test usually goes carry, throwAt, wait, then checks: carry needs the
 * hero's hands free to end with the new weapon in them, and throwAt needs him to be holding one,
 * since it empties his hands as it throws. Outcomes are read from the zombie's vita, the weapon's
 * isRotto and hero().arma.
 */
#include "weapons/weaponFixture.h"

namespace mirefall {
namespace {

using armi::Weapon;

class WeaponTest : public WeaponFixture {
protected:
    // Counts direct children of the zombie's sprite that play "infilzato"; a child of another node
    // type fails the cast and is passed over.
    static int forksIn(const Enemy& zombie) {
        return std::ranges::count_if(zombie.sprite()->children(), [](Node* child) {
            const auto* sprite = dynamic_cast<SmartSprite*>(child);
            return sprite && sprite->currSeq() == "infilzato";
        });
    }
};

TEST_F(WeaponTest, EveryKindIsCarriedThrownAndBrokenWithItsOwnResources) {
    for (const armi::WeaponKind& kind : armi::tipi()) {
        SCOPED_TRACE(kind.name);
        TestZombie& zombie = addZombie({150, 0});
        zombie.isUmano = true;
        Weapon& weapon = carry(kind.name);
        weapon.pose(Arma::Pose::run);
        throwAt(zombie);
        wait(250ms);
        // What cannot break only lands; the petrol bomb's blast finishes what the bottle began.
        EXPECT_EQ(weapon.isRotto, !weapon.indistruttibile);
        EXPECT_FALSE(weapon.isUsing);
        // A zombie starts with 3. Forks stick in this human one and leave it at 3, while another
        // kind takes its own forza, so a forza of 2 leaves 1.
        if (kind.name == "polenta")
            EXPECT_LE(*zombie.vita, 0);
        else
            EXPECT_EQ(*zombie.vita, weapon.isForca ? 3 : 3 - kind.forza);
        if (!kind.suonoCaduto.empty()) soundMng::effetto(kind.suonoCaduto);
        zombie.remove();
    }
    // An unknown tipo yields null, which addWeapon would dereference, so this case calls creaArma
    // directly.
    EXPECT_EQ(armi::creaArma({{"tipo", "ombrello"}, {"x", 0}, {"y", 0}}), nullptr);
}

TEST_F(WeaponTest, IsPickedUpOnlyWholeWithinReachAndInSight) {
    // Each of these fails on one count: too far across, too far down, broken, behind the wall at
    // -18, or with its node already removed.
    addWeapon("tv", {41, 0});
    addWeapon("tv", {0, 31});
    addWeapon("tv", {-10, 0}, {{"isRotto", true}});
    addWeapon("tv", {-36, 0}).body().setSensor(true);
    addWeapon("tv", {0, 5}).node()->remove();
    addWall({-18, 0}, 2, 40);
    wait(200ms);
    EXPECT_EQ(hero().arma, nullptr);

    level().raccogliOff = true;
    // At 29 down it is within reach, where 31 was not, so only raccogliOff holds the hero back.
    Weapon& near = addWeapon("tv", {0, 29});
    step(3);
    EXPECT_EQ(hero().arma, nullptr);
    level().raccogliOff = false;
    step(3);
    EXPECT_EQ(hero().arma, &near);
    EXPECT_EQ(near.immagine->y(), hero().y() - hero().height() + 8);
}

TEST_F(WeaponTest, AClearThrowHitsATargetThatHasMovedButOneThatMetAWallDoesNot) {
    // With forzaCh at 2 the radio takes 2 of the zombie's 3; the point-blank test, which leaves it
    // alone, sees the same radio take 1.
    level().forzaCh = 2;
    TestZombie& zombie = addZombie({300, 0});
    carry("radio");
    throwAt(zombie);
    zombie.node()->translate(0, 200);
    wait(500ms);
    EXPECT_EQ(*zombie.vita, 1);
    EXPECT_EQ(level().armiUsate["radio"], 1);

    // The wall covers x 95 to 105 and y -40 to 160. The straight path to the zombie, now at (300,
    // 200), crosses x 100 near y 67 and so meets it.
    addWall({100, 60}, 10, 200);
    Weapon& blocked = carry("radio");
    throwAt(zombie);
    wait(600ms);
    EXPECT_EQ(*zombie.vita, 1);
    EXPECT_FALSE(blocked.isRotto);
}

// A zombie pressed against the hero reaches into the weapon in his hands before it is thrown.
TEST_F(WeaponTest, AZombieAtPointBlankIsHitWhenTheThrowGoesThroughItAndNotWhenItGoesAway) {
    const struct {
        double zombieAt, throwTo;
        bool isHit;
    } cases[] = {{15, 300, true}, {20, 300, true}, {0, 300, true}, {-15, 300, false}, {15, -300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(concat(c.zombieAt, " ", c.throwTo));
        TestZombie& zombie = addZombie({c.zombieAt, 0});
        Weapon& radio = carry("radio");
        // Aims at a point beyond the zombie or on the other side, so a hit depends on the throw's
        // direction and not on a chosen target.
        throwAt(screen::center + Vec2{c.throwTo, 0});
        wait(300ms);
        EXPECT_EQ(*zombie.vita, c.isHit ? 2 : 3);
        EXPECT_EQ(radio.isRotto, c.isHit);
        // A radio that missed is still whole, so both are cleared away before the next round lays
        // its own.
        zombie.remove();
        radio.remove();
        wait(100ms);
    }
}

TEST_F(WeaponTest, AMissWakesZombiesAndShattersOnlyWhatIsFragile) {
    const TestZombie& sleeper = addZombie({550, 100});
    Weapon& plate = carry("piatto");
    throwAt(screen::center + Vec2{200, 0});
    wait(400ms);
    EXPECT_TRUE(plate.isRotto);
    EXPECT_EQ(plate.immagine->parent(), level().gruppoOmbre.get());
    EXPECT_TRUE(sleeper.isAttivo);

    Weapon& chair = carry("sedia");
    throwAt(screen::center + Vec2{200, 0});
    wait(400ms);
    EXPECT_FALSE(chair.isRotto);
    EXPECT_NEAR(chair.x(), screen::centerX + 202, 15);
    EXPECT_EQ(chair.immagine->currSeq(), "sulFianco");
}

TEST_F(WeaponTest, AThrowAtTheHerosOwnFeetStillLands) {
    Weapon& chair = carry("sedia");
    throwAt(hero().position());
    // Throwing emptied his hands, so holding the chair again shows that a flight of no length
    // ended and left it fit to be picked up.
    step(4);
    EXPECT_EQ(hero().arma, &chair);
}

TEST_F(WeaponTest, AnEarlierFlightDoesNotCutALaterOneShort) {
    TestZombie& zombie = addZombie({45, 0});
    Weapon& weapon = carry("tv");
    // Unbreakable, so it outlives the hit at 45 and can be taken up for the second throw.
    weapon.indistruttibile = true;
    throwAt(screen::center + Vec2{300, 0});
    wait(150ms);
    // Must stop the test on failure, because the next throwAt dereferences hero().arma.
    ASSERT_EQ(hero().arma, &weapon);
    EXPECT_EQ(*zombie.vita, 0);
    throwAt(screen::center + Vec2{-350, 0});
    wait(600ms);
    EXPECT_LT(weapon.x(), screen::centerX - 350);
}

TEST_F(WeaponTest, ForksStickInAHumanZombieUntilItsNextHitAndWoundAnythingElse) {
    TestZombie& zombie = addZombie({150, 0});
    zombie.isUmano = true;
    for (const char* tipo : {"forca", "forbici"}) {
        carry(tipo);
        throwAt(zombie);
        wait(300ms);
    }
    EXPECT_EQ(forksIn(zombie), 2);
    zombie.onColpito2();
    EXPECT_EQ(forksIn(zombie), 0);

    // Not marked isUmano, so the dart wounds it, 3 to 2, instead of sticking.
    TestZombie& beast = addZombie({-150, 0});
    carry("freccetta");
    throwAt(beast);
    wait(300ms);
    EXPECT_EQ(*beast.vita, 2);
}

TEST_F(WeaponTest, ALureBreaksOnlyWhenItStartedWithNoBlowsToSpare) {
    Weapon& tough = addWeapon("radio", {200, 0}, {{"attrae", 3}});
    Weapon& frail = addWeapon("radio", {300, 0}, {{"attrae", 0}});
    // Five blows are more than the 3 it was given, yet it still draws and stays whole; the one
    // given 0 goes at the first.
    for (int blow = 0; blow < 5; ++blow) tough.colpito(nullptr);
    frail.colpito(nullptr);
    EXPECT_TRUE(tough.attrae && !tough.isRotto);
    EXPECT_TRUE(!frail.attrae && frail.isRotto);
}

}  // namespace
}  // namespace mirefall
