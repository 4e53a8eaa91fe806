/*
 * Holds what level objects of differing kinds share: the names by which scripts call them, the
 * helpers with which a kind sets picture, body and action, and the flags behind `isOstacolo`. A
 * script's call enters at `invokeMethod`, which looks in the table here and then in `Entity`.
 * `isOstacolo` is a stored result, so code that changes one of the flags behind it has to call
 * `updateOstacolo` afterwards.
 */
#include "objects/ostacolo.h"

#include "media/effects/effect.h"
#include "objects/doorStyle.h"
#include "world/level.h"

namespace mirefall {
namespace {

// `apriChiudi` looks only at whether an argument was given, not at its value. `colpisci` without a
// number strikes with force 1.
constexpr ScriptMethod<Ostacolo> kMethods[] = {
    {"apriChiudi", [](Ostacolo& self, const ScriptArgs& args) { self.apriChiudi(!args.values.empty()); }},
    {"eseguiAzione", [](Ostacolo& self, const ScriptArgs&) { self.eseguiAzione(); }},
    {"azioneOutput", [](Ostacolo& self, const ScriptArgs&) { self.azioneOutput(); }},
    {"mostraBlocco", [](Ostacolo& self, const ScriptArgs&) { self.mostraBlocco(); }},
    {"colpisci", [](Ostacolo& self, const ScriptArgs& args) { self.colpisci({.forza = args.number(0, 1)}); }},
    {"rimuoviColpibile", [](Ostacolo& self, const ScriptArgs&) { self.rimuoviColpibile(); }},
    {"setNonAttraversabile", [](Ostacolo& self, const ScriptArgs&) { self.setNonAttraversabile(); }},
};

/// The child `below` places under the top one, else the node itself.
Node* topChild(Node* node, int below = 0) {
    // The last child is drawn on top. With three children, `below` 0 gives index 2 and `below` 1
    // gives index 1; a group with too few children gives itself.
    const Group* group = node->asGroup();
    if (!group || group->numChildren() <= below) return node;
    return group->children()[group->numChildren() - 1 - below].get();
}

}  // namespace

Ostacolo::Ostacolo(Record entry) {
    def = std::move(entry);
    hasDef = true;
    isBloccante = true;
}

void Ostacolo::defineAction(std::string name, Action action) {
    defineMethod(std::move(name), [action = std::move(action)](const ScriptArgs&) { action(); });
}

void Ostacolo::standUp(Node* picture) {
    setNode(picture);
    picture->anchorY = 1;
}

Group* Ostacolo::standUpGroup() {
    const Ref<Group> group = newGroup(level().mainFrame);
    group->anchorChildren = true;
    standUp(group);
    return group;
}

void Ostacolo::switchBody(bool on) {
    isBodyPaused = !on;
    body().setActive(on);
}

void Ostacolo::runEntryCommands(std::string_view key) const {
    runCommands(def.text(key, ""));
}

void Ostacolo::offerAction(Action output) {
    def.set("azione", Record{{"nonTestuale", true}});
    azioneOutput = std::move(output);
}

void Ostacolo::mostraDivieto() {
    playLockedSound(def);
    // One icon serves the whole level: the hero tries one thing at a time.
    struct NoEntry {
        HintIcon icon{"divieto"};
    };
    level().state<NoEntry>().icon.pop();
}

void Ostacolo::updateOstacolo() {
    // An exempt flag wins over everything else. Otherwise an object with both `attraversabile` and
    // `attraversabileSoloOgg` set still counts as an obstacle.
    const bool isExempt = isPozza || isPiatto || isInerme || isCadavere || isLaser || noZombie || panni ||
                          isAccendente || isAssi || sfondabile || isNPC || isAmico;
    isOstacolo = !isExempt && (!attraversabile || attraversabileSoloOgg);
}

void Ostacolo::setNonAttraversabile() {
    // An exempt object stays no obstacle even after this.
    attraversabile = attraversabileSoloOgg = false;
    updateOstacolo();
}

void Ostacolo::rimuoviColpibile() {
    colpibile = false;
    colpisci = nullptr;
    rimuoviAzione();
}

Shape* Ostacolo::getIlluminabile() {
    if (!exists()) return nullptr;
    // The exit's sign hangs over its door, and what glows is the door.
    Node* part = topChild(node(), isExit ? 1 : 0);
    // When the chosen part is itself a group, its bottom child stands for it.
    if (const Group* group = part->asGroup(); group && group->numChildren() > 0)
        part = group->children().front();
    return part->asShape();
}

bool Ostacolo::invokeMethod(std::string_view name, const ScriptArgs& args) {
    // A name found in the table here hides the same name in `Entity`, which is then not asked.
    return invokeFrom(kMethods, *this, name, args) || Entity::invokeMethod(name, args);
}

}  // namespace mirefall
