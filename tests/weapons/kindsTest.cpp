// The kinds that do something by themselves: appliances and lights, blades, and what goes off or is put down.
#include "base/save/gameProgress.h"
#include "media/effects/effect.h"
#include "ui/text/label.h"
#include "weapons/weaponFixture.h"

namespace mirefall {
namespace {

using armi::Weapon;

// Adds a weapon to the level or gives it to the hero, then mostly lets time pass: blades, bells,
// turrets and traps act without further input. Results are read from the zombies' life and the
// `armiUsate` counts.
class KindsTest : public WeaponFixture {
protected:
    // Weapons that shine need the lights, so these are set up before a test can add one.
    KindsTest() { lights::init(); }

    // Looks at direct children only; an effect deeper inside a nested group is not counted.
    static int countEffects(Group* group) {
        return std::ranges::count_if(group->children(),
                                     [](Node* child) { return dynamic_cast<Effect*>(child); });
    }

    static int ringsShown() {
        return std::ranges::count_if(level().mainFrame->children(), [](Node* child) {
            const auto* text = dynamic_cast<OutlinedText*>(child);
            return text && text->text() == "*Ding Don*";
        });
    }
};

TEST_F(KindsTest, ATelevisionGlowsUntilItIsPickedUpAndOneSeenFromBehindIsOff) {
    Weapon& lit = addWeapon("tv", {0, 150});
    Weapon& back = addWeapon("tv", {100, 150});
    // Turns this set round. With its back to the player it gets no glow and no sound, and its
    // screen stays grey.
    back.invoke("retro");
    wait(200ms);

    EXPECT_EQ(lit.suono, "tvBg");
    ASSERT_TRUE(lit.luce);
    EXPECT_EQ(back.suono, "");
    EXPECT_FALSE(back.luce);
    EXPECT_EQ(back.schermo->fill.color, (Color{0.2, 0.2, 0.2}));

    // The hero picks up what he stands on, so moving him there is all it takes.
    hero().setPosition(lit.position());
    wait(100ms);
    ASSERT_EQ(hero().arma, &lit);
    EXPECT_EQ(lit.suono, "");
    wait(300ms);
    // The screen shrinks to a hundredth of its width rather than to nothing.
    EXPECT_NEAR(lit.schermo->xScale, 0.01, 1e-6);
}

TEST_F(KindsTest, ALampThatWasPickedUpStaysDarkAfterItIsThrownAndTakenAgain) {
    Weapon& lamp = addWeapon("lampada", {0, 150});
    wait(200ms);
    ASSERT_TRUE(lamp.luce);
    EXPECT_TRUE(lamp.luce->isVisible);

    hero().setPosition(lamp.position());
    wait(400ms);
    ASSERT_EQ(hero().arma, &lamp);
    EXPECT_FALSE(lamp.luce->isVisible);
    throwAt(screen::center + Vec2{200, 150});
    wait(500ms);
    lamp.raccogli();
    // Picking the lamp up again must not start its light again, and ten seconds leave time for a
    // late flicker to show.
    wait(10s);
    EXPECT_FALSE(lamp.luce->isVisible);
}

TEST_F(KindsTest, ABrokenApplianceBurstsInsideARoomierPicture) {
    Weapon& oven = addWeapon("microonde", {0, 150});
    // Taken before breaking, because breaking replaces the picture with one 80 units higher that
    // leaves room for the three effects.
    const double height = oven.immagine->height();
    oven.rompi();
    EXPECT_GE(oven.immagine->width(), 100);
    EXPECT_EQ(oven.immagine->height(), height + 80);
    EXPECT_EQ(countEffects(oven.immagine), 3);
}

TEST_F(KindsTest, ABladeStrikesTheZombieAheadUntilItsEdgeIsGone) {
    TestZombie& zombie = addZombie({30, 0});
    *zombie.vita = 100;
    Weapon& machete = carry("machete");
    // The blade strikes by itself while it is carried. When its edge is gone it leaves the hero's
    // hand, which ends the wait; the limit is 600 frames.
    ASSERT_TRUE(stepUntil([] { return hero().arma == nullptr; }, 600));
    // Each strike takes one life and one unit of the edge, so the zombie loses exactly what the
    // blade could last.
    EXPECT_EQ(*zombie.vita, 100 - machete.defTipo.durata);
    EXPECT_EQ(level().armiUsate["machete"], machete.defTipo.durata);
    EXPECT_TRUE(machete.isRotto);
    EXPECT_FALSE(hero().isUp);
}

TEST_F(KindsTest, BladesLeaveAloneWhatIsBehindOrOutOfReachAndOnlyTheChainsawBitesTheStunned) {
    // The reach ends just short of 50 on both axes: 49, 49 is struck, but 50 ahead or 50 to the
    // side is not. -30 is behind the hero, and a stunned zombie at 30 is left to the chainsaw.
    const struct {
        std::string_view tipo;
        Vec2 at;
        bool isStunned, isStruck;
    } cases[] = {
        {"catana", {-30, 0}, false, false}, {"catana", {50, 0}, false, false},
        {"catana", {30, 50}, false, false}, {"catana", {30, 0}, true, false},
        {"motosega", {30, 0}, true, true},  {"catana", {49, 49}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(concat(c.tipo, " ", c.at.x, " ", c.at.y, c.isStunned ? " stunned" : ""));
        // `c.at` is measured from the hero but addZombie measures from the middle of the screen,
        // so the hero's own offset is added.
        TestZombie& zombie = addZombie(hero().position() - screen::center + c.at);
        zombie.isKnockedDown = c.isStunned;
        Weapon& blade = carry(c.tipo);
        wait(300ms);
        // A zombie starts with 3 lives, so anything less means that it was struck.
        EXPECT_EQ(*zombie.vita < 3, c.isStruck);
        zombie.remove();
        // The hand is emptied before the blade is removed, so the next case does not start with
        // the hero holding a weapon that is gone.
        hero().arma = nullptr;
        blade.remove();
        step(2);
    }
}

TEST_F(KindsTest, ABladeThatLiesRegainsItsEdgeOneFifthAStrikeASecond) {
    TestZombie& zombie = addZombie({30, 0});
    *zombie.vita = 100;
    Weapon& katana = carry("catana");
    ASSERT_TRUE(stepUntil([&zombie] { return *zombie.vita <= 97; }, 600));
    // With the zombie gone the blade has nothing more to strike, so the edge read next stays at
    // three below full.
    zombie.remove();
    const double left = katana.barra->vitaRestante;
    EXPECT_EQ(left, katana.defTipo.durata - 3);
    throwAt(screen::center + Vec2{-200, 150});
    // The edge does not grow back in flight, so the ten seconds are counted from when the blade
    // has come to rest: 10 / 5 = 2 strikes regained.
    ASSERT_TRUE(stepUntil([&katana] { return !katana.isUsing; }));
    wait(10s);
    katana.raccogli();
    EXPECT_NEAR(katana.barra->vitaRestante, left + 2, 1e-9);

    // Never past full.
    throwAt(screen::center + Vec2{-200, 150});
    // Thirty seconds would give back 6 strikes when just one is missing.
    wait(30s);
    katana.raccogli();
    EXPECT_EQ(katana.barra->vitaRestante, katana.defTipo.durata);
}

TEST_F(KindsTest, TheFirstMeleeWeaponHintsOnceOutsideTheSurvivalMode) {
    gameProgress::settings().armaMischia = false;
    // In survival mode the hint is not given and must not be marked as given either, or the player
    // would miss it later.
    level().isSopravvivenza = true;
    Weapon& first = carry("machete");
    EXPECT_FALSE(gameProgress::settings().armaMischia);
    hero().arma = nullptr;
    first.remove();

    level().isSopravvivenza = false;
    carry("catana");
    EXPECT_TRUE(gameProgress::settings().armaMischia);
}

TEST_F(KindsTest, TakingUpTheExtinguisherPutsOutTheBurningHero) {
    // Taking the extinguisher in hand is enough to put the flames out; it need not be thrown.
    incendia(hero());
    ASSERT_TRUE(hero().aFuoco);
    carry("estintore");
    EXPECT_FALSE(hero().aFuoco);
}

TEST_F(KindsTest, AFirecrackerThatHitsGoesOffOnceThreeSecondsLater) {
    TestZombie& zombie = addZombie({200, 0});
    *zombie.vita = 20;
    Weapon& banger = carry("petardo");
    throwAt(zombie);
    wait(300ms);
    EXPECT_EQ(*zombie.vita, 19);
    // It counts as broken from the moment it hits, long before it goes off. The impact alone has
    // cost one life, 20 - 1 = 19.
    EXPECT_TRUE(banger.isRotto);
    banger.immagine->xScale = -1;  // thrown to the left
    // 2.8 seconds after the throw nothing has happened yet. One second later the blast has taken
    // 3, and the last wait shows that it does not come again.
    wait(2500ms);
    EXPECT_EQ(*zombie.vita, 19);
    wait(1000ms);
    EXPECT_EQ(*zombie.vita, 16);
    // The picture grows threefold but keeps its sign, so a mirrored one stays mirrored.
    EXPECT_EQ(banger.immagine->xScale, -3);
    EXPECT_EQ(banger.immagine->yScale, 3) << "it swells upright";
    wait(5s);
    EXPECT_EQ(*zombie.vita, 16);
}

TEST_F(KindsTest, TheTurretShootsWhatIsLessThanThreeHundredAwayAlongBothAxes) {
    const Vec2 turretAt{0, 150};
    addWeapon("torretta", turretAt);
    // The two distances are added: 250 + 49 = 299 is within range, while 251 + 49 = 300 for the
    // other zombie is just out of it.
    TestZombie& near = addZombie(turretAt + Vec2{250, 49});
    TestZombie& far = addZombie(turretAt + Vec2{-251, -49});
    wait(3400ms);
    EXPECT_NEAR(*near.vita, 2.6, 1e-9);
    EXPECT_EQ(*far.vita, 3);
}

TEST_F(KindsTest, ATrapSpringsOnceOnAZombieWhileTheHeroIsNear) {
    Weapon& trap = addWeapon("trappola", {400, 0});
    TestZombie& zombie = addZombie({400, 20});
    *zombie.vita = 10;
    // Set twice on purpose: a second call must not make the trap spring twice.
    trap.resetta();
    trap.resetta();
    EXPECT_FALSE(trap.immagine->isVisible);
    // The zombie stands on the trap all this time, but the hero is 400 away, so it stays set.
    wait(2500ms);
    EXPECT_EQ(level().armiUsate["trappola"], 0);

    // Now the hero is 250 from the trap and it springs, taking 3 of the 10 lives. Afterwards it
    // stays sprung, even with both still near.
    hero().setPosition(screen::center + Vec2{150, 0});
    wait(2s);
    EXPECT_EQ(level().armiUsate["trappola"], 1);
    EXPECT_EQ(*zombie.vita, 7);
    wait(5s);
    EXPECT_EQ(level().armiUsate["trappola"], 1);
}

TEST_F(KindsTest, ABellRingsEverySecondUntilItBreaksAndStillDrawsZombies) {
    Weapon& bell = addWeapon("campanella", {0, 150});
    EXPECT_TRUE(bell.attraePt);
    wait(1100ms);
    EXPECT_EQ(bell.suono, "campanella");
    // Each ring shows a short-lived label, so just one is on screen after the first second.
    EXPECT_EQ(ringsShown(), 1);
    bell.rompi();
    wait(3s);
    EXPECT_EQ(ringsShown(), 0);
    // Breaking ends the ringing but leaves the bell in the list of things that attract zombies.
    EXPECT_NE(std::ranges::find(level().attraenti, &bell), level().attraenti.end());
}

TEST_F(KindsTest, APetrolBombLeavesOnePuddleAndOneFireAwayFromTheWallItHit) {
    std::vector<Record> made;
    // Stands in for the level's own maker: it notes each request in order and puts a plain thing
    // there, so the bomb still gets an entity back.
    level().creaOstacolo = [&made](Record entry) -> Entity* {
        made.push_back(entry);
        return &addThing(entry.offset());
    };
    TestZombie& zombie = addZombie({200, 0});
    *zombie.vita = 10;
    carry("polenta");
    throwAt(zombie);
    wait(600ms);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].text("tipo"), "pozza");
    EXPECT_EQ(made[1].text("tipo"), "fuoco");
    // 1 for being hit by the bomb and 3 for its blast.
    EXPECT_EQ(*zombie.vita, 10 - 1 - 3);
    EXPECT_TRUE(zombie.aFuoco);

