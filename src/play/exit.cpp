/*
 * Places a level's exit door and ties it to the objective that opens it. buildExit makes the door
 * and puts its real opening action aside; setUpObjective then hooks abilitaUscita onto the event
 * that meets the objective, or makes the survivor. Once fired, abilitaUscita waits for the level
 * to be ready, and lightExit lights the sign and gives the door useExit, which plays the saved
 * opening and ends the level. All of them share one Exit record in the level's state, so buildExit
 * has to run first.
 */
#include "play/exit.h"

#include "base/base.h"
#include "media/decor/door.h"
#include "media/images/imgLoader.h"
#include "media/sound/soundMng.h"
#include "platform/display/screen.h"
#include "play/hud/hud.h"
#include "play/levelPicture.h"
#include "play/setUp/levelMode.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kRoomForSign = 40, kDoorY = 19, kSignY = -26;
constexpr double kOutOfSight = 9999;
constexpr double kSurvivorReach = 0.4;  ///< Of the screen.
constexpr int kTextNotWithoutHim = 118, kTextNotWithoutHer = 119;

struct ObjectiveKind {
    std::string_view name;
    Objective tipo;
    int titolo, titolo2;
};
// setUpObjective looks up the schema's "tipo" here and throws if it is not listed. A new kind
// needs a row here and a case in the switch there.
constexpr ObjectiveKind kObjectiveKinds[] = {{"kill", Objective::kill, 71, 136},
                                             {"superstite", Objective::superstite, 72, 137},
                                             {"oggetto", Objective::oggetto, 73, 138},
                                             {"indaga", Objective::indaga, 74, 139}};

// Filled in stages: buildExit sets the sign and realAC, a timer makes luce 100 ms later, and
// hiddenAt gets a value only when the entry has "hide".
struct Exit {
    Ref<Picture> sign;
    Ref<Light> luce;
    Hook<void(bool)> realAC;         ///< The door's own way of opening.
    std::optional<double> hiddenAt;  ///< Where a hidden exit belongs.
};

Exit& exitState() {
    return level().state<Exit>();
}

// A number is taken as it stands; a text is worked out from the floor's height. With a floor 600
// high, "top" gives 10 - 300 = -290 and "bottom" gives 300.
double doorY(const Record& entry) {
    if (entry.isNumber("yAlign")) return entry.number("yAlign");
    const double halfFloor = level().schema.record("pavimento").number("h") / 2;
    const std::string side = entry.text("yAlign");
    if (side == "top") return 10 - halfFloor;
    if (side == "bottom") return halfFloor;
    throw LevelError(concat(entry.source(), ": \"yAlign\" must be \"top\", \"bottom\" or a number"));
}

void addDoorwayAndSign(Group& door, bool isSeenFromBehind) {
    door.setHeight(door.height() + kRoomForSign);
    const Ref<Shape> doorway = newRect(&door, 0, 0, 46, 87, kBlack);
    doorway->alpha = isSeenFromBehind ? 0.5 : 1;
    doorway->toBack();
    // Runs before the sign exists, so the door's own parts and the doorway move to 19 while the
    // sign keeps its -26.
    for (Node* part : door.children()) part->setY(kDoorY);

    Ref<Picture>& sign = exitState().sign;
    sign = createNewImage("lib/img/scenes/exit.png", 0, kSignY, &door);
    sign->anchorY = 1;
    sign->setFillColor(Color::grey(0.5));
}

// Reads scene.uscita, which buildExit sets before it starts the timer for this. The light is made
// switched off, and lightExit shows it.
void makeExitLight() {
    Entity& door = *level().uscita;
    const Vec2 offset = door.position() - screen::center;
    door.luceSempreVisibile = true;
    exitState().luce = lights::creaLuce(
        {.x = offset.x, .y = offset.y + kSignY, .color = {0.5, 1, 0.5}, .scale = 2, .follower = &door});
    exitState().luce->isVisible = false;
}

// Openings by a figure are ignored. If there is a survivor, he or she must be active and near the
// hero, or a line of text is shown and the door stays shut. On a screen 1000 wide the reach across
// is 400.
void useExit(bool byFigure) {
    Level& scene = level();
    if (byFigure) return;
    const Figure* survivor = scene.obbiettivo.superstite;
    if (survivor &&
        !(survivor->isAttivo && isWithin(survivor->position(), hero().worldPosition(),
                                         screen::width * kSurvivorReach, screen::height * kSurvivorReach)))
        return scene.updateConversation(survivor->isFemmina ? kTextNotWithoutHer : kTextNotWithoutHim, {},
                                        {});

    util::state().isPaused = true;
    // The door's own opening, saved by buildExit, since apriChiudi now holds this very function.
    // gameOver follows half a second later.
    exitState().realAC(false);
    print("aprendo porta exit...");
    util::makeTimer(500ms, [&scene] { scene.gameOver(); });
}

