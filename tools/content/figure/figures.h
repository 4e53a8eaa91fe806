// The maker of .fig sources: each `figure` in one becomes a sprite sheet. See content/figures.md.
#pragma once

#include "core/job.h"

namespace content {

void makeFigures(Job& job);

}  // namespace content
