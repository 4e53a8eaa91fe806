// The proximity mixer: turns what stands near the hero into steps, moans and hums, with one effect for each
// kind of source however many there are.
#pragma once

#include <span>

namespace mirefall {

class Entity;

namespace zombieAudioMng {

/// From 0 to 1, by the gap between the two boxes; silent from a gap of `hearingDistance` / √2 on.
double loudness(const Entity& listener, const Entity& source, double hearingDistance);

/// One mixing pass. The level calls it on every tenth frame.
void loop(std::span<Entity* const> near);

}  // namespace zombieAudioMng
}  // namespace mirefall