void lightExit() {
    Level& scene = level();
    Exit& exit = exitState();
    print("abilito uscita");
    // Set before anything else: abilitaUscita passes over an objective that is met, so a second
    // trigger does not light the exit again.
    scene.obbiettivo.isMet = true;
    scene.onObbiettivo();
    // A hidden door was built in its place and then moved sideways, so only its x has to be
    // restored.
    if (exit.hiddenAt) {
        scene.uscita->node()->setX(*exit.hiddenAt);
        scene.uscita->prossimoAggiornamento = 0;
    }
    exit.sign->setFillColor(kWhite);
    exit.luce->isVisible = true;
    if (!util::state().isEvento) soundMng::playMusic("obbiettivo", 2000ms);
    soundMng::effetto("successo").play(0.5);
    util::makeTimer(1000ms, showExitIcon);

    const Figure* survivor = scene.obbiettivo.superstite;
    // Met and done are not the same: with a survivor whose life is at 0 the exit still lights, but
    // done stays false and no picture is saved.
    scene.obbiettivo.done = !survivor || survivor->vita > 0;
    if (scene.obbiettivo.done && isStoryMode()) saveLevelPicture();
    // Until now apriChiudi was empty, so this is what makes the door usable.
    scene.uscita->apriChiudi = useExit;
}

// Called too early, it starts itself again every second until the level is ready. A "dialogo" that
// names no object is only logged, whereas objectNamedBy throws for a missing target.
void abilitaUscita() {
    Level& scene = level();
    scene.uscitaForzata = scene.setUscitaForzata;
    if (const auto chiave = scene.schema.record("obbiettivo").maybeText("dialogo")) {
        if (Entity* talker = scene.getOggetto(*chiave))
            talker->picka();
        else
            print("WARNING: ", scene.schema.source(), ": the objective's \"dialogo\" names no object");
    }
    if (!scene.isReady)
        util::makeTimer(1000ms, abilitaUscita);
    else if (!scene.obbiettivo.isMet)
        lightExit();
}

/// Without it the level could never be won.
Entity& objectNamedBy(const Record& objective, std::string_view key) {
    if (Entity* object = level().getOggetto(objective.text(key))) return *object;
    throw LevelError(concat(objective.source(), ": the objective's \"", key, "\" names no object"));
}

// The objective's record also defines the survivor: creaSuperstite gets it, then its position and
// the optional "xScale" and "stato" are applied. Without "xScale" the node keeps the scale it was
// made with.
void addSurvivor(const Record& objective) {
    Level& scene = level();
    Figure* survivor = scene.creaSuperstite(objective);
    if (!survivor) throw LevelError(concat(objective.source(), ": the objective's survivor cannot be made"));
    survivor->setPosition(objective.position());
    survivor->node()->xScale = objective.number("xScale", survivor->node()->xScale);
    // One that starts out found lights the exit, so it must be the objective by then.
    scene.obbiettivo.superstite = survivor;
    if (const auto stato = objective.maybeText("stato")) survivor->invoke(*stato);
    survivor->chiave = "superstite";
    survivor->isBloccante = true;
    scene.oggetti.push_back(survivor);
}

}  // namespace

void buildExit() {
    Level& scene = level();
    const Record entry = scene.schema.record("exitPoint");
    // These three values go in before creaOstacolo reads the entry. They replace what the level
    // gave for them.
    entry.set("y", doorY(entry));
    entry.set("tipo", "porta");
    entry.set("noMuro", true);
    Entity* door = scene.creaOstacolo(entry);
    Door* picture = door ? dynamic_cast<Door*>(door->node()) : nullptr;
    if (!picture) throw LevelError(concat(entry.source(), ": \"exitPoint\" is not a door"));

    // An exit on the bottom wall counts as seen from behind, which makes its doorway half
    // transparent.
    addDoorwayAndSign(*picture, entry.text("yAlign") == "bottom");
    picture->xScaleApertura = 0.0001;
    door->chiave = "uscita";
    door->isExit = true;
    door->isBloccante = false;
    // Takes the opening action out and leaves the door with none, so it stays shut until lightExit
    // installs useExit.
    exitState().realAC = std::exchange(door->apriChiudi, nullptr);
    scene.uscita = scene.oggettiByChiave[door->chiave] = door;
    scene.oggetti.push_back(door);
    scene.abilitaUscita = abilitaUscita;

    util::makeTimer(100ms, makeExitLight);
    if (!entry.flag("hide")) return;
    // The x has to be noted before the move, or lightExit would have nowhere to bring the door
    // back to.
    exitState().hiddenAt = picture->x();
    picture->setX(kOutOfSight);
}

void setUpObjective() {
    Level& scene = level();
    const Record objective = scene.schema.record("obbiettivo");
    const auto kind = std::ranges::find(kObjectiveKinds, objective.text("tipo"), &ObjectiveKind::name);
    if (kind == std::end(kObjectiveKinds))
        throw LevelError(concat(objective.source(), ": the objective's \"tipo\" is unknown"));
    // Replaces the whole objective, so it must come before addSurvivor, which stores the survivor
    // in it.
    scene.obbiettivo = {.tipo = kind->tipo, .titolo = kind->titolo, .titolo2 = kind->titolo2};

    // Three kinds pass abilitaUscita to the event that meets them. The survivor kind only creates
    // the figure here, and the exit is then reached through the level's own abilitaUscita.
    switch (kind->tipo) {
        case Objective::superstite: addSurvivor(objective); break;
        case Objective::kill: scene.allKilled = abilitaUscita; break;
        case Objective::oggetto: objectNamedBy(objective, "chiave").onRaccogli = abilitaUscita; break;
        case Objective::indaga: objectNamedBy(objective, "su").onDone = abilitaUscita; break;
    }
}

}  // namespace mirefall
