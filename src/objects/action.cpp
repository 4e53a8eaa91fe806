/*
 * Decides whether an object offers something to the hero, and carries out the action its entry
 * describes. setUpAction installs possibileAzione, which checks state, reach and suspension and
 * then puts an action and its object into the level. When that action is the entry's own,
 * eseguiAzione picks one of five ways to run it. The level's performingOtherAction flag links
 * them: it is set before the choice, and each way has to clear it through finishAction, at once or
 * in a callback, or later actions are refused.
 */
#include "objects/action.h"

#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "objects/hintIcon.h"
#include "platform/display/screen.h"
#include "ui/popups/sceneServices.h"
#include "world/inventory.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr Vec2 kDefaultReach{30, 30};
constexpr double kLeafReachShift = 20;
constexpr Millis kCoolDown = 2s;
constexpr double kCloseUpAspect = 500.0 / 300, kCloseUpZoom = 1.2, kCloseUpMs = 3000;

bool isHeroWithinReach(Entity& object) {
    if (hero().isNascosto) return false;
    // An object that opens from the front has its reach centred 20 units further along y, so the
    // hero counts as near mostly on that side.
    const Vec2 centre = object.position() + Vec2{0, object.apribleSoloDavanti ? kLeafReachShift : 0};
    return isWithin(centre, hero().position(), object.areaApribile.x, object.areaApribile.y) &&
           isAccessibile(object, hero(), Rays::one);
}

bool offer(Entity& object, Action action) {
    level().azione = std::move(action);
    level().oggettoAzione = &object;
    return true;
}

bool offerOwnAction(Entity& object) {
    offer(object, object.eseguiAzione);
    // An automatic action is also handed to setAzione, besides being offered.
    if (object.azione && object.azione->isAuto) level().setAzione(object.eseguiAzione, &object);
    return true;
}

bool offerOpening(Entity& object) {
    // The exit has no way to open until the objective is met.
    offer(object, object.apriChiudi ? Action([&object] { object.apriChiudi(false); }) : nullptr);
    if (object.isExit) level().onDavantiUscita();
    return true;
}

bool possibileAzione(Entity& object) {
    if (object.azioneDisabilitata || object.isNascosto || !level().ch) return false;
    if (!object.isApribile && !object.azione && !object.aggiornabile) return false;

    const bool isVicino = isHeroWithinReach(object);
    // Called with false as well as true, so the object also learns that the hero is out of reach.
    if (object.aggiornabile) object.aggiorna(isVicino);

    // An own action that is not suspended comes before opening, and out of reach it ends the check
    // here. A suspended one lets an openable object fall through to its opening.
    if (object.eseguiAzione && (!object.checkSospensioneAzione || object.checkSospensioneAzione()))
        return isVicino && offerOwnAction(object);
    if (!object.isApribile) return false;
    // The hero is inside this object, so the way out is offered without a test of reach.
    if (object.contenuto == level().ch) return offer(object, object.apriAndRilasciaGiocatore);
    return isVicino && offerOpening(object);
}

void runOnEnd(const Record& action) {
    runCommands(action.text("onEnd", ""));
}

void finishAction() {
    level().performingOtherAction = false;
}

void spendAction(Entity& object) {
    // With restaAttivo the action can be run again. Otherwise both fields are emptied, and
    // possibileAzione goes on to the opening, if the object has one.
    if (object.def.flag("restaAttivo")) return;
    object.eseguiAzione = nullptr;
    object.azione.reset();
}

void playDialogue(Entity& object, const Record& action, int from) {
    // Spent before the dialogue starts, so it is not offered again meanwhile. The callback holds
    // its own copy of the record, since the caller's is gone by the time the last line has been
    // read.
    spendAction(object);
    converseFrozen(from, action.maybeInteger("to"), &object, [&object, action] {
        object.onDone();
        runOnEnd(action);
        finishAction();
    });
}

