// A level written as rooms, walls with their doors and rows of furniture, made into the level file that the
// game reads. Everything else a level holds is written as the level file has it.
#pragma once

#include <string>

#include "core/job.h"

namespace content {

// The level file, as JSON, for the lines of a level source.
std::string compileLevel(const Lines& lines);

// NAME.level gives NAME.json beside it.
void makeLevel(Job& job);

}  // namespace content
