// Forks, scissors and darts. They stick in a zombie without hurting it, until its next hit or bump.
#include <map>

#include "media/effects/effect.h"
#include "media/sound/soundMng.h"
#include "platform/time/transition.h"
#include "weapons/kinds/kinds.h"
#include "weapons/weapon.h"

namespace mirefall::armi {
namespace {

constexpr double kRoomForHandles = 100;  // A figure clips what sticks out of its frame.
constexpr Millis kTimeOnFloor = 5s;

using StuckForks = std::vector<Ref<SmartSprite>>;

struct Pincushions {
    // Each zombie's list is captured by reference in the handlers that puntaspilli sets. A
    // std::map never moves its entries when others are added, so those references hold; a
    // container that relocates its values would break them.
    std::map<const Enemy*, StuckForks> byZombie;
};

// The list is emptied before the loop starts, so a second call finds nothing to drop until a new
// fork has been stuck in.
void dropForks(const Enemy& zombie, StuckForks& forks) {
    for (const Ref<SmartSprite>& fork : std::exchange(forks, {})) {
        level().gruppoOmbre->insert(fork);
        fork->setPosition(zombie.position());
        fork->play("rotto");
        transitionAndRemove(fork, {.alpha = 0, .delay = kTimeOnFloor});
        soundMng::effetto("forbici").play();
    }
}

// Only the first fork in a zombie sets it up. Repeating the setup would add another 100 to its
// width and wrap onTurning around itself once more for each fork.
StuckForks& puntaspilli(Enemy& zombie) {
    const auto [entry, isFirst] = level().state<Pincushions>().byZombie.try_emplace(&zombie);
    StuckForks& forks = entry->second;
    if (!isFirst) return forks;

    zombie.node()->setWidth(zombie.width() + kRoomForHandles);
    zombie.onColpito2 = zombie.svuotaPuntaspilli = [&zombie, &forks] { dropForks(zombie, forks); };
    zombie.onTurning = [&forks, before = zombie.onTurning](int direction) {
        before(direction);
        for (SmartSprite* fork : forks) fork->play("turnZ", [fork] { fork->play("infilzato"); });
    };
    return forks;
}

void stickIn(Weapon& weapon, Enemy& zombie) {
    weapon.ombraInPausa = true;
    weapon.immagine->isVisible = false;
    soundMng::effetto("forbici").play();

    StuckForks& forks = puntaspilli(zombie);
    const auto fork = newSmartSprite(weapon.tipo + ".png", "infilzato", zombie.sprite(), 0, 20);
    fork->anchorX = 0.9;
    // The fork is a child of the zombie's sprite, so its direction is combined with the zombie's:
    // signs -1 and -1 give 1, -1 and 1 give -1.
    fork->xScale = weapon.immagine->xScale * zombie.facing() > 0 ? 1 : -1;
    fork->toBack();
    forks.push_back(fork);
    zombie.blood->playEffect();
}

}  // namespace

void creaForca(Weapon& weapon) {
    weapon.nonRuotare = weapon.isForca = true;
    // A human zombie takes no damage here; any other target is struck at once, unless its body is
    // paused.
    weapon.infilza = [&weapon](Entity& target) {
        weapon.isRotto = weapon.nonRicreare = true;
        if (Enemy* zombie = target.asEnemy(); zombie && zombie->isUmano)
            stickIn(weapon, *zombie);
        else if (!target.isBodyPaused)
            target.colpisci({.forza = 1});
    };
}

}  // namespace mirefall::armi
