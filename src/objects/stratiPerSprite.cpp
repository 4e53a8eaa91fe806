/*
 * Holds a constant table of sprite names, with the number of slices of each and how it behaves as
 * a container, and looks rows up by name. A caller passes a sprite name and gets a pointer to its
 * row, or null when the table has none. Nothing changes the rows, so lookups share no mutable
 * state and can come in any order.
 */
#include "objects/stratiPerSprite.h"

#include <algorithm>

namespace mirefall::ostacoli {
namespace {

// Designated initializers must follow the field order of SlicedSprite, so cantFit goes before
// suonoApri and esplosivo after it. A field that a row leaves out keeps the struct's default:
// frigo gets yContenuto 0 and cantFit false. As positive values move the contents down, the -40 of
// sarcofago lifts them by 40, while the 15 of lab2 lowers them.
constexpr SlicedSprite kSlicedSprites[] = {
    {.name = "acquario", .slices = 2, .yContenuto = -25, .cantFit = true},
    {.name = "armatura", .slices = 1, .yContenuto = -25, .cantFit = true},
    {.name = "espositore", .slices = 2, .yContenuto = -25, .mostraContenuto = true, .cantFit = true},
    {.name = "espositore2", .slices = 2, .yContenuto = -25, .mostraContenuto = true, .cantFit = true},
    {.name = "sarcofago", .slices = 1, .yContenuto = -40, .mostraContenuto = true, .cantFit = true},
    {.name = "macchinetta", .slices = 1, .yContenuto = -25, .cantFit = true},
    {.name = "frigoBar", .slices = 1, .yContenuto = -25, .cantFit = true},
    {.name = "reggiBombola", .slices = 1, .yContenuto = -25, .cantFit = true},
    {.name = "bombolone", .slices = 1, .yContenuto = -25, .cantFit = true, .esplosivo = true},
    {.name = "lab2", .slices = 2, .yContenuto = 15, .mostraContenuto = true},
    {.name = "quadroElettrico", .slices = 1, .yContenuto = -25, .cantFit = true},
    {.name = "camera", .slices = 1, .yContenuto = -25, .cantFit = true},
    {.name = "lab", .slices = 2, .mostraContenuto = true, .cantFit = true},
    {.name = "frigo", .slices = 3, .suonoApri = "portiera"},
    {.name = "wc", .slices = 3},
    {.name = "furgone", .slices = 2, .suonoApri = "portiera"},
    {.name = "ambulanza", .slices = 2, .yContenuto = -10, .suonoApri = "portiera"},
    {.name = "furgoneLato", .slices = 2, .yContenuto = -20, .suonoApri = "portiera"},
    {.name = "furgoneLato2", .slices = 2, .yContenuto = -20, .suonoApri = "portiera"},
    {.name = "furgoneLato3", .slices = 2, .yContenuto = -20, .suonoApri = "portiera"},
    {.name = "furgoneLatoPolizia", .slices = 2, .yContenuto = -20, .suonoApri = "portiera"},
    {.name = "vasca", .slices = 3, .mostraContenuto = true, .suonoApri = "tendaDoccia"},
    {.name = "vascaB", .slices = 4, .mostraContenuto = true, .suonoApri = "tendaDoccia"},
    {.name = "paravento", .slices = 2, .mostraContenuto = true, .suonoApri = "tendaDoccia"},
    {.name = "paraventoB", .slices = 3, .mostraContenuto = true, .suonoApri = "tendaDoccia"},
    {.name = "cassone", .slices = 2, .yContenuto = -40, .suonoApri = "armadietto"},
    {.name = "cassone2", .slices = 1, .yContenuto = -1, .suonoApri = "strisciare"},
    {.name = "armadioHorror", .slices = 2, .halfWidth = 27},
    {.name = "armadioHorrorB", .slices = 2, .halfWidth = 27},
    {.name = "armadioOspedale", .slices = 2, .halfWidth = 27},
    {.name = "armadietto", .slices = 2, .cantFit = true, .suonoApri = "armadietto"},
    {.name = "comodino", .slices = 2, .yContenuto = -10, .cantFit = true, .suonoApri = "cassetto"},
    {.name = "forno", .slices = 2, .cantFit = true},
    {.name = "cassetto", .slices = 2, .yContenuto = -10, .cantFit = true, .suonoApri = "cassetto"},
    {.name = "cassetto2", .slices = 1, .yContenuto = -10, .cantFit = true, .suonoApri = "cassetto"},
    {.name = "statuaDemone", .slices = 1, .yContenuto = -28, .mostraContenuto = true, .cantFit = true},
    {.name = "fonte", .slices = 1, .yContenuto = -20, .cantFit = true},
};

}  // namespace

const SlicedSprite* stratiPerSprite(std::string_view sprite) {
    // Compares whole names from the top row down, so "lab" does not match "lab2"; of two rows with
    // one name, only the upper would be found.
    const SlicedSprite* row = std::ranges::find(kSlicedSprites, sprite, &SlicedSprite::name);
    // The rows have static storage, so a caller may keep the pointer.
    return row == std::end(kSlicedSprites) ? nullptr : row;
}

}  // namespace mirefall::ostacoli
