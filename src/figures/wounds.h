// How a figure shows and sounds that it was hurt.
#pragma once

#include <string_view>

#include "world/figure.h"

namespace mirefall::personaggi {

/// Plays the figure's blood effect, and leaves stains on the floor under it a moment later.
void bleed(Figure& figure);
/// Shows over the hero that a star is lost, once for each figure that is bitten.
void perdiStella(Figure& who);
/// Pulses from `rest` to red and back.
void flashRed(Shape& layer, Color rest);
/// Knocks the top of a picture `lean` units sideways and lets it spring back.
void squash(Shape& layer, double lean);

/// Plays the first silent one of the effects `suonoBase`1 to `suonoBase``limite`, counting from `partenza`
/// and wrapping round.
void playFirstFree(std::string_view suonoBase, double vol = 0.5, int limite = 3, int partenza = 1);
inline void suonoZombieColpito(double vol = 0.5) {
    playFirstFree("zombieColpito", vol);
}

}  // namespace mirefall::personaggi
