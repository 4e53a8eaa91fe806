/*
 * Makes weapons out of level entries and looks after them while they lie, are carried, are thrown
 * and break. The constructor builds an unseen box that carries the body, and a picture that is
 * moved apart from it. On each frame that it is awake, metodoFrame first puts the picture in place
 * and then sees whether the hero can pick the weapon up. raccogli makes it the hero's arma, and
 * from then on the picture follows his hands. The height noted there is what the picture comes
 * down from once the weapon is thrown.
 */
#include "weapons/weapon.h"

#include "base/assets/bundleReader.h"
#include "base/assets/spriteCatalogue.h"
#include "media/sound/soundMng.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "weapons/armi.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::armi {
namespace {

constexpr double kLeastReach = 40, kReachPerWidth = 0.6, kReachInDepth = 30;
constexpr double kCarriedAhead = 4;  // Keeps its body just in front of the hero's feet.
constexpr double kDropPerFrame = 3;

}  // namespace

Arma* creaArma(Record entry) {
    const std::string name = entry.text("tipo", "");
    const WeaponKind* kind = findKind(name);
    // The entry is moved only when a kind was found, so the warning below can still ask it for its
    // source.
    if (kind) return &level().make<Weapon>(*kind, std::move(entry));
    print("WARNING: ", entry.source(), ": skipped a weapon whose \"tipo\" names no kind: \"", name, "\"");
    return nullptr;
}

Weapon::Weapon(const WeaponKind& kind, Record entry) : defTipo(kind) {
    // Read before the entry is moved into def on the next line.
    const Vec2 place = entry.position();
    def = std::move(entry);
    tipo = kind.name;
    id = "arma_" + tipo;
    isArma = isBloccante = true;
    vita = vitaMax = kind.forza;
    infiammatore = kind.infiammatore;
    isArmaPiatta = kind.isArmaPiatta;
    isLunga = kind.isLunga;
    isLungaBack = kind.isLungaBack;
    // The y is the middle of the footprint: a cuscino, 26 wide with a halfHeight of 4, covers -13
    // to 13 across and -12 to -4 down.
    piedi = BodyBox{.y = kind.y, .halfWidth = kind.w / 2, .halfHeight = kind.halfHeight};
    isRotto = def.flag("isRotto");
    suArredo = def.text("suArredo", "");

    setNode(newRect(level().mainFrame, place.x, place.y, kind.w, kind.h));
    node()->isVisible = false;
    makePicture();
    // Comes after the node, the picture and the flags are set, so a kind can use or override them.
    if (kind.costruttore) kind.costruttore(*this);

    listenToContacts();
    if (const auto blows = def.maybeInteger("attrae")) makeLure(*blows);
    // The entry goes with the picture, so that it need not look at the picture on every frame, as most
    // weapons lie far from the hero with nothing to do.
    Level& scene = level();
    frameEntry_ = scene.addFrameEntry([this] { metodoFrame(); }, FrameEntry::unstoppable);
    sleepsWhileFar = true;
    node()->onRemoved.add([this, &scene] { scene.rimuoviMetodoFrame(std::exchange(frameEntry_, 0)); });
    // Covers a weapon that is already gone by the end of its construction, whose frame entry must
    // not stay behind.
    if (!exists()) scene.rimuoviMetodoFrame(std::exchange(frameEntry_, 0));
}

void Weapon::makePicture() {
    const std::string sheet = tipo + ".png";
    const auto pictureOf = [this, &sheet](int variant) {
        return variant ? concat(tipo, "_", variant, ".png") : sheet;
    };
    // A cuscino whose entry names no variant gets 1 and so cuscino_1.png; variant 0 means the
    // plain sheet.
    std::string file = pictureOf(def.integer("variante", defTipo.varianteDft));
    if (!assets().exists(concat(kSpritesFolder, file))) {
        print("WARNING: ", def.source(), ": \"variante\" of a weapon \"", tipo, "\" has no picture ", file);
        file = pictureOf(defTipo.varianteDft);
    }
    immagine = newSmartSprite(file, "stay", level().mainFrame, x(), y(), {}, sheet);
    dipendenza = immagine;
    node()->onRemoved.add([picture = immagine] { picture->remove(); });
    originalColor = def.color();
    if (originalColor) immagine->setFillColorGrp(*originalColor);
}

