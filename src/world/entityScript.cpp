// The methods that level data may call on any entity.
#include <algorithm>

#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "world/level.h"

namespace mirefall {
namespace {

// Moves wait for the next frame, since a script may run inside a contact or a pass over the objects.
constexpr Millis kNextFrame = 1ms;
constexpr double kLongestMove = 100000, kQueueSpacing = 30, kDefaultDrop = 50, kSlotWidth = 100;
constexpr Millis kDropTime = 250ms, kSlideTime = 1000ms;

double bounded(double distance) {
    return std::clamp(distance, -kLongestMove, kLongestMove);
}

Millis timeOf(const ScriptArgs& args, std::size_t index) {
    return Millis(args.number(index, kDefaultTransitionTime.count()));
}

void settaColore(Entity& self, const ScriptArgs& args) {
    colorTransition(
        self.node(),
        {.r = args.number(0, 1), .g = args.number(1, 1), .b = args.number(2, 1), .time = timeOf(args, 4)});
}

// The target is worked out from x at the moment of the call: at 200, an argument of 50 heads for
// 250 and one of -50 for 150. A call made during an earlier move counts from wherever the entity
// has got to.
void right(Entity& self, const ScriptArgs& args) {
    transition(self.node(), {.x = self.x() + bounded(args.number(0)), .time = timeOf(args, 1)});
}

void down(Entity& self, const ScriptArgs& args) {
    transition(self.node(), {.y = self.y() + bounded(args.number(0)), .time = timeOf(args, 1)});
}

/// The scale comes in tenths, as a command cannot hold a decimal point.
void scala(Entity& self, const ScriptArgs& args) {
    transition(self.node(), {.xScale = bounded(args.number(0, 10)) / 10, .time = timeOf(args, 1)});
}

// It has no entry in kMethods; Entity::invokeMethod calls it directly. toY is a drop added to the
// present y, not a place in the world.
void cadi(Entity& self) {
    // The exchange marks the entity as fallen and tells whether it already was, so a repeated
    // command cannot add the drop twice.
    if (std::exchange(self.caduted, true)) return;
    transition(self.node(), {.y = self.y() + self.def.number("toY", kDefaultDrop), .time = kDropTime});
}

void looppa(Entity& self, const ScriptArgs&) {
    const std::optional<Record> loop = self.def.maybeRecord("loop");
    if (!loop) return print("\"", self.chiave, "\" has no \"loop\"");
    const auto target = [&loop](std::string_view key) {
        const std::optional<double> value = loop->maybeNumber(key);
        return value ? std::optional(bounded(*value)) : std::nullopt;
    };
    // xAdd is relative and wins over x: from 300, an xAdd of 40 goes to 340 whatever x says. The
    // other targets are absolute.
    const std::optional<double> xAdd = target("xAdd");
    transition(self.node(), {.x = xAdd ? self.x() + *xAdd : target("x"),
                             .y = target("y"),
                             .xScale = target("xScale"),
                             .yScale = target("yScale"),
                             .rotation = target("rotation"),
                             .alpha = target("alpha"),
                             .width = target("width"),
                             .height = target("height"),
                             .time = Millis(loop->number("time", kDefaultTransitionTime.count())),
                             .delay = Millis(loop->number("delay", 0)),
                             .easing = loop->flag("continuosLoop") ? Easing::continuousLoop : Easing::linear,
                             .iterations = loop->integer("iterations", kForever)});
}

void cambiaPos(Entity& piece, const ScriptArgs& args) {
    // Slots count from 1, and a piece without a pos is in slot 1. With pos 2, posizioni 4 and an
    // argument of 1, the slot is 3 and the piece slides 100 units right; an argument of 3 would
    // give 5 and is refused. Without posizioni the limit is 0, so the piece does not move.
    const double steps = bounded(args.number(0)), slot = piece.def.number("pos", 1) + steps;
    // A piece in mid-slide refuses too, because the target below is counted from its present x,
    // which lies between two slots until the slide ends.
    if (piece.cambiando || slot < 1 || slot > piece.def.number("posizioni", 0)) return;
    piece.cambiando = true;
    util::makeTimer(kSlideTime + 1ms, [&piece] { piece.cambiando = false; });
    soundMng::effetto("portaScorrevole").playSingle(0.5);
    piece.def.set("pos", slot);
    transition(piece.node(), {.x = piece.x() + kSlotWidth * steps, .time = kSlideTime});
    // A piece without a goal compares nullopt with the slot, which is false. This is settled
    // before the controller is invoked, so a check that reads goalDone gets the new value although
    // the picture is still sliding.
    piece.goalDone = piece.def.maybeNumber("goal") == slot;
    if (Entity* checker = level().getOggetto(piece.def.text("controllore", "")))
        checker->invoke("effettuaCheck");
}

void pickaTo(Entity& self, const ScriptArgs&) {
    print("pickaTo ", self.chiave);
    util::makeTimer(kNextFrame, [&self] {
        // pickaX and pickaY are offsets from the screen centre, and a missing one keeps that axis.
        // An entity at the centre plus (40, 10) with only a pickaX of 100 ends at the centre plus
        // (100, 10).
        const Vec2 here = self.position() - screen::center;
        self.setPosition(screen::center +
                         Vec2{self.def.number("pickaX", here.x), self.def.number("pickaY", here.y)});
        self.picked = true;
        self.prossimoAggiornamento = 0;
    });
}

void pickaToSe(Entity& self, const ScriptArgs& args) {
    const bool holds = isSet(self, args.text(0));
    print("pickaToSe ", self.chiave, " ", args.text(0), holds ? " true" : " false");
    if (holds && !self.picked) pickaTo(self, {});
}

void carryTo(Entity& traveller, Vec2 place) {
    Level& scene = level();
    traveller.setPosition(place);
    traveller.prossimoAggiornamento = 0;
    // The rest concerns the hero alone: his weapon and pets are placed separately and would
    // otherwise stay behind.
    if (&traveller != scene.ch) return;
    scene.forzaRicalcoloVicini = true;
    if (scene.ch->arma) scene.ch->arma->setPosition(place);
    for (Pet* pet : {scene.ch->capra, scene.ch->gattino})
        if (pet) pet->setPosition(place);
}

void teletrasporta(Entity& gate, const ScriptArgs& args) {
    if (!gate.def.flag("noSuonoPassi")) soundMng::effetto("passiNPC2").play(1, 1);
    // The traveller is looked up and the gate's position read when the timer fires, so a name that
    // finds nothing by then only leaves a line in the log.
    util::makeTimer(kNextFrame, [&gate, who = args.text(0)] {
        if (Entity* traveller = level().getOggetto(who)) return carryTo(*traveller, gate.position());
        print("teletrasporta: there is no \"", who, "\"");
    });
}

void teletrasportaByTag(Entity& gate, const ScriptArgs& args) {
    // Entities with an empty tag would all match an empty argument and be carried along.
    if (args.text(0).empty()) return;
    // A copy, so that the erase below thins out this list and not the level's. Who travels is
    // decided now; the move follows on the next frame.
    std::vector<Entity*> party = level().oggetti;
    std::erase_if(party, [tag = args.text(0)](const Entity* entity) { return entity->tag != tag; });
    util::makeTimer(kNextFrame, [&gate, party] {
        // x is advanced before each placement. With three travellers it starts 46 left of the
        // gate, and they land at -16, 14 and 44 from it, so that no two share a spot.
        double x = gate.x() - kQueueSpacing / 2 * static_cast<double>(party.size()) - 1;
        for (Entity* traveller : party) carryTo(*traveller, {x += kQueueSpacing, gate.y()});
    });
}

void diventaSensore(Entity& self, const ScriptArgs&) {
    self.setIsSensor = true;
    self.body().setSensor(true);
}

// Adapts member functions without arguments to the table's signature. The fold over the comma runs
// them in the order listed, so nascondiPausaBody pauses the body before it hides the entity, and
// mostraResumeBody shows the entity before its body resumes.
template <void (Entity::*... methods)()>
void plain(Entity& self, const ScriptArgs&) {
    ((self.*methods)(), ...);
}

constexpr ScriptMethod<Entity> kMethods[] = {
    // Looks.
    {"alphaFull", [](Entity& self, const ScriptArgs&) { self.node()->alpha = 1; }},
    {"nascosto", plain<&Entity::nascosto>},
    {"mostra", plain<&Entity::mostra>},
    {"settaColore", settaColore},
    {"spiatta", [](Entity& self, const ScriptArgs&) { self.alwaysDown = true; }},
    {"affonda", [](Entity& self, const ScriptArgs&) { self.affonda(nullptr); }},
    {"affondaOff", plain<&Entity::affondaOff>},
    {"luceOn", plain<&Entity::luceOn>},
    {"luceOff", plain<&Entity::luceOff>},
    {"rimuoviLuce", plain<&Entity::rimuoviLuce>},
    // The body.
    {"pauseBody", plain<&Entity::pauseBody>},
    {"resumeBody", plain<&Entity::resumeBody>},
    {"rimuoviBody", plain<&Entity::rimuoviBody>},
    {"nascondiPausaBody", plain<&Entity::pauseBody, &Entity::nascosto>},
    {"mostraResumeBody", plain<&Entity::mostra, &Entity::resumeBody>},
    {"diventaSensore", diventaSensore},
    // Moves.
    {"right", right},
    {"down", down},
    {"scala", scala},
    {"looppa", looppa},
    {"cambiaPos", cambiaPos},
    {"picka", plain<&Entity::picka>},
    {"pickaTo", pickaTo},
    {"pickaToSe", pickaToSe},
    {"teletrasporta", teletrasporta},
    {"teletrasportaByTag", teletrasportaByTag},
    // State.
    {"setRotto", [](Entity& self, const ScriptArgs&) { self.isRotto = true; }},
    {"setSuono", [](Entity& self, const ScriptArgs& args) { self.suono = args.text(0); }},
    {"setMuto", [](Entity& self, const ScriptArgs&) { self.suono.clear(); }},
    {"spegni", [](Entity& self, const ScriptArgs&) { self.spegni(); }},
    {"rimuoviAzione", plain<&Entity::rimuoviAzione>},
    {"disabilitaAzione", plain<&Entity::disabilitaAzione>},
    {"abilitataAzione", plain<&Entity::abilitataAzione>},
    {"valutazione", [](Entity&, const ScriptArgs& args) { level().valutazione(args.text(0)); }},
};

}  // namespace

// The live states are searched first, so they hide a flag of the same name in the level data; a
// name that is not among them is looked up there.
bool isSet(const Entity& self, std::string_view name) {
    // All the values are read on each call, whichever name is asked for, so the entity needs its
    // node here.
    const std::pair<std::string_view, bool> states[] = {{"morto", self.morto},
                                                        {"isAttivo", self.isAttivo},
                                                        {"isNascosto", self.isNascosto},
                                                        {"isRotto", self.isRotto},
                                                        {"isAperta", self.isAperta},
                                                        {"isBloccato", self.isBloccato},
                                                        {"letto", self.letto},
                                                        {"aFuoco", self.aFuoco},
                                                        {"isBruciato", self.isBruciato},
                                                        {"affondato", self.affondato},
                                                        {"caduted", self.caduted},
                                                        {"goalDone", self.goalDone},
                                                        {"isVisible", self.node()->isVisible}};
    for (const auto& [known, value] : states)
        if (known == name) return value;
    return self.def.flag(name);
}

bool Entity::invokeMethod(std::string_view name, const ScriptArgs& args) {
    // For a zombie the name is left to its animations.
    if (name == "cadi" && !isZombie) {
        cadi(*this);
        return true;
    }
    return invokeFrom(kMethods, *this, name, args);
}

}  // namespace mirefall
