// The picture language (.pic): content/README.md is its reference.
#pragma once

#include "core/job.h"

namespace content {

void makePictures(Job& job);

}  // namespace content
