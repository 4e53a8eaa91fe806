// Turns the shapes of a `BodyDef` into shapes that Box2D accepts. Private to this folder.
#pragma once

#include <box2d/box2d.h>

#include <variant>
#include <vector>

#include "platform/physics/body.h"

namespace mirefall {

using FixtureShape = std::variant<b2PolygonShape, b2CircleShape>;

/// Measures the node as it is now. Flat or empty shapes become thin boxes.
std::vector<FixtureShape> fixtureShapes(Node& node, const std::vector<BodyShape>& shapes);

}  // namespace mirefall
