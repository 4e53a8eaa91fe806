// Doors: plain, padlocked, one-way or hiding a zombie, and the leaves of low cupboards.
#include "base/util/timers.h"
#include "media/images/smartSprite.h"
#include "objects/action.h"
#include "objects/doorStyle.h"
#include "objects/kinds.h"
#include "objects/loot/loot.h"
#include "objects/ostacoli.h"
#include "objects/spawnerDoor.h"
#include "platform/display/screen.h"
#include "ui/text/label.h"
#include "world/decor/levelDecor.h"
#include "world/inventory.h"
#include "world/level.h"

namespace mirefall {
namespace {

// Builds a door from its entry and answers requests to open or close it. kinds::porta settles the
// entry's flags, has drawDoor make the picture with its wall and label, and attaches a WorkingDoor
// where the door is to respond. There a request passes the block, the bar, the spawner and the
// padlock in turn, and any of them can end it. What gets through toggles the picture, and the
// hero's first opening can also bring out what is behind.
constexpr double kWallHeight = 126, kDoorHinge = -19, kCupboardHinge = -11;
constexpr Vec2 kDoorwaySize{46, 87}, kReach{30, 40};
constexpr BodyBox kThreshold{.y = -5, .halfWidth = 24, .halfHeight = 4};
constexpr Millis kOpenTime = 2s, kLongestDaze = 4s;
constexpr int kBarredText = 618, kUnbarredText = 619;

/// It falls out of the doorway, lies there, and takes a moment to notice the hero.
void tumbleOut(Enemy& zombie) {
    // Two timers race to call this, and clearing distratto lets only the first one act. If the
    // fall takes 1 s, the inner timer wakes the zombie at 3 s and the call at 4 s finds nothing to
    // do. A dead zombie loses the flag but is not set going.
    const auto comeTo = [&zombie] {
        if (std::exchange(zombie.distratto, false) && !zombie.morto) zombie.attiva();
    };
    zombie.distratto = true;
    // A blow may cut the fall short, and then its end never comes.
    util::makeTimer(kLongestDaze, comeTo);
    zombie.play("cadi", [&zombie, comeTo] {
        zombie.play("caduto");
        util::makeTimer(1s, [&zombie] {
            if (!zombie.morto) zombie.play("alzati", [&zombie] { zombie.play("stay"); });
        });
        util::makeTimer(2s, comeTo);
    });
}

void dropZombie(const Record& door) {
    const Record entry{{"classe", ostacoli::randomZombieClass(door)},
                       {"x", door.offset().x},
                       {"y", door.offset().y + 20},
                       {"creaBody", true}};
    for (Enemy* zombie : level().creaZombie({entry})) {
        soundMng::effetto("oggettoPesanteCade").play(0.2);
        tumbleOut(*zombie);
    }
}

/// Answers the requests to open and close a door that is neither broken nor switched off.
class WorkingDoor {
public:
    // The door's callbacks capture this, so the WorkingDoor must stay at the same address for as
    // long as the door can call them.
    WorkingDoor(Ostacolo& door, Door& picture, SpawnerDoor* spawner)
        : door_(door),
          picture_(&picture),
          spawner_(spawner),
          isBloccatoDown_(door.def.flag("isBloccatoDown")),
          isBloccatoUp_(door.def.flag("isBloccatoUp")) {
        door.isApribile = door.isInerme = true;
        door.areaApribile = kReach;
        door.serrato = door.def.flag("reagisci");
        door.apriChiudi = [this](bool byFigure) { apriChiudi(byFigure); };
        door.defineAction("reazione", [this] { reazione(); });
        door.defineAction("rimuoviSerrato", [this] { door_.serrato = false; });
    }

private:
    void apriChiudi(bool byFigure) {
        // Survival mode skips both the block and the bar. Elsewhere a blocked door refuses
        // everybody visibly, while a barred one ignores a figure without a sign, since only the
        // hero can lift the bar.
        if (!level().isSopravvivenza) {
            if (door_.isBloccato) return door_.mostraDivieto();
            if (isOneWay() && (byFigure || !tryUnbar())) return;
        }
        // With a spawner, the hero's request goes to the boarding and never opens the door from
        // here. A figure's request carries on to the padlock check.
        if (spawner_ && !byFigure) return spawner_->tryBoarding();
        if (isUnlocking_) return;
        if (!door_.serrato) return doApriChiudi(byFigure);
        if (!byFigure) tryPadlock();
    }

