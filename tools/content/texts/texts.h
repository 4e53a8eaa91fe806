// Merges the small text files of one language into the language file the game reads.
#pragma once

#include "core/job.h"

namespace content {

void makeTexts(Job& job);

}  // namespace content
