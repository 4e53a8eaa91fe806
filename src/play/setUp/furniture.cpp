/*
 * Joins weapons and other things to the furniture they stand on, and puts hidden things into their
 * holders. settleOnFurniture matches each thing's suArredo with the furniture's key, and layOn
 * enters weapons in furniture.armi. From there a weapon leaves in one of two ways: it is picked
 * up, which runs its onRaccogli2, or the furniture is bumped, which runs shedWeapons. Both must
 * take it out of armi, since pickUpFromFurniture searches that list.
 */
#include "play/setUp/furniture.h"

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "platform/time/transition.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kArmsReach = 50;
constexpr int kZombieOneIn = 5;

// Measures sideways only; the height of the furniture does not count.
bool isWithinReach(const Arma* weapon) {
    return std::abs(weapon->x() - hero().x()) < kArmsReach;
}

// Undoes what layOn and settleOn set up, so that the weapon no longer counts as lying on anything.
void restOnFloor(Arma& weapon, double y) {
    weapon.node()->setY(y);
    weapon.onRaccogli2 = nullptr;
    weapon.posizioneInizialeY = 0;
    weapon.visual()->anchorY = 1;
    weapon.suArredo.clear();
    weapon.ombraInPausa = false;
}

Task dropAtOnce(Arma& weapon, const Entity& furniture) {
    co_await util::makeTimer(1ms);
    restOnFloor(weapon, furniture.y() + randomInt(15, 25));
    // The hero may have taken the weapon during the short wait, and then nothing is heard to fall.
    if (hero().arma != &weapon) soundMng::effetto("oggettoCade").play();
}

Task toppleOff(Arma& weapon, const Entity& furniture) {
    // Dropped before the first wait, since shedWeapons has already taken the weapon out of armi
    // and the pick-up handler would look for it there.
    weapon.onRaccogli2 = nullptr;
    weapon.skipPosizionamento = weapon.isPaused = true;
    const Ref<Node> picture = weapon.visual();
    const Millis wobble = 100ms + 50ms * randomInt(3);
    co_await transition(picture, {.rotation = 5, .time = wobble});
    co_await transition(picture, {.rotation = 0, .time = wobble, .easing = Easing::outElastic});
    const Tween fall{.y = furniture.y() + randomInt(10, 15),
                     .rotation = weapon.nonRuotare ? 0 : 90 * randomSign(),
                     .time = 50ms * randomInt(3)};
    co_await transition(picture, fall);
    weapon.skipPosizionamento = weapon.isPaused = false;
    restOnFloor(weapon, picture->y());
}

void shedWeapons(Entity& furniture) {
    // Cleared first, so that a piece of furniture sheds its weapons once, however often it is
    // bumped.
    furniture.onUrtato = nullptr;
    while (!furniture.armi.empty()) {
        Arma& weapon = *furniture.armi.back();
        furniture.armi.pop_back();
        if (hero().arma)
            toppleOff(weapon, furniture);
        else if (isWithinReach(&weapon))
            dropAtOnce(weapon, furniture);
    }
}

void spreadWeapons(const Entity& furniture) {
    const std::size_t count = furniture.armi.size();
    // With a single weapon the division by count - 1 below would be by zero, and it can stay in
    // the middle.
    if (count < 2) return;
    const double span = furniture.width() / 2 - 10;
    // Furniture 120 wide has a span of 50, so three weapons lie at -25, 0 and 25 from its centre.
    for (std::size_t i = 0; i < count; ++i)
        furniture.armi[i]->node()->setX(furniture.x() - span / 2 + span * i / (count - 1));
}

void layOn(Entity& furniture, Arma& weapon) {
    weapon.setPosition(furniture.position() + Vec2{0, 3});
    // The weapon's own entry decides, then the furniture's, then 70% of the furniture's height:
    // -70 for a height of 100.
    weapon.posizioneInizialeY = weapon.def.number(
        "posizioneInizialeY", furniture.def.number("posizioneInizialeY", -furniture.height() * 0.7));
    furniture.armi.push_back(&weapon);
    spreadWeapons(furniture);
    weapon.onRaccogli2 = [&furniture, &weapon] {
        util::removeFromTable(furniture.armi, &weapon);
        weapon.ombraInPausa = false;
        weapon.suArredo.clear();
        // Last, since this may destroy the running closure together with the references it
        // captured.
        weapon.onRaccogli2 = nullptr;
    };
}

/// True when it is a weapon that has found its place.
bool settleOn(Entity& furniture, Entity& thing) {
    // Set before the keys are compared, so it also reaches a thing that stands on some other
    // furniture.
    thing.ombraInPausa = true;
    if (thing.suArredo != furniture.chiave) return false;
    if (thing.isArredo) {
        furniture.dipendenza = thing.node();
        thing.skipZsorting = true;
    }
    if (Arma* weapon = thing.asArma()) layOn(furniture, *weapon);
    return thing.asArma();
}

}  // namespace

void drawZombiesInContainers() {
    for (const Entity* object : level().oggetti) {
        // Looks at contenuto and not at contiene, so a container that only names its content still
        // counts as empty here. Doors are passed over unless they are isAnta.
        if (!object->isApribile || object->contenuto || (object->isPorta && !object->isAnta)) continue;
        if (object->hasDef && !object->def.flag("contieneVita") && oneIn(kZombieOneIn))
            object->def.set("contieneZombie", true);
    }
}

void settleOnFurniture() {
    Level& scene = level();
    std::vector<Entity*> unsettled = scene.oggetti;
    std::erase_if(unsettled, [](const Entity* thing) { return thing->suArredo.empty(); });

    for (Entity* object : scene.oggetti) {
        if (object->def.flag("onTop")) {
            object->skipZsorting = true;
            scene.gruppoLuciSuperiore->insert(object->node());
        }
        if (object->attraversabile || object->spostabile) {
            // Something that can be pushed but not walked through gets false here, whatever it
            // held before.
            object->attraversabileDaZombie = object->attraversabile;
            object->onUrtato = [object] { shedWeapons(*object); };
        }
        // settleOn answers true for weapons alone, so a settled weapon leaves the list and is not
        // tried again, while other things stay in it.
        if (object->isArredo && !object->inerme && !object->chiave.empty())
            std::erase_if(unsettled, [object](Entity* thing) { return settleOn(*object, *thing); });
    }
}

void hideContents() {
    const std::vector<Entity*>& oggetti = level().oggetti;
    for (std::size_t i = 0; i < oggetti.size(); ++i) {
        Entity& holder = *oggetti[i];
        if (!(holder.isArredo || holder.isZombie) || holder.inerme || holder.contiene.empty()) continue;
        // The first object with the key wins. A key that nobody has, or the holder's own, leaves
        // the holder without content.
        const auto thing = std::ranges::find(oggetti, holder.contiene, &Entity::chiave);
        if (thing != oggetti.end() && *thing != &holder) holder.inserisci(**thing);
    }
}

void pickUpFromFurniture() {
    hero().onContact([](Entity& furniture, ContactPhase phase) {
        if (phase != ContactPhase::began || hero().arma) return;
        const auto weapon = std::ranges::find_if(furniture.armi, isWithinReach);
        if (weapon != furniture.armi.end()) (*weapon)->raccogli();
    });
}

}  // namespace mirefall
