// Gets the physics library through a header of the platform.
#pragma once

#include "platform/physics/body.h"
