// What fire, water and weapon destroyers do to the things near the hero.
#pragma once

#include <vector>

namespace mirefall {

class Entity;

/// `frame` paces ripples and footprints.
void applyHazards(const std::vector<Entity*>& near, int frame);

}  // namespace mirefall
