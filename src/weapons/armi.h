// The household things that the hero picks up and throws.
#pragma once

#include "world/arma.h"

namespace mirefall::armi {

/// Null, with a log line, for an unknown `tipo`. The caller adds the weapon to the level's objects and,
/// during play, gives it its body.
Arma* creaArma(Record entry);
/// Whether a weapon in flight meets that thing, rather than passing through it.
bool isInTheWay(const Entity& other);
/// Gives a picture the burst of a broken appliance, a weapon's or any other: the action, run as it breaks,
/// makes room in the picture and fills it with smoke, flame and sparks.
Action creaElettrodomestico(Ref<Container> picture);

}  // namespace mirefall::armi
