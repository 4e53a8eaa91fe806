// Things that do nothing until a level script tells them to: particle effects and extras.
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "objects/kinds.h"
#include "world/level.h"

namespace mirefall {
namespace {

// Each value keeps its type: a number in the entry is passed on as a number, anything else as
// text.
EffectOverrides overridesOf(const Record& entry) {
    EffectOverrides overrides;
    for (const Record& param : entry.list("params")) {
        if (param.isNumber("value"))
            overrides.emplace_back(param.text("name"), param.number("value"));
        else
            overrides.emplace_back(param.text("name"), param.text("value"));
    }
    return overrides;
}

}  // namespace

void kinds::effetto(Ostacolo& object) {
    const Record& entry = object.def;
    const Ref<Effect> effect = createEffect(level().mainFrame, entry.text("nomeEffetto"), overridesOf(entry));
    object.setNode(effect);
    // It blocks only when its entry gives both `w` and `h` and is not `inerme`. The two are used
    // as half sizes, so a `w` of 30 makes a body 60 across.
    object.isBloccante = !entry.flag("inerme") && entry.flag("w") && entry.flag("h");
    object.piedi = BodyBox{.halfWidth = entry.number("w", 0), .halfHeight = entry.number("h", 0)};

    // Both actions hold their own reference to the effect, so a timer that fires later still has
    // it.
    const auto start = [effect] { effect->playEffect(); };
    const auto stop = [effect] { effect->stopEffect(); };
    object.defineAction("playEffect", start);
    object.defineAction("stopEffect", stop);
    object.defineAction("play3Sec", [start, stop] {
        start();
        util::makeTimer(3s, stop);
    });
    object.defineAction("keepPlaying", [start] {
        // The timer's first call comes only after a second, hence the separate start.
        start();
        util::makeTimer(1s, start, kForever);
    });
}

void kinds::npc(Ostacolo& extra) {
    const Record& entry = extra.def;
    const std::string sheet = entry.text("sprite") + ".png";
    const std::optional<std::string> dir = entry.maybeText("dir");
    // With a `dir`, the file is "dir/sprite.png", but the bare sheet name is still passed along as
    // the last argument.
    const std::string file = dir ? *dir + "/" + sheet : sheet;
    extra.standUp(newSmartSprite(file, "stay", level().mainFrame, 0, 0, {}, sheet));
    extra.isNPC = true;
    if (entry.flag("amico")) level().amici.push_back(&extra);

    // Written into the entry before `creaCono` and `addWalks` get the object, so that whatever
    // reads the entry from here on finds them. `width` and `height` serve as half sizes: the
    // default 20 gives feet 40 wide.
    entry.setDefault("width", 20);
    entry.setDefault("height", 0);
    entry.setDefault("piediY", 0);
    extra.piedi = BodyBox{.y = entry.number("piediY", 0),
                          .halfWidth = entry.number("width", 20),
                          .halfHeight = entry.number("height", 0)};
    creaCono(extra);
    addWalks(extra);
}

}  // namespace mirefall
