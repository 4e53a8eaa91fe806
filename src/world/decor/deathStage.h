// The close-up of a death by bites: the level's floor seen from near, in the dark, a double of the victim
// drawn three times as large, and the pieces he falls into.
#pragma once

#include <array>

#include "platform/core/ref.h"
#include "platform/display/screen.h"

namespace mirefall {

class Figure;
class Group;
class SmartSprite;

namespace deathStage {

inline constexpr double kZoom = 3;
inline constexpr Vec2 kVictimPlace = screen::center + Vec2{0, 100};

/// The level's floor and its dirt, moved onto the stage and drawn larger, under a veil of dark.
void addBackdrop(Group* stage);
/// A double of the figure's picture, drawn larger at `place` on the stage.
Ref<SmartSprite> addDouble(const Figure& figure, Group* stage, Vec2 place);
/// The victim's double at `trunk` falls apart: the trunk is cropped and rolls over, and his two arms roll
/// away at `limbs`, from the victim's place. With `trunkOnTop` the pieces come in front of what the stage
/// shows.
void dismember(const Figure& victim, Group* stage, SmartSprite& trunk, const std::array<Vec2, 2>& limbs,
               bool trunkOnTop);

}  // namespace deathStage
}  // namespace mirefall
