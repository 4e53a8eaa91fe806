// One of the six friends standing in a level beside the hero: a survivor that fights zombies in reach, and,
// with the companions' shop item, follows him and catches up with him when left behind.
#pragma once

#include <string>
#include <string_view>

#include "figures/survivor/survivor.h"
#include "media/effects/effect.h"

namespace mirefall {

class Enemy;

class Amico : public Survivor {
public:
    /// `fileName` is the sheet, such as "chr_nadia.png". It starts inactive.
    Amico(Group* grp, std::string fileName);

    void attiva() override;
    void disattiva();
    /// Appears beside the hero; false when there was no free place.
    bool invoca();
    /// The friend answered its phone chat well and the friends' mood is good.
    bool isHappy() const;
    /// One attack on `mostro`, in this friend's way.
    void colpisci(Enemy& mostro);

    double areaVisione = 40;  ///< How far beyond a zombie's feet it reaches.
    bool curato = false;      ///< It has shown its face.

protected:
    bool invokeMethod(std::string_view name, const ScriptArgs& args) override;
    void mostraFaccia() override;
    bool actAsCompanion() override;

private:
    enum class Fighting { melee, archer, catapult };

    Enemy* chooseOpponent();
    void strike(Enemy& mostro);
    void shoot(Enemy& mostro);
    void fling(Enemy& mostro);
    void endCycleIn(Millis time);
    void playZevoz(std::string_view name, Action onEnd);

    Fighting fighting_ = Fighting::melee;
    bool isZevoz_ = false;
    double walkingDir_ = 0;  ///< Zevoz's x when he last ran, to tell which way he goes.
    bool hasWalked_ = false;
    Ref<Effect> scintille_;  ///< Zevoz's sparks.
};

namespace personaggi {
/// Makes one in `grp`; the caller places it and adds it to `oggetti`.
Amico& creaAmico(Group* grp, std::string_view fileName);
/// A hit from a companion: it rouses, bleeds and may fall, but loses no life.
void colpoDaAmico(Entity& mostro);
}  // namespace personaggi

}  // namespace mirefall
