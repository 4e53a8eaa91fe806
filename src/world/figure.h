// What walks: the hero, zombies, survivors and companions. The kinds themselves are in figures/; these are
// the faces they show to weapons, objects and the level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/entity.h"

namespace mirefall {

class Fucile;

/// An entity whose picture is a smart sprite and whose x scale is the way it faces.
class Figure : public Entity {
public:
    explicit Figure(SmartSprite* picture);
    Figure* asFigure() override { return this; }

    /// 1 for right, -1 for left.
    int facing() const { return node()->xScale < 0 ? -1 : 1; }
    void turnTo(int direction);
    void gira();
    /// Turns towards a world x that is more than 10 units behind it; true when it asked for a turn.
    bool faceIt(double targetX);
    bool faceIt(const Entity& target);
    bool isFaceing(const Entity& target) const;
    bool isTurning() const;
    bool isRunning() const;
    bool isMoving() const override;
    virtual bool isAttacking() const { return false; }

    /// Another sprite with the same look.
    virtual Ref<SmartSprite> costruttore(Group* parent) const = 0;

    // What walking and finding the way read on every thought lie together, next to the entity's picture, so
    // that a thought touches few of the figure's cache lines.
    double passo = 1;  ///< Keeps figures made one after the other out of lockstep.
    double unitaDiScala = 1;
    double extraSpeed = 1;
    bool isUp = false;  ///< Carries a weapon over its head.
    bool vaiQuiDaPorta = false, hoAppenaApertoPorta = false;
    bool resettaFinder = false;  ///< Asks a running search to give up.
    bool radunando = false;      ///< A companion runs to its place beside the hero.
    Arma* arma = nullptr;
    // Its way to a target that is out of sight.
    std::vector<Vec2> pathFinded;
    std::optional<Vec2> vaiQui;
    std::optional<int> cellaCorrente;   ///< The path finder's cell under it.
    std::optional<Millis> pfStartTime;  ///< Set while a search runs.

    bool isFemmina = false, stellaPersa = false;
    bool maiMorso = false;  ///< It has been bitten, which costs a star.
    int bitesTaken = 0;     ///< How often.
    Ref<Effect> blood;      ///< Stopped until a hit plays it.
    Hook<void(int direction)> onTurning, onTurned;

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;
};

/// Gives an entity with a footprint the hexagon that becomes its body.
void creaCono(Entity& entity);

/// An animal that the hero brings along, tied to him by a springy joint.
class Pet : public Figure {
public:
    using Figure::Figure;
    /// Ties it to the hero's present body; a new body of his unties it.
    virtual void creaJoint() = 0;
    /// Always, as far as the papers that it brushes and the footsteps are concerned.
    bool isMoving() const override { return true; }
};

class Hero : public Figure {
public:
    using Figure::Figure;

    virtual void smartStay() = 0;
    virtual void smartRun() = 0;
    virtual void infetta() = 0;
    virtual void disinfetta() = 0;
    virtual void contamina(bool daRagatela = false) = 0;
    virtual void rimobilizza() = 0;
    /// Whether a shake would help: a cat clings, or he is paralysed or burning.
    virtual bool shakerOn() const = 0;
    virtual void shakera() = 0;
    virtual void morteSanguinolenta() = 0;

    /// Where he is in the world: his own position, or his hiding place's.
    Vec2 worldPosition() const { return hidingPlace ? hidingPlace->position() : position(); }

    double velocitaBase = 1;
    Entity* hidingPlace = nullptr;  ///< His node is that container's child meanwhile.
    Entity* spingendo = nullptr;
    Entity* underAttack = nullptr;
    Entity* gatto = nullptr;  ///< A zombie cat that clings to him.
    Pet* capra = nullptr;     ///< His goat, from the shop.
    Pet* gattino = nullptr;   ///< His kitten, from the shop.
    Entity* drone = nullptr;  ///< The drone that hovers over him.
    Arma* armaInAria = nullptr;
    Fucile* fucile = nullptr;
    Action sparaFucile;  ///< Fires the current gun; empty without one.
    Action onRimobilizzato;
    Ref<Node> bozzo;  ///< The cocoon of a cobweb that holds him.
    Ref<Shape> ombra;

    bool infetto = false, immobilizzato = false, fugaMomentanea = false;
    bool isMorso = false;

    // What items and boosts have given him.
    bool resistenzaDanno = false, immuneVeleno = false, immuneImmobilizzazione = false;
    bool invisibile = false, powerOn = false;
    std::optional<int> ricaricaVitaContinuamente;

    // The torch: the glow at his hand, the beam, and the glow on the floor.
    Ref<Shape> luceTorcia, torcia, tondoPavimento;
};

/// A member of the level's `zombies`. Some bosses have no zombie AI, so being hit and dying sit here.
class Enemy : public Figure {
public:
    using Figure::Figure;
    Enemy* asEnemy() override { return this; }

    /// One frame of thinking.
    virtual void elabora() {}
    virtual void muori() = 0;
    virtual void attiva() { isAttivo = true; }
    /// Starts wandering.
    virtual void cammina() {}
    /// Gets up after a stun; `riattiva` is the last step of that.
    virtual void riprendi() {}
    virtual void riattiva() {}
    /// Cancels the stun timer.
    virtual void fermaTimer() {}
    /// A cat lets go of the hero. One that is `aFuoco` does not cling.
    virtual void sgancia() {}

    std::string tipo;  ///< The kind; empty for a plain or numbered zombie.
    std::string bestiaryKey;
    bool isUmano = false;  ///< Opens doors and has a voice.
    bool isGrosso = false;
    bool isRagno = false;  ///< Comes to whatever a cobweb catches.
    int fase = 0;          ///< A boss's phase of its fight; 4 is felled.
    Action onColpito2, onMorto2, svuotaPuntaspilli;
    Hook<void(bool on)> effettiAgguato;  ///< Shows or hides that an ambush on it is ready.
    std::optional<Color> coloreTarget;

    // What the frame asks of every zombie and what its thought asks next. They come last, so that they share
    // a cache line with the fields that a kind's thinking puts first, and start a cache line: an enemy is
    // made on one, so that its first line and these fill as few lines as they can.
    alignas(64) Action sveglia;  ///< Set while it lies or eats; called in place of making it active.
    int classe = 0;
    bool vistoCh = false, perOraNonVistoCh = false, isCamminando = false, svegliando = false;
    bool distratto = false, ignorabile = false, congelato = false, zombieSdraiato = false;
    bool isKnockedDown = false, arso = false;
    bool colpendo = false;  ///< It was hit, and has not got up from a knock-down since.
    bool feedbackAttivazione = false, aspettaCreazioneOgg = false, uccisoDaBoost = false;
    // An ambush on it.
    bool predispostoAgguato = false;  ///< The knife hangs over it.
    bool agguatoScaduto = false, aspe = false;
};

}  // namespace mirefall
