/*
 * Completes level objects and figures from their entries: place, id, look, action, keys and
 * sounds. finishObject runs the full chain with the features, while finishFigure runs just the
 * steps that both share. The steps pass results on through the entity and its def, so def has to
 * be set before the first of them, and copyKeys has to run before anything that reads
 * attraversabile.
 */
#include "objects/tail.h"

#include "base/util/timers.h"
#include "media/treeHelpers.h"
#include "objects/action.h"
#include "objects/features/features.h"

namespace mirefall {
namespace {

constexpr Millis kWalkThroughProbation = 2005ms;

// A scale missing from the entry falls back to the present one, so what the kind set survives. The
// two flags are combined with |=, so an entry can switch them on but not off.
void applyLook(Entity& object, std::optional<Color> tint) {
    const Record& entry = object.def;
    Node& picture = *object.node();
    if (tint && !entry.flag("colorStrati")) setFillColor(&picture, *tint);
    picture.setScale(entry.number("xScale", picture.xScale), entry.number("yScale", picture.yScale));
    object.ignifugo |= entry.flag("ignifugo");
    object.setIsSensor |= entry.flag("isSensor");
}

// Plain assignment, unlike applyLook: a key missing from the entry clears what the object held
// before.
void copyKeys(Entity& object) {
    const Record& entry = object.def;
    object.chiave = entry.text("chiave", "");
    object.suArredo = entry.text("suArredo", "");
    object.attraversabile = entry.flag("attraversabile");
    object.attraversabileSoloOgg = entry.flag("attraversabileSoloOgg");
    object.isCadavere = entry.flag("isCadavere");
    object.rimuoviAnche = entry.text("rimuoviAnche", "");
}

/// What something already stands against when the level starts is not there to be climbed over.
void watchWalkThrough(Ostacolo& object) {
    if (!object.attraversabile && !object.attraversabileSoloOgg) return;
    // Only the start of a contact counts, and only with something that has an entry and a body
    // that is not static, so walls and fixed furniture do not end the walk-through.
    const ListenerId listener = object.onContact([&object](Entity& other, ContactPhase phase) {
        if (phase == ContactPhase::began && other.hasDef && other.body().type() != BodyType::staticBody)
            object.setNonAttraversabile();
    });
    // After this time the listener goes, and later contacts change nothing.
    util::makeTimer(kWalkThroughProbation,
                    [&object, listener] { object.node()->onCollision.remove(listener); });
}

void chooseSounds(Entity& object) {
    const Record& entry = object.def;
    // The entry's own sound wins, then one set earlier, then the tipo.
    object.suono = entry.text("suono", object.suono.empty() ? entry.text("tipo") : object.suono);
    const std::string sprite = entry.text("sprite", "");
    if (sprite == "statuaChiesa" || sprite == "sarcofago") entry.set("suonoColpito", "lapide");
}

}  // namespace

// The order matters: a feature that writes an action or a flag comes before the step that reads it.
void finishObject(Ostacolo& object, std::optional<Color> tint) {
    const Record& entry = object.def;
    // A kind that has placed the object itself keeps its position.
    if (!object.posizionato) object.setPosition(entry.position());
    // With tipo "arredo", no img and sprite "wc" the id is "arredowc"; an img would take the place
    // of the sprite.
    object.id = entry.text("tipo") + entry.text("img", entry.text("sprite", ""));

    features::makeGravestone(object);
    features::makeStretcher(object);
    features::makeGuard(object);
    features::addLights(object);
    features::makePushable(object);
    features::addFading(object);
    applyLook(object, tint);
    object.apribleSoloDavanti = entry.flag("anta");
    features::makeReadable(object);
    setUpAction(object);
    copyKeys(object);

    features::addSway(object);
    object.updateOstacolo();
    watchWalkThrough(object);
    features::makeCorpse(object);
    features::makeGrate(object);
    features::makeTrap(object);
    features::makeTrapdoor(object);
    chooseSounds(object);
    features::makePinata(object);
}

void finishFigure(Entity& figure, const Record& entry) {
    // First, because the steps below read figure.def and not the parameter.
    figure.def = entry;
    figure.hasDef = figure.isBloccante = true;
    figure.setPosition(entry.position());
    figure.id = entry.text("tipo");
    applyLook(figure, entry.color());
    setUpAction(figure);
    copyKeys(figure);
    // Needs the attraversabile that copyKeys has just read.
    figure.isOstacolo = !figure.isAmico && !figure.attraversabile;
    chooseSounds(figure);
}

}  // namespace mirefall
