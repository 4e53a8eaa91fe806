// A bare level with the real hero, in which real zombies think.
#pragma once

#include "figures/hero/hero.h"
#include "figures/zombie/kinds.h"
#include "support/levelFixture.h"

namespace mirefall {

// Swaps the level's hero for one built by creaPersonaggio and registers a frame entry that runs
// elabora on each zombie that is not dead, so stepping the game makes them think. The helpers take
// offsets from the screen centre, where the hero stands. A test fails at its end if errors holds
// anything.
class FiguresFixture : public LevelFixture {
public:
    FiguresFixture() {
        hero().remove();
        level().ch = &personaggi::creaPersonaggio(level().mainFrame);
        level().oggetti = {level().ch};
        hero().setPosition(screen::center);
        hero().isOggettoVicino = true;
        level().addFrameEntry([] {
            for (Enemy* zombie : level().zombies)
                if (!zombie->morto) zombie->elabora();
        });
        pathFinder::init();
        lights::init();
    }
    ~FiguresFixture() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    // The level keeps a bare pointer, so the figure must outlive its use there.
    static void place(Figure& figure, Vec2 offset) {
        figure.setPosition(screen::center + offset);
        figure.isBloccante = figure.isOggettoVicino = true;
        level().oggetti.push_back(&figure);
        creaOggetto(figure);
    }
    static Zombie& addIdler(Vec2 offset, int classe = 0) {
        Zombie& zombie = personaggi::creaZombie(level().mainFrame, {}, classe);
        personaggi::applyClassExtras(zombie, {});
        level().zombies.push_back(&zombie);
        place(zombie, offset);
        return zombie;
    }
    // Sets by hand what noticing the hero would set, so the hunt starts at any distance.
    static Zombie& addHunter(Vec2 offset, int classe = 0) {
        Zombie& zombie = addIdler(offset, classe);
        zombie.isAttivo = zombie.vistoCh = true;
        return zombie;
    }
    /// A shut door in a wall that runs across the whole level at that height.
    static Entity& addWallWithDoor(double y) {
        // Each wall reaches from x = 30 to 830 on its side, so the 60 wide door exactly fills the
        // gap.
        addWall({-430, y}, 800, 10);
        addWall({430, y}, 800, 10);
        Entity& door = addThing({0, y}, 60, 10);
        door.isPorta = door.isBloccante = true;
        door.apriChiudi = [&door](bool) {
            door.isAperta = true;
            door.body().setActive(false);
        };
        creaOggetto(door);
        // The path finder was set up before these obstacles existed and has to learn them now.
        pathFinder::learnObstacles();
        return door;
    }

    /// Whether `happened` comes true within that much game time.
    bool within(Millis time, const Hook<bool()>& happened) {
        return stepUntil(happened, static_cast<int>(time / kFrameTime));
    }
    static bool isHeroBitten() { return hero().isMorso; }
};

}  // namespace mirefall
