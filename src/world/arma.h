// A thing the hero picks up and throws, as figures, objects and the level see it. The kinds are in weapons/.
#pragma once

#include <optional>
#include <string>

#include "world/entity.h"

namespace mirefall {

/// Its node is an unseen box that carries the body; `immagine` is what shows.
class Arma : public Entity {
public:
    Arma* asArma() override { return this; }
    Node* visual() const override;

    /// Puts it into the hero's hands, when they are free.
    virtual void raccogli() = 0;
    /// Throws it at the level's aim target; the sign of `forzaX` is the way it faces.
    virtual void usa(double forzaX) = 0;
    virtual void rompi() = 0;
    /// Stops its per-frame work, when something has used it up.
    virtual void scarta() = 0;

    /// What its image does along with the hero who carries it.
    enum class Pose { stay, stayUp, run, startTurn, endTurn };
    virtual void pose(Pose pose) = 0;

    std::string tipo;
    Ref<SmartSprite> immagine;
    bool isArmaPiatta = false, isForca = false, nonRuotare = false, nonAffondare = false;
    bool isLunga = false, isLungaBack = false;
    bool maiRaccolto = true, isUsing = false, aTerra = false, nonPronto = false;
    bool isPaused = false;                     ///< While it falls off furniture.
    std::optional<double> posizioneInizialeY;  ///< How high it rests on furniture.
    Action onAfterUsed;

    bool isTizzone = false;  ///< A burning brand, which sets alight what can be lit.
    bool isCatana = false;   ///< A blade or a chainsaw, which strikes while carried.
    bool isEstintore = false;
    Action spray;  ///< Only an extinguisher has it.
    /// Only a blade has it: one strike at `target`; `aFreddo` spares the blade's edge.
    Hook<void(Entity& target, bool aFreddo)> usaCatana;
};

}  // namespace mirefall
