// A bare level for tests of world/ and the layers above it: an empty play area round the screen's centre, a
// hero who only stands there, and stand-ins for walls and zombies. Link `world` to use it.
#pragma once

#include <gmock/gmock.h>

#include "base/base.h"
#include "media/camera.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "support/runFixture.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"
#include "world/wallMasks.h"

namespace mirefall {

/// A figure of any class, drawn as a plain zombie.
template <class Base>
class StandIn : public Base {
public:
    explicit StandIn(Vec2 place) : Base(StandIn::costruttore(level().mainFrame).get()) {
        this->setPosition(place);
        this->piedi = BodyBox{.y = -4, .halfWidth = 10, .halfHeight = 4};
        this->isOggettoVicino = true;
    }
    Ref<SmartSprite> costruttore(Group* parent) const override {
        return newSmartSprite("zombie_1.png", "stay", parent);
    }
};

class TestHero : public StandIn<Hero> {
public:
    explicit TestHero(Vec2 place) : StandIn(place) {
        isPersonaggio = isPersonaggioPrincipale = isAttivo = true;
        vita = vitaMax = 5;
    }
    void smartStay() override {}
    void smartRun() override {}
    void infetta() override { infetto = true; }
    void disinfetta() override { infetto = false; }
    void contamina(bool) override { immobilizzato = true; }
    void rimobilizza() override { immobilizzato = false; }
    bool shakerOn() const override { return false; }
    void shakera() override {}
    void morteSanguinolenta() override { morto = true; }
};

/// Loses life when it is hit, and does nothing else.
class TestZombie : public StandIn<Enemy> {
public:
    explicit TestZombie(Vec2 place) : StandIn(place) {
        isZombie = isBloccante = true;
        vita = vitaMax = 3;
        colpisci = [this](const Hit& hit) { *vita -= hit.forza; };
        creaCono(*this);
    }
    void muori() override { morto = true; }
    void cammina() override { isCamminando = true; }
};

/// A weapon that cannot be thrown.
class TestWeapon : public Arma {
public:
    explicit TestWeapon(Vec2 place) {
        setNode(newRect(level().mainFrame, place.x, place.y, 20, 20));
        isArma = true;
    }
    void raccogli() override { hero().arma = this; }
    void usa(double) override {}
    void rompi() override { isRotto = true; }
    void scarta() override {}
    void pose(Pose) override {}
};

/// Runs the frame list, the camera, the lights and the wall masks. It has no nearby pass and no depth sort.
class TestLevel : public Level {
public:
    void create(Group* view) override {
        open(view);
        physics::start();
        minX = minY = -400;
        maxX = maxY = 1200;
        isReady = true;
        gameOver = [this] { gameOverDone = true; };
        ch = &make<TestHero>(screen::center);
        oggetti.push_back(ch);
        onFrame_ = frameEvents().enterFrame.add([this] {
            runFrameEntries();
            if (isClosed()) return;
            Camera::move(*mainFrame, ch->worldPosition(), ch->height(), false);
            lights::forzaCiclo();
        });
        afterFrame_ = frameEvents().lateUpdate.add(&wallMasks::lateUpdate);
    }
    void destroy() override {
        frameEvents().enterFrame.remove(onFrame_);
        frameEvents().lateUpdate.remove(afterFrame_);
        util::stopAllTimers();
        close();
        physics::stop();
    }

private:
    ListenerId onFrame_ = 0, afterFrame_ = 0;
};

/// Inside a `TestLevel`, reached by `level()` and `hero()`. `lights::init()` brings the darkness and gives
/// the hero his body.
class LevelFixture : public RunFixture {
public:
    LevelFixture() {
        soundMng::init();
        soundMng::initSoundEffects();
        txtMng::loadLang("EN");
        scenes::define("test", [] { return std::make_unique<TestLevel>(); });
        scenes::gotoScene("test");
    }
    ~LevelFixture() override { EXPECT_THAT(missing, testing::IsEmpty()); }

    // Places are offsets from the screen's centre, where the hero starts.

    /// A rectangle in `oggetti`, with no flags and no body yet.
    static Entity& addThing(Vec2 offset, double width = 20, double height = 20) {
        const Vec2 place = screen::center + offset;
        Entity& thing = level().make(newRect(level().mainFrame, place.x, place.y, width, height).get());
        thing.isOggettoVicino = true;
        level().oggetti.push_back(&thing);
        return thing;
    }
    static Entity& addWall(Vec2 offset, double width, double height) {
        Entity& wall = addThing(offset, width, height);
        wall.isMuro = wall.isBloccante = true;
        wall.vert = height > width;
        creaOggetto(wall);
        return wall;
    }
    static TestZombie& addZombie(Vec2 offset) {
        TestZombie& zombie = level().make<TestZombie>(screen::center + offset);
        level().oggetti.push_back(&zombie);
        level().zombies.push_back(&zombie);
        creaOggetto(zombie);
        return zombie;
    }
};

}  // namespace mirefall
