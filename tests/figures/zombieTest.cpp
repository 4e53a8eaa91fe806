/*
 * Runs ordinary zombies through their whole life: noticing the hero, finding a way to him,
 * attacking, being struck and dying, and then the special classes. Idlers must notice the hero by
 * themselves, while hunters start out chasing him. Most tests place figures and step the game
 * until something happens or time runs out, so the limits leave slack for the walk. A test that
 * adds walls after the setup must call learnObstacles before the zombies can plan around them.
 */
#include "figures/figuresFixture.h"

namespace mirefall {
namespace {

class ZombieTest : public FiguresFixture {
public:
    // Blows by a companion take no life, so the zombie survives however many it needs to fall.
    static void knockDown(Zombie& zombie) {
        while (!zombie.isKnockedDown) zombie.colpisci({.forza = 1, .byAmico = true});
    }
};

TEST_F(ZombieTest, NoticesOnlyAHeroWhoIsCloseAndInSight) {
    // The limit lies between 79 and 80 units. The third is near enough at 70, but the wall blocks
    // its view.
    Zombie &close = addIdler({79, 0}), &far = addIdler({-80, 0}), &walledOff = addIdler({0, 70});
    addWall({0, 35}, 60, 10);
    step(2);
    EXPECT_TRUE(close.isAttivo);
    EXPECT_FALSE(far.vistoCh);
    EXPECT_FALSE(walledOff.vistoCh);
}

TEST_F(ZombieTest, IsOfferedForAnAmbushOnlyFromBehind) {
    // A set, since the same zombie may be offered again on each frame.
    std::set<Enemy*> offered;
    level().predisponiAgguato = [&](Enemy& zombie) { offered.insert(&zombie); };
    Zombie& unaware = addIdler({120, 0});
    addIdler({120, 60}).node()->xScale = -1;
    addIdler({-120, 0}).node()->xScale = -1;
    step(4);
    EXPECT_THAT(offered, testing::ElementsAre(&unaware));
}

TEST_F(ZombieTest, FindsItsWayRoundAWallAndBites) {
    addWall({100, 0}, 10, 200);
    pathFinder::learnObstacles();
    addHunter({200, 0});
    ASSERT_TRUE(within(40s, isHeroBitten));
    EXPECT_EQ(hero().vita, 4);
    EXPECT_TRUE(hero().maiMorso);
}

TEST_F(ZombieTest, OpensADoorUnlessItIsLocked) {
    Entity& door = addWallWithDoor(80);
    door.serrato = true;
    Zombie& zombie = addHunter({60, 160});
    EXPECT_FALSE(within(15s, [&] { return door.isAperta; }));

    door.serrato = false;
    // It may have wandered while the door was locked, so it starts afresh from the same place.
    zombie.setPosition(screen::center + Vec2{60, 160});
    EXPECT_TRUE(within(40s, isHeroBitten));
    EXPECT_TRUE(door.isAperta);
}

TEST_F(ZombieTest, ClimbsOverFurniture) {
    Entity& sofa = addThing({100, 0}, 20, 300);
    sofa.isBloccante = sofa.attraversabile = sofa.attraversabileDaZombie = true;
    sofa.piedi = BodyBox{.halfWidth = 10, .halfHeight = 150};
    creaOggetto(sofa);
    Zombie& zombie = addHunter({160, 0});
    ASSERT_TRUE(within(10s, [&] { return zombie.strisciando; }));
    EXPECT_TRUE(within(20s, isHeroBitten));
    // The link made for the climb has to be released once the zombie is over.
    EXPECT_EQ(sofa.dipendenza, nullptr);
}

TEST_F(ZombieTest, MissesAHeroWhoStepsAwayOrIsShielded) {
    Zombie& zombie = addIdler({-30, 0});
    zombie.distratto = true;
    int misses = 0;
    zombie.onLisciato = [&] { ++misses; };
    zombie.attacca(hero());
    // He steps from 30 to 41 units away after the attack has begun, which shows that the hit is
    // judged when the blow lands. The second attack finds him in reach, but the shield makes it a
    // miss as well.
    hero().setPosition(screen::center + Vec2{11, 0});
    wait(1100ms);
    hero().setPosition(screen::center);
    hero().scudo = true;
    zombie.attacca(hero());
    wait(1100ms);
    EXPECT_EQ(misses, 2);
    EXPECT_FALSE(isHeroBitten());
}

TEST_F(ZombieTest, IsKnockedDownGetsUpAndDiesLeavingWhatItCarried) {
    Zombie& zombie = addIdler({300, 0});
    Entity& key = addThing({0, 300});
    zombie.inserisci(key);
    knockDown(zombie);
    EXPECT_EQ(zombie.vita, 3) << "companions take no life";
    ASSERT_TRUE(within(1s, [&] { return !zombie.isKnockedDown; }));
    step(2);

    // Takes three lives down to 0.1, which still counts as alive.
    zombie.colpisci({.forza = 2.9});
    EXPECT_FALSE(zombie.morto);
    EXPECT_TRUE(key.isNascosto);
    zombie.colpisci({.forza = 1});
    // This blow strikes a dead zombie and must not count again: kills stays at 1 and exp at 2.
    zombie.colpisci({.forza = 1});
    EXPECT_FALSE(key.isNascosto);
    EXPECT_EQ(key.position(), zombie.position());
    wait(2s);
    // Once dead, it ignores requests for other animations.
    zombie.play("walk");
    EXPECT_TRUE(zombie.isPlaying("die"));
    EXPECT_EQ(level().kills, 1);
    EXPECT_EQ(level().exp, 2);
    EXPECT_EQ(level().storicoZombieAttivatiUccisi, 1);
}

TEST_F(ZombieTest, GetsUpThoughAStartleEndsMeanwhile) {
    Zombie& zombie = addIdler({300, 0});
    // A blow without force only startles. The knock-down comes while the startle is still running,
    // and its end must not cancel the getting up.
    zombie.colpisci({.forza = 0});
    wait(500ms);
    knockDown(zombie);
    EXPECT_TRUE(within(2s, [&] { return !zombie.isKnockedDown; }));
}

TEST_F(ZombieTest, LosesAHiddenHero) {
    Entity& cupboard = addThing({0, 0}, 50, 20);
    cupboard.isOstacolo = cupboard.isBloccante = true;
    Zombie& zombie = addHunter({300, 0});
    // Gives the hunt time to get going before the hero vanishes.
    wait(4s);
    hero().isNascosto = true;
    hero().hidingPlace = &cupboard;
    hero().body().setActive(false);
    creaOggetto(cupboard);
    pathFinder::learnObstacles();

    // It keeps searching for at least six seconds before it gives up and wanders off.
    EXPECT_FALSE(within(6s, [&] { return !zombie.isAttivo; }));
    ASSERT_TRUE(within(20s, [&] { return !zombie.isAttivo; }));
    EXPECT_TRUE(zombie.isCamminando);
    EXPECT_FALSE(within(5s, [&] { return zombie.vistoCh; }));
}

TEST_F(ZombieTest, PrefersANearerBaitToTheHero) {
    // The bait is 150 units from the zombie and the hero 250.
    Entity& bait = addThing({400, 0});
    bait.attrae = true;
    level().attraenti.push_back(&bait);
    Zombie& zombie = addHunter({250, 0});
    EXPECT_TRUE(within(10s, [&] { return isWithin(zombie.position(), bait.position(), 20, 40); }));
}

TEST_F(ZombieTest, ClassesDifferInLife) {
    for (const auto& [classe, hits] : {std::pair{1, 3}, {27, 20}, {35, 30}, {42, 15}}) {
        Zombie& zombie = addIdler({300, classe * 10.0}, classe);
        int taken = 0;
        // Each blow takes one life, so the number of blows equals the life of the class.
        for (; !zombie.morto; ++taken) zombie.colpisci({.forza = 1});
        EXPECT_EQ(taken, hits) << classe;
    }
    // Runs on after the deaths so that an error raised later still reaches the fixture's closing
    // check.
    wait(11s);
}

TEST_F(ZombieTest, TheBruteSlamsFromAfar) {
    Zombie& brute = addHunter({140, 0}, zombieClass::kBrute);
    // Without speed it stays 140 units away, so the hit can only come from the slam.
    brute.maxSpeed = 0;
    ASSERT_TRUE(within(7500ms, isHeroBitten));
    EXPECT_TRUE(within(2s, [&] { return brute.isPlaying("walk"); }));
}

TEST_F(ZombieTest, TheSpitterHitsFromAfarUnlessItIsInterrupted) {
    Zombie& spitter = addHunter({200, 0}, zombieClass::kSpitter);
    spitter.congelato = true;
    ASSERT_TRUE(within(6s, [&] { return spitter.cicloAttacco; }));
    // Being struck breaks off the attack already under way. Nothing lands for four seconds, and
    // the next attack hits within the five after that.
    spitter.onColpito();
    EXPECT_FALSE(within(4s, isHeroBitten));
    EXPECT_TRUE(within(5s, isHeroBitten));
    EXPECT_FALSE(hero().infetto);
}

TEST_F(ZombieTest, TentaclesParalyseAndFireCatches) {
    // Held at 70 units, it has to reach him with its tentacles.
    addHunter({70, 0}, zombieClass::kMould).congelato = true;
    Zombie& torch = addIdler({-300, 0}, zombieClass::kFire);
    EXPECT_TRUE(within(3s, [] { return hero().immobilizzato; }));
    EXPECT_TRUE(torch.aFuoco);
    torch.muori();
    EXPECT_FALSE(torch.aFuoco);
}

}  // namespace
}  // namespace mirefall
