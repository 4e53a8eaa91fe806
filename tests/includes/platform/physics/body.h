// Brings the physics library to whoever includes it.
#pragma once

#include "platform/physics/world.h"
