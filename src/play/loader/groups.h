// Group entries: one entry with `insieme` that stands for a grid of clones of itself.
#pragma once

#include <vector>

#include "world/record.h"

namespace mirefall::caricaSchema {

/// In clone order: column by column, each from the top.
std::vector<Record> clonesOf(const Record& group);

/// Replaces each group of the level by its clones, at the end of its list, and applies the presets.
void expandGroups(const Record& schema);

}  // namespace mirefall::caricaSchema
