// Someone the hero finds and leads to the exit. Companions are built on it too.
#pragma once

#include <string>

#include "platform/time/task.h"
#include "world/figure.h"

namespace mirefall {

struct SurvivorOptions {
    std::string fileName;       ///< Empty for one of the survivors' sheets at random.
    bool usaDati = false;       ///< A sheet that is not a survivor's has a catalogue entry of its own.
    bool isAmico = false;       ///< The base of a companion.
    bool forzaFemmina = false;  ///< Without `fileName`: a woman.
};

struct SurvivorLook {
    std::string sheet, data;
    bool isFemmina = false;
};

class Survivor : public Figure {
public:
    /// Joins the level's `amici` and its frame list.
    Survivor(Group* grp, const SurvivorOptions& options);

    Ref<SmartSprite> costruttore(Group* parent) const override;
    /// It has been found, and follows from now on.
    virtual void attiva();
    /// It counts as found but never moves.
    void blocca();
    /// Stops and rests for a second.
    void stayFermo();

    int indiceAmico = 0;  ///< Its place in `amici`, from 1.
    double velocita = 2;
    double ditanzaMinDaCh = 35;  ///< How close to the hero it stops.
    bool greenLight = false;     ///< The player lets it walk. Companions have no such switch.
    bool bloccato = false, cicloAttacco = false;

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;
    /// A companion shows its mood; called every hundredth thought.
    virtual void mostraFaccia() {}
    /// A companion may teleport or fight in place of following; true when it did.
    virtual bool actAsCompanion() { return false; }
    /// How many times it has thought so far.
    int thoughts() const { return thoughts_; }

private:
    Survivor(Group* grp, const SurvivorOptions& options, SurvivorLook look);

    void addWalkButton();
    Task introduce() const;
    void takeBite(Entity* mostro);
    bool passesThrough(Entity& other);

    Routine follow();
    bool isFreeToFollow();
    void watchForHero();
    bool isStuck(bool isDirect);
    bool headFor(std::optional<Vec2> waypoint, bool isDirect);

    SurvivorLook look_;
    Ref<Group> semaforoGrp_;  ///< The walk/stay button.
    Ref<Shape> dot_;
    Routine thought_;
    int thoughts_ = 0;
    bool wasFound_ = false;
    Timer rest_;
    int stuckThoughts_ = 0;
    std::optional<double> lastWaypointX_, lastX_;
};

namespace personaggi {
/// Makes one at the origin of `grp`. The caller places it and adds it to `oggetti`.
Survivor& creaSuperstite(Group* grp, const SurvivorOptions& options = {});
}  // namespace personaggi

}  // namespace mirefall
