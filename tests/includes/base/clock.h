// Reaches down the order, and for a library of the platform.
#pragma once

#include <SDL.h>

#include "media/image.h"
#include "platform/physics/physics.h"
