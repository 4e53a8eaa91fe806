/*
 * Describes the running game as one JSON object: the scene, the frame, the saves, the texts on
 * screen, the level and the device's notifications. gameState puts the parts together, and
 * levelState supplies the largest of them, or null when there is no level with a hero. Lists of
 * entities go through describeEach, which writes the fields that all rows share and lets a lambda
 * add those of the kind. Everything is read afresh from the game's global state at each call, and
 * nothing is kept between calls. Scripts test their conditions against these keys, so renaming one
 * changes what a script can ask.
 */
#include "pilot/gameState.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/save/gameProgress.h"
#include "figures/survivor/survivor.h"
#include "media/images/smartSprite.h"
#include "pilot/screenTexts.h"
#include "platform/display/screen.h"
#include "platform/system/device.h"
#include "platform/system/scenes.h"
#include "platform/time/clock.h"
#include "play/update/hunters.h"
#include "world/control.h"
#include "world/guns.h"
#include "world/inventory.h"
#include "world/level.h"

namespace mirefall {

using nlohmann::json;

namespace {

// Positions count from the middle of the screen: a thing at centerX + 30, centerY reads as x 30, y
// 0.
json placeOf(Vec2 position) {
    return {{"x", position.x - screen::centerX}, {"y", position.y - screen::centerY}};
}

// Details are merged into the row last, so on a shared key they win over the position, id and
// chiave. Entities that no longer exist are left out, so a row's index need not be its index in
// the game's list. The pointers themselves must not be null.
template <class Kind, class Details>
json describeEach(const std::vector<Kind*>& entities, Details details) {
    // Made an array at once, so that an empty list prints as [] and not as null.
    json rows = json::array();
    for (const Kind* entity : entities) {
        if (!entity->exists()) continue;
        json row = placeOf(entity->position());
        row.update({{"id", entity->id}, {"chiave", entity->chiave}});
        row.update(details(*entity));
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Shown on the screen, however faintly: neither it nor a group it is in is hidden or transparent.
bool isSeen(const Node* node) {
    // Opacities multiply up the tree: a node at 0.5 in a group at 0.5 comes to 0.25 and is still
    // seen, while a single 0 anywhere brings the product to 0.
    double alpha = 1;
    for (; node; node = node->parent()) {
        if (!node->isVisible) return false;
        alpha *= node->alpha;
    }
    return alpha > 0;
}

/// The hero's goat, kitten and drone, by id, with the animation that each plays.
json petsState(const Hero& ch) {
    json pets = json::object();
    for (const Entity* pet : std::initializer_list<const Entity*>{ch.capra, ch.gattino, ch.drone}) {
        if (!pet || !pet->exists()) continue;
        json row = placeOf(pet->position());
        // A pet without a sprite keeps its row, with a null animation; only a pet that is absent
        // or gone has no key at all.
        row["anim"] = pet->sprite() ? json(pet->sprite()->currSeq()) : json();
        pets[pet->id] = std::move(row);
    }
    return pets;
}

// Null both outside a level and in a level without a hero. Everything below that check follows
// scene->ch freely, so the check has to stay first.
json levelState() {
    const Level* scene = currentLevel();
    if (!scene || !scene->ch) return nullptr;
    json ch = placeOf(scene->ch->worldPosition());
    // A hero with no vita set reads as 0, just like one whose vita is 0.
    ch["vita"] = scene->ch->vita.value_or(0);
    // Empty hands give null rather than a missing key, so a condition can test for them.
    ch["arma"] = scene->ch->arma ? json(scene->ch->arma->tipo) : json();
    ch["fucile"] = scene->ch->fucile ? json(scene->ch->fucile->spec.tipoArma) : json();
    ch["aFuoco"] = scene->ch->aFuoco;
    ch["vitaMax"] = scene->ch->vitaMax;
    ch["scudo"] = scene->ch->scudo;
    ch["invisibile"] = scene->ch->invisibile;
    ch["powerOn"] = scene->ch->powerOn;
    // What clings to him: the pest that rides him, by id.
    ch["gatto"] = scene->ch->gatto ? json(scene->ch->gatto->id) : json();
    ch["bitesTaken"] = scene->ch->bitesTaken;
    json boosts = json::array();
    for (const auto& [name, record] : scene->boost)
        boosts.push_back({{"tipo", name}, {"time", record->time}});
    const auto zombieDetails = [](const Enemy& zombie) -> json {
        return {{"vita", zombie.vita.value_or(0)},
                {"morto", zombie.morto},
                {"isAttivo", zombie.isAttivo},
                {"isKnockedDown", zombie.isKnockedDown},
                {"aFuoco", zombie.aFuoco}};
    };
    const auto objectDetails = [](const Entity& object) -> json {
        return {{"width", object.width()},
                {"height", object.height()},
                {"isVisible", object.node()->isVisible},
                {"isRotto", object.isRotto}};
    };
    // Companions come as plain entities, and the cast picks out the survivors. For any other
    // companion cicloAttacco is false, not absent.
    const auto companionDetails = [](const Entity& companion) -> json {
        const auto* survivor = dynamic_cast<const Survivor*>(&companion);
        return {{"isAttivo", companion.isAttivo},
                {"isAmico", companion.isAmico},
                {"cicloAttacco", survivor && survivor->cicloAttacco}};
    };
    // An object used as a set, so that a condition can look a kind up by name. The folder and the
    // extension are dropped: "a/b.png" becomes "b", and sheets that differ only in those share one
    // key.
    json killedKinds = json::object();
    for (const std::string& sheet : scene->zombiMorti)
        killedKinds[std::filesystem::path(sheet).stem().string()] = true;
    // Unlike the oggetti rows, this is looked up by key. An entity that is gone has no entry, so a
    // missing key and a key never used look the same.
    json byKey = json::object();
    for (const auto& [key, entity] : scene->oggettiByChiave)
        if (entity && entity->exists())
            byKey[key] = {{"isVisible", entity->node()->isVisible},
                          {"offersAction", entity->azione.has_value()}};
    // The set of keys is the same for every level: parts that may be unset, such as endBoard and
    // piattaforme, appear as null instead of dropping out.
    return {
        {"isReady", scene->isReady},
        {"isPaused", util::state().isPaused},
        {"isCongelato", util::state().isCongelato},
        {"gameOverDone", scene->gameOverDone},
        {"objectiveMet", scene->obbiettivo.isMet},
        {"ch", ch},
        {"inventory", inventory::keys()},
        {"kills", scene->kills},
        {"killedKinds", killedKinds},
        {"hunters", checkZombieKillRatio()},
        {"endBoard", scene->endBoard ? json{{"rating", scene->endBoard->rating},
                                            {"stars", scene->endBoard->stars},
                                            {"hunters", scene->endBoard->hunters}}
                                     : json()},
        {"quantiDolci", scene->quantiDolci},
        {"armiUsate", scene->armiUsate},
        {"boost", boosts},
        {"amiciCombattivi", scene->amiciCombattivi},
        {"controls",
         {{"stick", scene->joystick && isSeen(scene->joystick->stick.get())},
          {"lever", scene->levettaFuoco && isSeen(scene->levettaFuoco->stick.get())}}},
        {"pets", petsState(*scene->ch)},
        {"piattaforme", scene->piattaforme ? json(*scene->piattaforme) : json()},
        {"zombies", describeEach(scene->zombies, zombieDetails)},
        {"amici", describeEach(scene->amici, companionDetails)},
        {"attraenti",
         describeEach(
             scene->attraenti,
             [](const Entity& lure) -> json {
                 return {{"attrae", lure.attrae}, {"attraePt", lure.attraePt}, {"morto", lure.morto}};
             })},
        {"oggetti", describeEach(scene->oggetti, objectDetails)},
        {"byKey", byKey},
    };
}

/// Reminders left with the device's notification service, by the slot their data names.
json reminders(const std::vector<LocalNotification>& list) {
    json described = json::array();
    for (const LocalNotification& reminder : list) {
        // With exceptions turned off, text that is not JSON gives a discarded value, which is no
        // object, so the reminder is still listed with an empty slot.
        const json data = json::parse(reminder.data, nullptr, false);
        described.push_back({{"slot", data.is_object() ? data.value("slot", "") : ""},
                             {"text", reminder.text},
                             {"inSeconds", reminder.inSeconds}});
    }
    return described;
}

}  // namespace

json gameState() {
    json texts = json::array();
    for (const auto& [text, centre] : visibleTexts())
        texts.push_back({{"text", text}, {"x", centre.x}, {"y", centre.y}});
    // The saves are turned to text by their own toJson and parsed back, so that they nest as
    // objects instead of appearing as one quoted string. Here, unlike in reminders, text that does
    // not parse throws.
    return {
        {"scene", scenes::currentName()},
        {"frame", frameCount()},
        {"progress", json::parse(gameProgress::progress().toJson())},
        {"settings", json::parse(gameProgress::settings().toJson())},
        {"look", json::parse(gameProgress::personaggio().toJson())},
        {"texts", texts},
        {"level", levelState()},
        {"reminders", reminders(device::requests().notifications)},
        {"remindersShown", reminders(device::requests().shownNotifications)},
    };
}

}  // namespace mirefall
