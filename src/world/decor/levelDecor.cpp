/*
 * Turns scenery pictures into working parts of the level. The image loader draws them; the code
 * here adds what ties them to the game: hooks between a door and its entity, a frame entry that
 * moves the fog, roofs that keep rain out, and entities for flies and for the walls of a hole. It
 * works on the current level, and rain also needs that level's floor to exist.
 */
#include "world/decor/levelDecor.h"

#include "base/util/geometry.h"
#include "media/decor/ambient.h"
#include "media/decor/weather.h"
#include "media/sound/soundMng.h"
#include "world/level.h"

namespace mirefall::levelDecor {
namespace {

// Arguments are ignored except by `aperta`, which looks only at whether there are any: even a
// single false value counts as true.
constexpr ScriptMethod<Door> kDoorMethods[]{
    {"apri", [](Door& door, const ScriptArgs&) { door.apri(); }},
    {"chiudi", [](Door& door, const ScriptArgs&) { door.chiudi(); }},
    {"aperta", [](Door& door, const ScriptArgs& args) { door.aperta(!args.values.empty()); }},
    {"chiusa", [](Door& door, const ScriptArgs&) { door.chiusa(); }},
    {"restaAperta", [](Door& door, const ScriptArgs&) { door.restaAperta(); }},
    {"trema", [](Door& door, const ScriptArgs&) { door.trema(); }},
    {"nascondiTesto", [](Door& door, const ScriptArgs&) { door.nascondiTesto(); }},
};

}  // namespace

void bindDoor(Entity& entity, Door& door) {
    entity.isPorta = true;
    door.onAperta = [&entity](bool open) { entity.isAperta = open; };
    door.onBodyPaused = [&entity](bool paused) { entity.isBodyPaused = paused; };
    door.loudness = [&door] {
        // Without a hero there is no distance to measure, so the door sounds at full loudness.
        return level().ch ? loudnessAt(util::getAbsolute(hero().node()), util::getAbsolute(&door)) : 1;
    };
    // Each method holds a reference to the door, which therefore stays alive as long as the entity
    // can still be told to use it.
    for (const ScriptMethod<Door>& method : kDoorMethods)
        entity.defineMethod(std::string(method.name), [held = Ref<Door>(&door), call = method.call](
                                                          const ScriptArgs& args) { call(*held, args); });
}

Ref<Group> nebbia(Group* grp) {
    const Ref<Fog> fog = imgLoader::nebbia(grp);
    // The id is known only once the entry has been added, yet the entry needs it to remove itself.
    // Sharing it lets the function read the value filled in afterwards.
    const auto entry = std::make_shared<FrameEntryId>();
    *entry = level().addFrameEntry([fog, entry] {
        if (fog->isRemoved()) return level().rimuoviMetodoFrame(*entry);
        if (const Hero* ch = level().ch)
            fog->follow(ch->worldPosition() + Vec2{0, ch->hidingPlace ? ch->height() / 2 : 0});
    });
    return fog;
}

void pioggia(Group* top, Group* bottom) {
    const Entity& floor = *level().pavimento;
    // No drop lands in a roofed room.
    std::vector<Bounds> roofs;
    // `Bounds::around` takes half sizes: a covered patch with `w` 200 and `h` 100 reaches 100 and
    // 50 from its position.
    for (const Record& patch : level().schema.list("pavimenti"))
        if (patch.flag("coperto"))
            roofs.push_back(
                Bounds::around(patch.position(), patch.number("w", 0) / 2, patch.number("h", 0) / 2));
    imgLoader::pioggia(
        top, bottom, [] { return hero().worldPosition(); }, floor.width() / 2, floor.height() / 2,
        std::move(roofs));
}

Entity& moschini(double x, double y, Group* grp) {
    Entity& flies = level().make(imgLoader::moschini(x, y, grp).get());
    flies.suono = "moschini";
    flies.shiftaY = 30;
    return flies;
}

Ref<Group> creaBuco(Group* grp, Vec2 offset, const HoleLook& look) {
    const Hole hole = imgLoader::creaBuco({grp, level().gruppoPavimento, level().mainFrame}, offset, look);
    for (const HoleBlock& block : hole.blocks) {
        Entity& wall = level().make(block.picture.get());
        wall.isMuro = wall.isBloccante = true;
        wall.idx = 1;
        wall.piedi = block.piedi;
        // A block without `piedi` casts no shadow and stays out of the depth sorting.
        wall.noOmbra = wall.skipZsorting = !block.piedi;
        level().oggetti.push_back(&wall);
        if (!block.fades) continue;
        // The hero is behind the wall between its top and its foot: at y 300 and 80 high, from 220
        // to 300.
        wall.fading = Fading{.vanishingPointYMin = wall.y() - wall.height(), .vanishingPointYMax = wall.y()};
        level().paretiSbiadibili.push_back(&wall);
    }
    return hole.tiles;
}

}  // namespace mirefall::levelDecor
