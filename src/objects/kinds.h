// The kinds of level object. Each draws the object and gives it its behaviour; the table is in ostacoli.cpp.
// The object is not in place yet while its kind runs: its entry's `position()` is where it will stand.
#pragma once

#include <vector>

#include "objects/ostacolo.h"

namespace mirefall::kinds {

/// Furniture, from one picture or from a sheet.
void arredo(Ostacolo& object);
/// Boards nailed across a passage.
void assi(Ostacolo& object);
/// A particle effect.
void effetto(Ostacolo& object);
/// A figure that only scripts move.
void npc(Ostacolo& object);
/// A clothesline.
void panni(Ostacolo& object);
/// A door, or the leaf of a low cupboard.
void porta(Ostacolo& object);
/// A sliding glass door that scripts open.
void portaVetro(Ostacolo& object);
/// A window pane or a vase.
void vetrata(Ostacolo& object);
/// A tripwire.
void laser(Ostacolo& object);
/// A layered tree.
void albero(Ostacolo& object);
/// The horde that sweeps the level from right to left.
void orda(Ostacolo& object);
/// A spot onto which supplies and zombies fall at a steady beat.
void dispenser(Ostacolo& object);
/// A source of light on the floor that shines a beam straight up, which pushable blocks turn aside.
void luceMaya(Ostacolo& source);

// On the ground.

/// A tiled area, which may scroll, stand up or form a trough.
void ripetizione(Ostacolo& object);
/// A carpet runner.
void tappeto(Ostacolo& object);
/// A trench or a hedge, laid out on a grid.
void trincea(Ostacolo& object);
/// A decal.
void piatto(Ostacolo& object);
/// A dark hole.
void buca(Ostacolo& object);
/// A sheet of paper.
void foglio(Ostacolo& object);
/// Burning floor.
void fuoco(Ostacolo& object);
/// A pond, shallows, a river, a waterfall or a splash curtain.
void acqua(Ostacolo& object);
/// A swimming pool.
void piscina(Ostacolo& object);
/// A puddle.
void pozza(Ostacolo& object);
/// Broken glass.
void vetri(Ostacolo& object);
/// A lawn or a corn field.
void prato(Ostacolo& field);
/// A cable lying on the floor.
void cavi(Ostacolo& cable);
/// The points of the smooth curve that a cable follows through `points`: `smoothness` spans between each two.
std::vector<Vec2> curvaCavo(const std::vector<Vec2>& points, int smoothness);

/// Words standing in the level, with a sign board behind them when the entry gives `img`.
void testo(Ostacolo& sign);
/// A cobweb that catches the hero.
void ragnatela(Ostacolo& web);

// Puzzles solved in steps.

/// Counts the steps and runs `onEnd` at the `goal`.
void piattaformaHandler(Ostacolo& counter);
/// A goblet that a burning brand lights.
void calice(Ostacolo& goblet);
/// A plate that a statue pushed onto it weighs down.
void piattaforma(Ostacolo& plate);

// Shared by kinds.

/// The scripted moves of an extra or a companion that the level moves: `walkR`, `runL`, `girati`, `walkUT`
/// and the rest.
void addWalks(Entity& figure);

}  // namespace mirefall::kinds
