// The one class of all throwable weapons: it lies, is carried, flies, hits, lands and breaks. A kind adds its
// own ways through the hooks.
#pragma once

#include "media/images/smartSprite.h"
#include "ui/hud/lifeBar.h"
#include "weapons/tipi.h"
#include "world/arma.h"
#include "world/level.h"
#include "world/light.h"

namespace mirefall::armi {

class Weapon final : public Arma {
public:
    Weapon(const WeaponKind& kind, Record entry);
    ~Weapon() override { flightTimer_.cancel(); }

    void raccogli() override;
    void usa(double forzaX) override;
    void rompi() override;
    void scarta() override;
    void pose(Pose pose) override;
    /// Level data animates the picture, not the unseen box.
    void play(std::string_view name, Action onEnd = {}) override;

    /// Lands it.
    void resetta();
    /// Lays it on its side, facing either way, when its sheet shows that.
    void caos();
    bool isCarried() const { return level().ch && level().ch->arma == this; }

    const WeaponKind& defTipo;
    bool indistruttibile = false;      ///< A hit lands it and does not break it.
    bool nonRicreare = false;          ///< Broken, it has no body.
    Entity* oggettoColpito = nullptr;  ///< What it touched last.
    Action onRotto;
    Hook<void(Entity& target)> onColpisci;
    Hook<void(Entity& target)> infilza;  ///< Takes the place of the hit when it `isForca`.

    // What some kinds add, in kinds/.
    bool isElettrodomestico = false, isMotosega = false;
    bool nonAnimare = false;   ///< Keeps the animation it has when carried, thrown or broken.
    bool spento = false;       ///< A television or a computer that has been switched off.
    bool isSpento = false;     ///< A radio that has been switched off.
    Action spegniApparecchio;  ///< Switches it off; level data asks for it as "spegni".
    Ref<Shape> schermo;        ///< The glowing screen of a television or a computer.
    Vec2 posLuce;              ///< A lamp's glow, from the foot of its picture.
    Ref<LifeBar> barra;        ///< How many strikes a blade has left.
    Vec2 shiftLuceImmagine;    ///< Where its own light sits, from the middle of its picture.
    /// Lights it at the middle of its picture, wherever the picture goes. Null, with the light still to come,
    /// while the level's lights are not made yet.
    Ref<Light> accendi(Color color, double scale);

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;

private:
    void makePicture();
    void makeLure(int blows);
    void metodoFrame();
    bool canBePickedUp(Hero& ch);
    void posiziona(const Hero& ch);
    void placeInHands(const Hero& ch);
    void keepLightOnPicture();

    // The flight, in flight.cpp.
    void listenToContacts();
    void endFlight();
    void touch(Entity& other, ContactPhase phase);
    /// A contact that counts has begun: it strikes what it can hit, and stops at anything else.
    void meet(Entity& other);
    void meetWhatItLeavesIn(Vec2 way);
    void strike(Entity& target);

    FrameEntryId frameEntry_ = 0;
    Timer flightTimer_;
    Entity* zombieMirato_ = nullptr;  ///< It is hit at the end of a flight that nothing has interrupted.
    double shiftX_ = 5;               ///< How far ahead of the hero's middle it is carried.
    double scartoY_ = 0;              ///< How high its picture flies.
    bool luceSullImmagine_ = false;
    int blowsLeft_ = 0;  ///< As a lure.
    bool rottoDone_ = false;
};

}  // namespace mirefall::armi