void Weapon::makeLure(int blows) {
    attrae = true;
    blowsLeft_ = blows;
    level().attraenti.push_back(this);
    // The last blow never falls: a lure that starts with any at all holds out for good.
    colpito = [this](Entity*) {
        // From 3 it goes to 2 and 1 and stays there. Only a lure that starts at 0 gets past the
        // next line, and breaks at the first blow.
        if (blowsLeft_ > 1) --blowsLeft_;
        if (blowsLeft_ != 0) return;
        rompi();
        attrae = false;
    };
}

void Weapon::metodoFrame() {
    Level& scene = level();
    Hero* ch = scene.ch;
    if (!ch) return;
    // Lying far off, it has nothing to do until it comes near, is taken up or is thrown, each of which wakes
    // it: the pass then need not read it on every frame.
    if (scene.isReady && !isOggettoVicino && !isCarried() && !isUsing)
        return scene.sleepFrameEntry(frameEntry_);
    posiziona(*ch);
    if (canBePickedUp(*ch)) raccogli();
}

bool Weapon::canBePickedUp(Hero& ch) {
    if (util::isPausedOrCongelato() || level().raccogliOff || isRotto || isUsing || isPaused) return false;
    if (ch.arma || ch.isNascosto || !ch.body().isActive()) return false;
    // The width counts only above about 66: a weapon 50 wide gives 30 and so keeps the least reach
    // of 40, while one 100 wide gives 60.
    const double reach = std::max(kLeastReach, kReachPerWidth * width());
    return isWithin(position(), ch.position(), reach, kReachInDepth) && isAccessibile(ch, *this, Rays::one);
}

void Weapon::raccogli() {
    Hero& ch = hero();
    // Tested here as well as in canBePickedUp, because level data can call this method directly.
    if (nonPronto || ch.spingendo || ch.arma || isUsing) return;
    node()->rotation = immagine->rotation = 0;
    soundMng::effetto("pickup").play(0.5);
    ch.isUp = true;
    ch.arma = this;
    // A call from level data can find the weapon asleep, and asleep it would not follow the hero.
    level().wakeFrameEntry(frameEntry_);
    ombraInPausa = true;
    maiRaccolto = false;
    posizioneInizialeY.reset();
    // Takes the size without its old sign, so that 5 becomes -5 for a hero whose xScale is -1,
    // whichever way he last carried it.
    shiftX_ = std::abs(shiftX_) * ch.node()->xScale;

    onRaccogli();
    onRaccogli2();
    level().onRaccolto();
    if (aFuoco) spegni();
}

void Weapon::posiziona(const Hero& ch) {
    aTerra = false;
    if (skipPosizionamento) return;
    if (isCarried()) return placeInHands(ch);
    if ((isLunga || isLungaBack) && !maiRaccolto) node()->rotation = immagine->rotation = 0;

    double drop = 0;
    // The height left by placeInHands shrinks by 3 a frame, so a picture 30 up shows at 30, 27 and
    // so on down to 3, and then counts as on the ground.
    if (isUsing && !isRotto && scartoY_ > 0) {
        drop = -scartoY_;
        scartoY_ -= kDropPerFrame;
    } else if (maiRaccolto && posizioneInizialeY) {
        drop = *posizioneInizialeY;
    } else {
        aTerra = true;
    }
    immagine->setPosition(x(), y() + drop);
    keepLightOnPicture();
}

void Weapon::placeInHands(const Hero& ch) {
    const Vec2 feet = ch.worldPosition();
    const double facing = ch.node()->xScale;
    setPosition(feet + Vec2{0, kCarriedAhead});
    Vec2 place{x() + shiftX_, y()};
    if (isLunga || isLungaBack) {
        place.x += defTipo.shiftXrotazione * facing;
        ruotaSeTocca(*this, ch);
    }
    if (ch.isUp) {
        place.y = feet.y - ch.height() + defTipo.yInMano;
        scartoY_ = ch.height() + defTipo.yInMano;
        immagine->xScale = facing;
    }
    immagine->setPosition(place);
    keepLightOnPicture();
}