    // Emptied so that the two entries below belong to the second bomb alone.
    made.clear();
    // The wall stands between the hero and the target, so the bomb stops there instead of flying
    // on to -300.
    addWall({-150, 0}, 10, 200);
    Weapon& bomb = carry("polenta");
    throwAt(screen::center + Vec2{-300, 0});
    wait(1s);
    ASSERT_EQ(made.size(), 2u);
    const Vec2 stoppedAt = bomb.position() - screen::center;
    // The wall is on the left, so the puddle is moved 50 to the right of where the bomb stopped,
    // and 55 up.
    EXPECT_EQ(made[0].offset(), stoppedAt + Vec2(50, -55));
}

TEST_F(KindsTest, ThePigeonsBlastHurtsWhatStandsInItEverySecondForEightSeconds) {
    TestZombie& zombie = addZombie({150, 0});
    *zombie.vita = 100;
    carry("piccioneBomba");
    throwAt(zombie);
    wait(2500ms);
    // So far just the impact has counted, 100 - 1 = 99. The next second brings the first 5 of the
    // blast, giving 94.
    EXPECT_EQ(*zombie.vita, 99);
    wait(1s);
    EXPECT_EQ(*zombie.vita, 94);
    wait(10s);
    // Eight rounds of 5 bring it to 59, and the wait runs well past the eighth to show that no
    // ninth follows. The hero, 150 away, keeps his 5 lives.
    EXPECT_EQ(*zombie.vita, 99 - 8 * 5);
    EXPECT_EQ(*hero().vita, 5);
}

}  // namespace
}  // namespace mirefall
