/*
 * Runs timed boosts for the level: a name goes in, a maker builds the effect, and a one-second
 * timer counts it down and ends it. `eseguiBoost` puts a shared record into the level's `boost`
 * map, and `tick` later finds it there, gives it an icon and a bar, lowers its time and finally
 * calls the `distruttore` the maker returned. `setUpBoosts` has to come first, since it starts the
 * timer and makes the flash.
 */
#include "play/boostClock.h"

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "figures/boosts/boostEffects.h"
#include "figures/boosts/risorse.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "ui/hud/lifeBar.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr double kColumnTop = 175, kColumnStep = 20;
constexpr double kIconX = 20, kBarX = 36, kIconScale = 0.5;

struct BoostClock {
    Ref<Effect> flash;  ///< Shown at every start and end, in a layer of the level so that it goes with it.
};

BoostClock& clock() {
    // Kept as level state, so each level has its own flash.
    return level().state<BoostClock>();
}

void playFlash() {
    if (clock().flash) clock().flash->playEffect();
}

Ref<Group> makeHudGroup(const Boost& record) {
    const Ref<Group> grp = newGroup(level().grpBoostMain, 0, 0);
    const Ref<Picture> icon =
        createNewImage(concat("lib/img/scenes/menu/res", record.tipo, ".png"), screen::minX + kIconX, 0, grp);
    icon->setScale(kIconScale);
    createLifeBar(grp, screen::minX + kBarX, 0, 0, {1, 1, 0}, 2, record.timeMax);
    return grp;
}

// Looks two levels down, for a bar inside a group inside the HUD group. The icon is no group and
// is passed over. Null when the HUD group is not built yet.
LifeBar* barOf(const Boost& record) {
    if (!record.oggetto) return nullptr;
    for (const Ref<Node>& child : record.oggetto->children())
        if (auto* group = dynamic_cast<Group*>(child.get()))
            for (const Ref<Node>& part : group->children())
                if (auto* bar = dynamic_cast<LifeBar*>(part.get())) return bar;
    return nullptr;
}

// Takes the record out of the map before undoing the effect, so the boost no longer counts as
// running while `distruttore` works. `tick` still holds a shared pointer to it, which keeps
// `record` valid after the erase.
void end(Boost& record) {
    Level& scene = level();
    record.on = false;
    scene.boost.erase(record.tipo);
    if (record.oggetto) record.oggetto->remove();
    if (record.distruttore) record.distruttore();
    risorse::free();
    playFlash();
}

void tick() {
    Level& scene = level();
    if (util::isPausedOrCongelato()) return;
    // Ending a boost takes it out of the map, so walk a copy.
    const auto running = scene.boost;
    for (const auto& [name, record] : running) {
        // The full value marks a boost not yet shown, so its HUD group is built on the first tick
        // after the start. From 50, that tick leaves 49, the next 49 bring it to 0, and the one
        // after that ends the boost.
        if (record->time == record->timeMax) {
            record->oggetto = makeHudGroup(*record);
            --record->time;
        } else if (record->time > 0) {
            --record->time;
            if (LifeBar* bar = barOf(*record)) bar->aggiorna(record->time);
        } else if (record->on) {
            end(*record);
        }
    }
    // Set anew on each tick that is not paused, so the rows close up when a boost above them ends.
    // The first stands at 175 + 20 = 195 below the top edge, the second at 215.
    const std::vector<Ref<Node>>& column = scene.grpBoostMain->children();
    for (std::size_t i = 0; i < column.size(); ++i)
        column[i]->setY(screen::minY + kColumnTop + kColumnStep * static_cast<double>(i + 1));
}

}  // namespace

void setUpBoosts() {
    Level& scene = level();
    scene.eseguiBoost = eseguiBoost;
    clock().flash = createEffect(scene.grpTop, "boostOn");
    clock().flash->setPosition(screen::center);
    // Stopped at once, so that building the level shows no flash.
    clock().flash->stopEffect();
    util::makeTimer(1000ms, tick, kForever);
}

void eseguiBoost(std::string_view amico) {
    Level& scene = level();
    const boosts::Maker maker = boosts::makerOf(amico);
    // An unknown name and a boost already running are both turned away; a second request does not
    // prolong the first.
    if (!maker || scene.boost.contains(amico)) {
        print("no boost started for \"", amico, "\"");
        return;
    }
    auto record = std::make_shared<Boost>(Boost{.tipo = std::string(amico)});
    scene.boost.emplace(record->tipo, record);
    // The hero's own layer; while he hides, his node lies in his hiding place.
    Group* grp = scene.ch->hidingPlace ? scene.mainFrame.get() : scene.ch->node()->parent();
    record->distruttore = maker(grp, record);
    playFlash();
}

}  // namespace mirefall
