// A bare level in which objects are built from JSON and the action button is pressed by hand.
#pragma once

#include "objects/ostacoli.h"
#include "support/levelFixture.h"

namespace mirefall {

class ObjectFixture : public LevelFixture {
public:
    ObjectFixture() {
        level().creaOstacolo = ostacoli::creaOstacolo;
        level().creaZombie = [this](std::vector<Record> entries) {
            std::vector<Enemy*> made;
            for (const Record& entry : entries) made.push_back(&addZombie(entry.offset()));
            zombieEntries.insert(zombieEntries.end(), entries.begin(), entries.end());
            return made;
        };
        level().converse = [this](int from, std::optional<int>, Entity*, Action onEnd) {
            spoken.push_back(from);
            util::makeTimer(100ms, [onEnd] { onEnd(); });
        };
        Entity& listener = addThing({-390, -390});
        listener.chiave = "test";
        listener.defineMethod("note", [this](const ScriptArgs& args) { notes.push_back(args.text(0)); });
    }

    /// `fields` is the inside of a JSON object. It stands just above the hero unless they say otherwise.
    static Ostacolo& build(const std::string& fields) {
        const Record entry = Record::parse("{" + fields + "}", "test");
        entry.setDefault("x", 0);
        entry.setDefault("y", -15);
        Ostacolo& object = *ostacoli::spawnObject(entry);
        level().oggettiByChiave[object.chiave] = &object;
        return object;
    }
    static void standAt(Vec2 offset) { hero().setPosition(screen::center + offset); }
    /// False when the object offers nothing.
    static bool press(Entity& object) {
        if (!object.possibileAzione()) return false;
        level().azione();
        return true;
    }

    std::vector<Record> zombieEntries;
    std::vector<int> spoken;         ///< The first line of each dialogue.
    std::vector<std::string> notes;  ///< One for each command "test.note#WORD".
};

}  // namespace mirefall