    bool isOneWay() const { return isBloccatoDown_ || isBloccatoUp_; }

    /// From the side that the bar is on, the hero lifts it for good.
    bool tryUnbar() {
        if (!level().ch) return false;
        // Each flag survives only while the hero stands on its side. With the door at y 200, a
        // hero at 230 keeps isBloccatoDown_ and clears isBloccatoUp_; at 170 it is the reverse. A
        // door with both flags therefore needs a try from each side.
        isBloccatoDown_ &= hero().y() > door_.y();
        isBloccatoUp_ &= hero().y() < door_.y();
        if (isOneWay()) door_.mostraDivieto();
        soundMng::effetto("portaSbloccata").play();
        const int text = isOneWay() ? kBarredText : kUnbarredText;
        converseFrozen(text, text, nullptr);
        return !isOneWay();
    }

    // Made on first use and then kept, so a refusal and a later unlocking animate the same sprite.
    SmartSprite& padlock() {
        if (!padlock_) {
            padlock_ = newSmartSprite("lucchetto.png", "stay", level().realMainFrame, screen::centerX,
                                      screen::centerY);
            padlock_->anchorY = 0.75;
            padlock_->setScale(1.5);
        }
        return *padlock_;
    }

    void tryPadlock() {
        if (level().passpartu) return reazione();
        // A true result means that something is being used and reazione will follow. Until then
        // isUnlocking_ makes apriChiudi ignore further requests.
        isUnlocking_ = inventory::usa(door_.def.text("reagisci", ""), door_, [this] { reazione(); });
        if (isUnlocking_) return;
        padlock().play("chiusa", [this] { padlock_->play("stay"); });
        popIcon(padlock_);
        playLockedSound(door_.def);
    }

    void reazione() {
        // The lock is off at once, but the door waits for the padlock's animation. isUnlocking_
        // covers that gap and must be cleared when it ends, or later requests would be ignored.
        door_.serrato = false;
        isUnlocking_ = true;
        soundMng::effetto("portaAperta").play();
        padlock().play("apri", [this] {
            padlock_->play("stay");
            isUnlocking_ = false;
            doApriChiudi(false);
        });
        const std::string commands = door_.def.text("onEnd", "");
        // The commands are copied and erased before they run, so calling reazione again, even from
        // one of them, cannot repeat them.
        door_.def.erase("onEnd");
        runCommands(commands);
    }

    void doApriChiudi(bool byFigure) {
        if (picture_->isAperta) return picture_->chiudi();
        // The exchange is reached only for the hero, so a figure that opens the door first does
        // not use up his discovery.
        if (!byFigure && !std::exchange(giaAperto_, true)) revealWhatIsBehind();
        picture_->apri();
        util::makeTimer(kOpenTime, [this] {
            // Somebody may have closed the door within the two seconds; it is then left as it is.
            if (picture_->isAperta) picture_->chiudi();
        });
        door_.runEntryCommands("onApri");
        if (door_.isAnta) door_.rimuoviAzione();
    }

    void revealWhatIsBehind() {
        // A zombie takes precedence: a cupboard leaf with bucoZombie drops one and creates nothing
        // else.
        if (door_.def.flag("bucoZombie")) {
            door_.rimuoviAzione();
            dropZombie(door_.def);
        } else if (door_.isAnta) {
            ostacoli::creaQualcosa(door_);
        }
    }

