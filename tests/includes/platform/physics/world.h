// Wraps the physics library, as it may.
#pragma once

#include <box2d/box2d.h>
