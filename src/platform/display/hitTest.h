// Finds what lies under a finger.
#pragma once

#include <vector>

#include "platform/display/node.h"

namespace mirefall {

/// The nodes at a screen position, front to back; a group comes after the children it is hit through.
/// Clips and masks count, and what is hidden or fully transparent is left out unless it is hit-testable.
std::vector<Ref<Node>> nodesAt(Vec2 content);

}  // namespace mirefall
