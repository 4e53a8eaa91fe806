// What guns add to the hero's figure.
#pragma once

#include "platform/display/sprite.h"
#include "world/guns.h"

namespace mirefall::armeria {

Ref<Sprite> addGunLayer(const GunSpec& gun);
/// The laser's sight, black until it is tinted.
Ref<Sprite> addSightLayer();
Ref<Sprite> addHandsLayer();
/// Has the hero stand, with his new layers in step with the old.
void restartHeroLayers();

}  // namespace mirefall::armeria