void showCloseUp(Entity& object, const Record& action) {
    congela();
    const std::string name = action.text("p1", "");
    const Ref<Group> frame = newGroup(level().grpPrimoPiano, screen::centerX, screen::centerY);
    const Ref<Shape> picture = newRect(frame, 0, 0, screen::height * kCloseUpAspect, screen::height);
    assets().imagePaint(picture, util::getImagePath("scenes/primipiani/" + name));
    rabbuia(frame, picture, 0, 0);

    if (name == "tombino") {
        object.def.set("noSuonoPassi", true);
        soundMng::effetto("passiMetallo").play(1, 1);
    }
    const bool subito = action.flag("subito");
    if (subito) runOnEnd(action);
    // The action flag is released here, while the level stays frozen until the zoom ends. With
    // subito the onEnd commands have already run; without it they wait for the thaw.
    finishAction();

    const Millis time(action.number("time", kCloseUpMs));
    transition(frame, {.scale = kCloseUpZoom, .time = time}, [frame, action, subito] {
        frame->remove();
        scongela();
        if (!subito) runOnEnd(action);
    });
}

void useNeededItem(Entity& object, const Record& action, const std::string& item) {
    // The callback finishes the action when the item is used. When it is not carried, the code
    // below shows the lock hint and clears the flag itself.
    const bool isCarried = inventory::usa(item, object, [&object, action, item] {
        object.onDone();
        runOnEnd(action);
        spendAction(object);
        if (SoundEffect* sound = soundMng::findEffetto(item)) sound->play(0.5);
        finishAction();
    });
    if (isCarried) return;
    object.mostraBlocco();
    finishAction();
}

void eseguiAzione(Entity& object) {
    const std::optional<Record> action = object.def.maybeRecord("azione");
    if (!action || object.coolDownAzione || level().performingOtherAction) return;
    level().performingOtherAction = true;
    // Objects that can be moved skip the 2 s pause and may be used again as soon as the flag is
    // clear.
    if (!object.spostabile) {
        object.coolDownAzione = true;
        util::makeTimer(kCoolDown, [&object] { object.coolDownAzione = false; });
    }

    // The order decides when an entry has several of these: a from line wins over a close-up, and
    // a close-up over nonTestuale and a needed item. Plain commands are the last resort.
    if (const std::optional<int> from = action->maybeInteger("from")) {
        playDialogue(object, *action, *from);
    } else if (action->text("tipoAzione", "") == "pp") {
        showCloseUp(object, *action);
    } else if (action->flag("nonTestuale")) {
        object.azioneOutput();
        finishAction();
    } else if (const std::optional<std::string> item = object.def.maybeText("serveOggetto")) {
        useNeededItem(object, *action, *item);
    } else {
        runOnEnd(*action);
        finishAction();
        object.onDone();
    }
}

void setUpEntryAction(Entity& object, const Record& action) {
    const Record& entry = object.def;
    object.azione = ActionInfo{.isAuto = action.flag("auto"),
                               .radunaAmici = action.flag("radunaAmici") || entry.flag("radunaAmici"),
                               .radunaAmiciDa = action.integer("radunaAmiciDa", 1),
                               .radunaAmico = action.text("radunaAmico", "")};

    // A reach set earlier survives just for azioneSpeciale and when it is not zero; otherwise 30
    // by 30 applies. The entry can override one axis alone: areaApribileX of 50 gives 50 by 30.
    const bool keepsReach = entry.flag("azioneSpeciale") && object.areaApribile != Vec2{};
    const Vec2 reach = keepsReach ? object.areaApribile : kDefaultReach;
    object.areaApribile = {entry.number("areaApribileX", reach.x), entry.number("areaApribileY", reach.y)};

    if (entry.flag("serveOggetto")) {
        object.serrato = true;
        object.mostraBlocco = questionHint(entry.text("imgAttenzione", "attenzione"));
    }
    object.eseguiAzione = [&object] { eseguiAzione(object); };
}

}  // namespace

void setUpAction(Entity& object) {
    const std::optional<Record> action = object.def.maybeRecord("azione");
    // An object with nothing to do gets no possibileAzione at all.
    if (!action && !object.isApribile && !(object.aggiornabile && object.aggiorna)) return;
    if (action) setUpEntryAction(object, *action);
    object.possibileAzione = [&object] { return possibileAzione(object); };
}

void converseFrozen(int from, std::optional<int> to, Entity* source, Action onEnd) {
    // With no dialogue board nothing would ever thaw the level.
    if (!level().converse) return onEnd();
    congela();
    level().converse(from, to, source, [onEnd = std::move(onEnd)] {
        // Thawed first, so onEnd runs in a moving level and may freeze it again.
        scongela();
        onEnd();
    });
}

}  // namespace mirefall