Ref<Light> Weapon::accendi(Color color, double scale) {
    // Set first, or keepLightOnPicture would return at once and shiftLuce below would be out of
    // date.
    luceSullImmagine_ = true;
    keepLightOnPicture();
    const Vec2 at = position() + shiftLuce - Vec2{0, height() / 2} - screen::center;
    const Ref<Light> light =
        lights::creaLuce({.x = at.x, .y = at.y, .color = color, .scale = scale, .follower = this});
    if (light) light->alpha = color.a;
    return light;
}

// The light system keeps a light at the middle of its follower, moved by the follower's `shiftLuce`.
void Weapon::keepLightOnPicture() {
    if (!luceSullImmagine_) return;
    const Vec2 pictureMiddle = immagine->position() - Vec2{0, immagine->height() / 2};
    // With the box at y 100 and 20 high, its middle is at 90; a picture at y 60 and 28 high has
    // its middle at 46, so the light is shifted by -44.
    shiftLuce = pictureMiddle + shiftLuceImmagine - Vec2{x(), y() - height() / 2};
}

void Weapon::pose(Pose pose) {
    // A turn is let through because it mirrors the picture and swaps the carrying side, and plays
    // nothing.
    if (nonAnimare && pose != Pose::endTurn) return;
    const bool isUpright = node()->rotation != 0 && immagine->isSeq("stayRuotata");
    switch (pose) {
        case Pose::stay: return play("stay");
        case Pose::stayUp:
            return play(isUpright ? "stayRuotata" : immagine->isSeq("stayUp") ? "stayUp" : "stay");
        case Pose::run: return play(isUpright ? "runRuotata" : "run");
        case Pose::startTurn:
            if (immagine->isSeq("turnCh")) play("turnCh");
            return;
        case Pose::endTurn:
            immagine->xScale = -immagine->xScale;
            shiftX_ = -shiftX_;
            return;
    }
}

void Weapon::play(std::string_view name, Action onEnd) {
    immagine->play(name, std::move(onEnd));
}

void Weapon::caos() {
    if (!immagine->isSeq("sulFianco")) return;
    immagine->xScale = randomSign();
    play("sulFianco");
}

void Weapon::rompi() {
    // isRotto cannot serve as this guard, since an entry can set it from the start and the steps
    // below must still run once.
    if (std::exchange(rottoDone_, true)) return;
    isRotto = true;
    if (!nonAnimare) play("rotto");
    onRotto();
    rimuoviBody();
    // Asked after onRotto, which may have removed the weapon.
    if (!nonRicreare && exists())
        body().create({.shapes = {*piedi}, .filter = kBrokenWeaponFilter, .isFixedRotation = true});
    if (isBruciato) noOmbra = true;
}

void Weapon::scarta() {
    level().rimuoviMetodoFrame(std::exchange(frameEntry_, 0));
}

bool Weapon::invokeMethod(std::string_view name, const ScriptArgs& args) {
    static constexpr ScriptMethod<Weapon> kMethods[] = {
        {"caos", [](Weapon& self, const ScriptArgs&) { self.caos(); }},
        {"resetta", [](Weapon& self, const ScriptArgs&) { self.resetta(); }},
        {"scarta", [](Weapon& self, const ScriptArgs&) { self.scarta(); }},
        {"rompi", [](Weapon& self, const ScriptArgs&) { self.rompi(); }},
        {"colpito", [](Weapon& self, const ScriptArgs&) { self.colpito(nullptr); }},
        {"raccogli", [](Weapon& self, const ScriptArgs&) { self.raccogli(); }},
    };
    if (name == "spegni" && spegniApparecchio) {
        spegniApparecchio();
        return true;
    }
    // The name of an animation comes last, so a method of the same name wins over it.
    if (invokeFrom(kMethods, *this, name, args) || Arma::invokeMethod(name, args)) return true;
    if (!immagine->isSeq(name)) return false;
    play(name);
    return true;
}

}  // namespace mirefall::armi
