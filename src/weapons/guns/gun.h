// One of the hero's guns: its layer in his figure, its HUD panel and its trigger.
#pragma once

#include "platform/time/task.h"
#include "weapons/guns/gunPanel.h"
#include "world/guns.h"

namespace mirefall::armeria {

class Gun final : public Fucile {
public:
    explicit Gun(const GunSpec& row);

    void setAmmo(int count) override;
    void equip(bool salvaTipo) override;
    /// Fires once at the level's aim target.
    void sparaFucile();
    void visibilitaIcona(bool shown);
    void aggiornaStelleArma();

    /// 1, and one more for each upgrade.
    int power() const;
    /// What every shot does at the hero's end: the noise, the recoil, the sparks and one cartridge less.
    void discharge();
    /// The colour of the laser's sight just now.
    Color coloreCorrente() const { return sightColor_; }

private:
    Task pulseSight();

    Ref<Sprite> layer_;
    Ref<Sprite> accessorio_;  ///< Only the laser has a sight.
    Color sightColor_;
    GunPanel panel_;
};

}  // namespace mirefall::armeria