    Ostacolo& door_;
    Ref<Door> picture_;
    SpawnerDoor* spawner_;
    Ref<SmartSprite> padlock_;
    bool isBloccatoDown_, isBloccatoUp_;
    bool isUnlocking_ = false;  ///< The key is on its way, or the padlock is springing open.
    bool giaAperto_ = false;    ///< The hero has had it open.
};

DoorLook lookOf(const Record& entry) {
    DoorLook look;
    look.anta = entry.flag("anta");
    // Without a usable style in the entry, the default that DoorLook starts with stays.
    look.seq = doorStyle(entry).value_or(look.seq);
    look.seqRetro = doorStyle(entry, "seqRetro");
    // Only a cupboard leaf takes its hinge from larghezza, with -11 as the default. A full door
    // uses -19 whatever its entry says.
    look.xx = look.anta ? entry.number("larghezza", kCupboardHinge) : kDoorHinge;
    look.flip = entry.flag("flip");
    look.noMuro = look.anta || entry.flag("noMuro");
    look.img = entry.text("img", look.img);
    look.fillW = entry.number("fillW", look.fillW);
    look.altezza = entry.number("altezza", look.altezza);
    return look;
}

void fadeWithWall(Entity& part, const Record& entry) {
    const double base = entry.position().y;
    // The range spans the height of the wall: for a base at y 500 it runs from 374 to 500. The
    // level's list keeps a plain pointer, so the part must outlive its place there.
    part.fading = Fading{.vanishingPointYMin = base - kWallHeight, .vanishingPointYMax = base};
    part.fading->limitL = entry.maybeNumber("limitL");
    part.fading->limitR = entry.maybeNumber("limitR");
    level().paretiSbiadibili.push_back(&part);
}

void addWallAbove(Ostacolo& door, Shape& strip) {
    Entity& wall = level().make(&strip);
    wall.id = "pareteConPorta";
    wall.shiftaY = kWallHeight;
    if (const std::optional<Color> color = door.def.color("colorMuro")) strip.setFillColor(*color);
    level().oggetti.push_back(&wall);
    // The strip is an entity of its own, yet it fades over the same range as the door because both
    // use the door's entry.
    fadeWithWall(wall, door.def);
    door.dipendenza = &strip;
}

void addLabel(Door& picture, const Record& entry) {
    const Wording wording =
        entry.isNumber("testo") ? Wording(entry.integer("testo")) : Wording(entry.text("testo"));
    picture.testo = createOutlinedText(picture.anta, wording, -2, -20, 8);
    picture.testo->isVisible = !entry.flag("testoBack");
}

Door& drawDoor(Ostacolo& door) {
    const Record& entry = door.def;
    const DoorLook look = lookOf(entry);
    // Must come before addWallAbove, which would otherwise paint the strip in this colour.
    if (look.img == "scenes/pavimenti/carta") entry.erase("colorMuro");
    const Vec2 base = entry.position();
    const auto [picture, strip] = imgLoader::porta(base.x, base.y, level().mainFrame, look);
    door.setNode(picture);
    levelDecor::bindDoor(door, *picture);

    if (look.seq == 0 || entry.flag("sfondo"))
        newRect(picture, 0, 0, kDoorwaySize.x, kDoorwaySize.y, kBlack)->toBack();
    if (strip) addWallAbove(door, *strip);
    fadeWithWall(door, entry);
    if (entry.flag("testo")) addLabel(*picture, entry);
    return *picture;
}

}  // namespace

void kinds::porta(Ostacolo& door) {
    const Record& entry = door.def;
    const bool isSurvival = level().isSopravvivenza;
    // These keys have to go before matriceZombie is read below, so a survival door never gets a
    // SpawnerDoor.
    if (isSurvival)
        for (const char* key : {"matriceZombie", "stato", "stato1"}) entry.erase(key);
    if (entry.flag("reagisci") && !level().schema.flag("noPasspartu")) level().perShop.portaChiusa = true;

    Door& picture = drawDoor(door);
    door.isAnta = entry.flag("anta");
    door.noOmbra = true;
    door.piedi = kThreshold;
    SpawnerDoor* spawner = entry.flag("matriceZombie") ? &door.attach<SpawnerDoor>() : nullptr;

    // A door that is spenta counts as blocked, so outside survival its WorkingDoor only refuses.
    // In survival, where that check is skipped, it gets no WorkingDoor and stops being an obstacle
    // instead.
    if (entry.flag("spenta")) entry.set("isBloccato", true);
    door.isBloccato = entry.flag("isBloccato");
    if (entry.flag("spenta") && isSurvival)
        door.isBloccante = false;
    else if (!entry.flag("rotta"))
        door.attach<WorkingDoor>(picture, spawner);
}

}  // namespace mirefall
