// The fire lever, under the right thumb or the mouse: pulling it aims, and letting go fires.
#pragma once

#include "play/controls/thumbStick.h"

namespace mirefall {

class LevettaFuoco final : public ThumbStick {
public:
    explicit LevettaFuoco(Group* parent);

    void reset() override;
    /// Turns the arrow, works out the range and sets the level's `illumina`.
    void aggiornaFreccia();
    /// It is pulled far enough to fire.
    bool isAiming() const;
    /// How far a full pull aims.
    double reach() const;
    /// The simulator's shortcut: fires at the first zombie that is near and in the open.
    void lanciaRandom();

    double forzaX = 0;  ///< The handle's offset when it was last on the rim.
    double gittata = 0;
    int pot_gittata = 0;
    Ref<Image> freccia;
    Action onLevettaMollata;

private:
    void slide(Vec2 offset) override;
    void release() override;
    double rangeOf(double pull) const;
};

}  // namespace mirefall
