/*
 * Gives an obstacle the behaviour of something that breaks: a hint, an action, and the blow that
 * follows. makeBreakable wires the action to strikeOrHint, which first tries the hero's tools
 * through martelletto and otherwise shows that the object can be broken. The blow itself lands in
 * the object's own colpisci, so each kind of object decides what breaking means. playShards and
 * scatterSplinters supply debris for those handlers to use.
 */
#include "objects/breakable.h"

#include "base/assets/bundleReader.h"
#include "base/save/gameProgress.h"
#include "base/util/helpers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "platform/display/screen.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr int kBreakableHintText = 117008;
constexpr int kSplinters = 40;
constexpr double kShardsHeight = 30, kHammerDrop = 70;

// The hammer swings back, comes down, and only then does the glass break.
Task swingHammer(Ostacolo* object) {
    const Ref<Picture> hammer = createNewImage("lib/img/scenes/arredi/frangivetroBig.png", screen::centerX,
                                               screen::centerY + kHammerDrop, level().realMainFrame);
    hammer->setScale(4);
    hammer->setAnchor(0.8, 0.8);
    co_await transition(hammer, {.rotation = -60, .time = 300ms});
    co_await transition(hammer, {.rotation = 10, .time = 150ms});
    // Both swings are awaited, so the blow lands about 450 ms after the action, and the hammer is
    // removed after the handler has returned.
    object->colpisci({.forza = 1});
    hammer->remove();
}

void strikeOrHint(Ostacolo& object) {
    if (martelletto(object)) return;
    // The flag is saved, so the explaining dialogue appears once per save of the settings, while
    // the hint icon below pops up at each failed try.
    if (!std::exchange(gameProgress::settings().rompibile, true)) {
        gameProgress::saveSettings();
        generaDialogo(kBreakableHintText);
    }
    object.serratura.pop();
}

void throwSplinter(Vec2 from, const std::string& path, bool upwards) {
    const int side = randomSign();
    const double x = from.x + side * 5 * randomInt(10);
    const double width = 2 * randomInt(2, 5), height = 5 * randomInt(2, 5);
    const Ref<Shape> splinter = newRect(level().gruppoPavimentoImpermeabile, x, from.y, width, height);
    assets().imagePaint(splinter, path);
    splinter->path.x1 = randomInt(5);
    splinter->path.x3 = randomInt(5);
    splinter->path.y4 = randomInt(5);

    // Most splinters fly on to the side they started on: with side 1, a start 20 units out and a
    // draw of 6 end 50 units out. About one in five lands near the middle instead, which fills the
    // gap there.
    const Tween flight{.x = oneIn(5) ? from.x + randomInt(-20, 20) : x + side * 5 * randomInt(3, 10),
                       .y = from.y + (upwards ? -5 : 5) * randomInt(3, 10),
                       .rotation = randomInt(360),
                       .time = Millis(10 * randomInt(5, 10))};
    transition(splinter, flight,
               [splinter] { transitionAndRemove(splinter, {.alpha = 0, .time = 1s, .delay = 5s}); });
}

}  // namespace

void makeBreakable(Ostacolo& object, std::optional<Vec2> reach) {
    const Record& entry = object.def;
    // A default, so an entry with its own picture keeps it; a given reach, in contrast, replaces
    // what the entry had.
    entry.setDefault("imgAttenzione", "rompere");
    if (reach) {
        entry.set("areaApribileX", reach->x);
        entry.set("areaApribileY", reach->y);
    }
    object.colpibile = object.serrato = true;
    object.serratura = HintIcon(entry.text("imgAttenzione"));
    object.mostraBlocco = [&object] { strikeOrHint(object); };
    object.offerAction([&object] { object.mostraBlocco(); });
}

bool martelletto(Ostacolo& object) {
    const bool hasGlassBreaker = gameProgress::progress().frangivetroOn;
    if (hasGlassBreaker && !object.frangendo && object.colpisci) {
        // While strikes remain, the object stays open to further blows. At 0 this swing is the
        // final one, and frangendo bars another during the animation: with a count of 2, the third
        // swing sets it.
        if (object.colpiMartelletto > 0) {
            --object.colpiMartelletto;
        } else {
            object.frangendo = true;
            object.colpibile = false;
        }
        swingHammer(&object);
        return true;
    }
    // Reached without the glass breaker, or with it when its swing is barred or there is no
    // colpisci.
    if (const Arma* weapon = hero().arma; weapon && weapon->usaCatana) {
        object.colpibile = false;
        weapon->usaCatana(object, true);
        return true;
    }
    // True for a hero with the glass breaker though nothing was struck, so strikeOrHint shows no
    // hint while the object is already breaking.
    return hasGlassBreaker;
}

void playShards(Ostacolo& object) {
    // One effect per object is reused from hit to hit, and made anew if the old one is no longer
    // live.
    if (!isLive(object.schegge)) object.schegge = createEffect(level().mainFrame, "esplosione");
    object.schegge->setPosition(object.x(), object.y() - kShardsHeight);
    object.schegge->playEffect();
}

void scatterSplinters(const Ostacolo& object, bool upwards) {
    const std::string path = util::getImagePath(object.def.text("imgScheggia", "scenes/pavimenti/vetrata2"));
    for (int i = 0; i < kSplinters; ++i) throwSplinter(object.position(), path, upwards);
}

}  // namespace mirefall
