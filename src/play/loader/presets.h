// What the loader writes into a level before it builds it: behaviour that follows from a picture's name,
// and entries that stand for several.
#pragma once

#include "world/record.h"

namespace mirefall::caricaSchema {

bool isTree(const Record& entry);

/// Makes pictures fade, wrecks shed glass, and cars, kennels and phone boxes something to crawl through.
void applyImagePresets(const Record& schema, const Record& entry);
/// Lays a corpse and its blood in front of a zombie.
void addCorpse(const Record& schema, const Record& zombie);
/// Adds the leaves of the trees, and turns heaps of paper and rows of barriers into single objects.
void scatterLitter(const Record& schema);
/// Ties each weapon and zombie with `perContiene` to the first free object of that key.
void resolveContents(const Record& schema);

}  // namespace mirefall::caricaSchema
