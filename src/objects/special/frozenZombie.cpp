// A zombie frozen stiff with a key in its teeth: three taps, and it is not as frozen as it looked.
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "objects/special/closeUp.h"
#include "objects/special/special.h"
#include "ui/buttons/button.h"
#include "ui/buttons/vibration.h"
#include "world/level.h"

namespace mirefall::special {
namespace {

// Counts the taps on one close-up picture: open() lays out the pieces and sets the count to zero,
// tap() moves pieces or starts the ending, and wake() swaps the zombies in the level and closes
// the picture. The place is held by reference, so it must outlive this object.
class FrozenZombie {
public:
    explicit FrozenZombie(Ostacolo& place) : place_(place) {
        place.offerAction([this] { open(); });
    }

private:
    void open() {
        const std::string folder = "scenes/primipiani/";
        closeUp_.open();
        scene_ = newGroup(closeUp_.group());
        const Ref<Picture> background = closeUp_.add(folder + "bgHorror", {}, 1);
        const Ref<Picture> head = closeUp_.add(folder + "zombieCongelato0", {}, 1);
        jaw_ = closeUp_.add(folder + "zombieCongelato1", {0, -20}, 1);
        key_ = closeUp_.add("scenes/arredi/chiaveBig", {-10, 50}, 1);
        eyelids_ = closeUp_.add(folder + "zombieCongelato1B", {}, 1);
        hand_ = closeUp_.add(folder + "zombieCongelato2", {}, 1);
        const Ref<Picture> body = closeUp_.add(folder + "zombieCongelato3", {}, 1);
        // Gathered in one group, the pieces can share a single scale. The order of insertion is
        // also the order of drawing: the key lies over the jaw and under the eyelids, the hand and
        // the body.
        for (Node* piece :
             {background.get(), head.get(), jaw_.get(), key_.get(), eyelids_.get(), hand_.get(), body.get()})
            scene_->insert(piece);
        // Fits the background's height to the screen: a picture 320 high on a screen 640 high
        // gives a scale of 2. A height of zero would make the division meaningless, so the scale
        // is then left alone.
        if (background->height() > 0) scene_->setScale(screen::height / background->height());
        closeUp_.darkenEdges(
            *newRect(closeUp_.group(), 0, 0, background->width() * scene_->xScale, screen::height, kClear));
        soundMng::effetto("suspence").play();

        // Reopening the picture builds it whole again, so the count has to start over with it.
        step_ = 0;
        // The whole picture takes the taps: the body lies over the background.
        scene_->isHitTestable = true;
        tapper_ = createButton(
            scene_, [this] { tap(); }, kNoGrow);
    }

    // The count goes up before the switch, so the first tap is case 1. Taps that arrive while
    // wake() is waiting count 4 and more and fall to the default, which keeps wake() to one run
    // per opening.
    void tap() {
        switch (++step_) {
            case 1:
                transition(hand_, {.y = 500, .rotation = hand_->rotation + 50, .alpha = 0, .time = 500ms});
                soundMng::effetto("uovo2").play();
                return vibra(Vibration::impact, 1);
            case 2:
                transition(jaw_, {.y = 10, .rotation = 2, .time = 250ms});
                transition(key_, {.y = key_->y() + 20, .rotation = 2, .time = 250ms});
                soundMng::effetto("jumpscare3").play();
                return vibra(Vibration::impact, 1);
            case 3: wake(); return;
            default: return;
        }
    }

    // The swap in the level comes first, while the close-up is still open, so it is done by the
    // time the picture goes. Either object may be missing, and the scene then plays on without it.
    Task wake() {
        if (Entity* frozen = level().getOggetto("z0")) frozen->nascosto();
        Entity* zombie = level().getOggetto("z1");
        if (zombie) {
            zombie->mostra();
            zombie->invoke("pickaTo");
        }
        tapper_->paused = true;
        soundMng::effetto("jumpscare2").play();
        vibra(Vibration::impact, 3);
        transition(eyelids_, {.y = -50, .time = 50ms});
        // From the third tap to the rising there are 500 ms of waiting, 250 ms of zooming and 1 s
        // after the close-up has gone: 1.75 s in all.
        co_await util::makeTimer(500ms);
        co_await transition(closeUp_.group(), {.scale = 5, .time = 250ms});
        closeUp_.close();
        clearAction(place_);
        co_await util::makeTimer(1s);
        if (zombie) rise(*zombie);
    }

    // Death is checked twice, because the zombie can be killed during the rising animation and
    // again in the 100 ms before the enemy is activated.
    static void rise(Entity& zombie) {
        const Action standUp = [&zombie] {
            if (zombie.morto) return;
            zombie.invoke("distrattoOff");
            util::makeTimer(100ms, [&zombie] {
                if (Enemy* enemy = zombie.asEnemy(); enemy && !enemy->morto) enemy->attiva();
            });
        };
        // A zombie without the rising animation is up at once.
        if (zombie.hasAnimation("alzati2"))
            zombie.play("alzati2", standUp);
        else
            standUp();
    }

    Ostacolo& place_;
    CloseUp closeUp_;
    Ref<Group> scene_;
    Ref<Picture> jaw_, key_, eyelids_, hand_;
    Ref<Button> tapper_;
    int step_ = 0;
};

}  // namespace

void zombieCongelato(Ostacolo& place) {
    place.attach<FrozenZombie>();
}

}  // namespace mirefall::special
