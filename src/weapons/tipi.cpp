/*
 * Holds the fixed figures of the weapon kinds and finds a kind's row by its name. When a level
 * entry asks for a weapon, creaArma looks up the row and hands it to the Weapon constructor, which
 * sizes the box and the footprint from it, copies its flags and starts vita at forza. The row's
 * costruttore, if it has one, then adds the kind's own hooks and flags. The weapon keeps a
 * reference to its row and goes on reading it, for instance for the height at which it is carried.
 * The table is constant, so the lookups need no setting up and may come in any order.
 */
#include "weapons/tipi.h"

#include <algorithm>

#include "weapons/kinds/kinds.h"

namespace mirefall::armi {
namespace {

// clang-format off
constexpr WeaponKind kKinds[] = {
    // Soft things.
    {.name = "cuscino", .forza = 0, .w = 26, .h = 24, .halfHeight = 4, .suono = "cuscino",
     .suonoCaduto = "droppato", .costruttore = creaCuscino, .yInMano = 12, .isArmaPiatta = true, .varianteDft = 1},
    {.name = "scatolone", .forza = 0, .w = 38, .h = 28, .halfHeight = 6, .suono = "cuscino",
     .costruttore = creaScatolone},
    {.name = "cesta", .forza = 1, .w = 38, .h = 28, .halfHeight = 6, .suono = "cuscino",
     .suonoCaduto = "droppato"},
    {.name = "libro", .forza = 1, .w = 24, .h = 16, .halfHeight = 4, .suono = "fogli",
     .suonoCaduto = "droppato", .costruttore = creaLibro},

    // Appliances, switched on where they lie.
    {.name = "tostapane", .forza = 1, .w = 26, .h = 28, .halfHeight = 6, .suono = "elettrodomestico",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaTostapane, .infiammatore = true},
    {.name = "tv", .forza = 3, .w = 32, .h = 28, .halfHeight = 6, .suono = "tv",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaTv, .infiammatore = true, .ySchermo = 5},
    {.name = "tv2", .forza = 3, .w = 48, .h = 36, .halfHeight = 2, .suono = "tv",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaTv, .infiammatore = true, .ySchermo = 1},
    {.name = "pc", .forza = 3, .w = 32, .h = 28, .halfHeight = 6, .suono = "tv",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaPc, .infiammatore = true},
    {.name = "pc2", .forza = 3, .w = 32, .h = 28, .halfHeight = 6, .suono = "tv",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaElettrodomestico, .yInMano = 16, .infiammatore = true},
    {.name = "microonde", .forza = 3, .w = 34, .h = 20, .halfHeight = 6, .suono = "tv",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaElettrodomestico, .infiammatore = true},
    {.name = "lampada", .forza = 1, .w = 8, .h = 28, .halfHeight = 6, .suono = "crashVetro",
     .suonoCaduto = "oggettoCade", .costruttore = creaLampada, .infiammatore = true},
    {.name = "radio", .forza = 1, .w = 24, .h = 28, .halfHeight = 6, .suono = "elettrodomestico",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaRadio, .infiammatore = true},
    {.name = "mixer", .forza = 1, .w = 30, .h = 26, .halfHeight = 5, .suono = "elettrodomestico",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaElettrodomestico, .infiammatore = true},
    {.name = "frullatore", .forza = 2, .w = 18, .h = 28, .halfHeight = 5, .suono = "elettrodomestico",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaElettrodomestico, .infiammatore = true},

    // Lights and flames.
    {.name = "lampadaOspedale", .forza = 2, .w = 36, .h = 120, .halfHeight = 6, .suono = "crashVetro",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaLampadaOspedale, .yInMano = 4, .infiammatore = true},
    {.name = "candelabro", .forza = 2, .w = 22, .h = 30, .halfHeight = 5, .suono = "padellata",
     .suonoCaduto = "oggettoCade", .costruttore = creaCandelabro},
    {.name = "tizzone", .forza = 1, .w = 36, .h = 12, .halfHeight = 4, .suono = "fuocoPiccolo",
     .suonoCaduto = "oggettoCade", .costruttore = creaFuoco, .infiammatore = true},

    // The kitchen.
    {.name = "piatto", .forza = 1, .w = 26, .h = 24, .halfHeight = 4, .suono = "crashVetro",
     .costruttore = creaPiatto, .isArmaPiatta = true},
    {.name = "posate", .forza = 1, .w = 22, .h = 12, .halfHeight = 4, .suono = "coltello",
     .costruttore = creaPosate},
    {.name = "bicchiere", .forza = 1, .w = 12, .h = 16, .halfHeight = 4, .suono = "crashVetro",
     .costruttore = creaBottiglia},
    {.name = "bottiglia", .forza = 1, .w = 12, .h = 28, .halfHeight = 4, .suono = "crashVetro",
     .costruttore = creaBottiglia},
    {.name = "barattolo", .forza = 1, .w = 16, .h = 20, .halfHeight = 4, .suono = "crashVetro",
     .costruttore = creaBottiglia},
    {.name = "caffettiera", .forza = 1, .w = 22, .h = 24, .halfHeight = 4, .suono = "padellata",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra},
    {.name = "pentola", .forza = 2, .w = 32, .h = 22, .halfHeight = 6, .suono = "padellata"},
    {.name = "padella", .forza = 2, .w = 38, .h = 14, .halfHeight = 4, .suono = "padellata",
     .costruttore = piattoAfterRotto},
    {.name = "padella2", .forza = 2, .w = 42, .h = 16, .halfHeight = 4, .suono = "padellata",
     .costruttore = piattoAfterRotto},
    {.name = "mattarello", .forza = 1, .w = 38, .h = 10, .halfHeight = 4, .suono = "sedia",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra},

    // Toys and ornaments.
    {.name = "cassetta", .forza = 1, .w = 22, .h = 14, .halfHeight = 4, .suono = "oggettoCade",
     .suonoCaduto = "droppato", .costruttore = piattoAfterRotto},
    {.name = "carillon", .forza = 1, .w = 22, .h = 26, .halfHeight = 4, .suono = "crashVetro",
     .costruttore = creaCarillon},
    {.name = "giocattolo1", .forza = 1, .w = 22, .h = 26, .halfHeight = 4, .suono = "cuscino",
     .suonoCaduto = "droppato", .costruttore = noOmbra},
    {.name = "giocattolo2", .forza = 1, .w = 20, .h = 26, .halfHeight = 4, .suono = "elettrodomestico",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra},
    {.name = "giocattolo3", .forza = 1, .w = 28, .h = 18, .halfHeight = 4, .suono = "sedia",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra},
    {.name = "giocattolo4", .forza = 1, .w = 22, .h = 18, .halfHeight = 4, .suono = "papera",
     .costruttore = noOmbra},
    {.name = "vaso", .forza = 2, .w = 20, .h = 32, .halfHeight = 5, .suono = "crashVetro",
     .costruttore = creaBottiglia},
    {.name = "vaso3", .forza = 2, .w = 22, .h = 30, .halfHeight = 5, .suono = "crashVetro",
     .costruttore = creaBottiglia},
    {.name = "vaso4", .forza = 2, .w = 20, .h = 30, .halfHeight = 5, .suono = "crashVetro",
     .costruttore = creaBottiglia},
    {.name = "vaso5", .forza = 3, .w = 26, .h = 34, .halfHeight = 6, .suono = "crashVetro",
     .costruttore = creaBottiglia},
    {.name = "chitarra", .forza = 2, .w = 54, .h = 22, .halfHeight = 4, .suono = "sedia",
     .suonoCaduto = "oggettoCade", .costruttore = creaChitarra, .isLunga = true, .isLungaBack = true},

    // Chairs.
    {.name = "sedia", .forza = 2, .w = 24, .h = 42, .halfHeight = 6, .suono = "sedia",
     .suonoCaduto = "oggettoPesanteCade"},
    {.name = "sedia2", .forza = 2, .w = 26, .h = 42, .halfHeight = 6, .suono = "sedia",
     .suonoCaduto = "oggettoPesanteCade"},
    {.name = "sedia3", .forza = 2, .w = 24, .h = 28, .halfHeight = 6, .suono = "sedia",
     .suonoCaduto = "oggettoPesanteCade"},
    {.name = "sedia4", .forza = 2, .w = 26, .h = 38, .halfHeight = 6, .suono = "sedia",
     .suonoCaduto = "oggettoCade"},

    // What sticks in a zombie.
    {.name = "forca", .forza = 1, .w = 60, .h = 14, .halfHeight = 4, .suono = "forbici",
     .suonoCaduto = "oggettoCade", .costruttore = creaForca, .isLunga = true, .isLungaBack = true},
    {.name = "forbici", .forza = 1, .w = 26, .h = 14, .halfHeight = 4, .suono = "forbici",
     .suonoCaduto = "droppato", .costruttore = creaForca},
    {.name = "freccetta", .forza = 1, .w = 26, .h = 10, .halfHeight = 4, .suono = "forbici",
     .suonoCaduto = "droppato", .costruttore = creaForca},

    // Tools and clubs.
    {.name = "ascia", .forza = 3, .w = 42, .h = 18, .halfHeight = 4, .suono = "coltello",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = noOmbra},
    {.name = "martello", .forza = 2, .w = 30, .h = 16, .halfHeight = 4, .suono = "padellata",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = noOmbra},
    {.name = "cric", .forza = 2, .w = 32, .h = 20, .halfHeight = 5, .suono = "padellata",
     .suonoCaduto = "oggettoPesanteCade"},
    {.name = "scopa", .forza = 1, .w = 60, .h = 16, .halfHeight = 4, .suono = "sedia",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra, .isLunga = true, .isLungaBack = true},
    {.name = "pala", .forza = 3, .w = 60, .h = 14, .halfHeight = 4, .suono = "padellata",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = noOmbra, .isLunga = true, .isLungaBack = true},
    {.name = "flebo", .forza = 2, .w = 22, .h = 56, .halfHeight = 5, .suono = "padellata",
     .suonoCaduto = "oggettoPesanteCade"},
    {.name = "mazzaGolf", .forza = 2, .w = 52, .h = 12, .halfHeight = 4, .suono = "padellata",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra, .isLunga = true, .isLungaBack = true},
    {.name = "mazza", .forza = 3, .w = 48, .h = 10, .halfHeight = 4, .suono = "sedia",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra, .isLunga = true, .isLungaBack = true},
    {.name = "mazza2", .forza = 3, .w = 48, .h = 10, .halfHeight = 4, .suono = "padellata",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra, .isLunga = true, .isLungaBack = true},
    {.name = "mazzaChiodata", .forza = 4, .w = 48, .h = 16, .halfHeight = 4, .suono = "sedia",
     .suonoCaduto = "oggettoCade", .costruttore = noOmbra, .isLunga = true, .isLungaBack = true},
    {.name = "tubone", .forza = 3, .w = 52, .h = 14, .halfHeight = 4, .suono = "padellata",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = noOmbra, .isLunga = true, .isLungaBack = true},

    // The laboratory's parcels.
    {.name = "paccoLab", .forza = 1, .w = 28, .h = 24, .halfHeight = 6, .suono = "cuscino",
     .suonoCaduto = "droppato", .costruttore = creaScatolone},
    {.name = "paccoLab2", .forza = 2, .w = 30, .h = 24, .halfHeight = 6, .suono = "crashVetro",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = noOmbra},
    {.name = "paccoLab3", .forza = 3, .w = 22, .h = 30, .halfHeight = 6, .suono = "padellata",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = noOmbra},

    // What strikes while it is carried, and the extinguisher.
    {.name = "catana", .forza = 3, .w = 56, .h = 10, .halfHeight = 4, .suono = "lancia2",
     .suonoCaduto = "oggettoCade", .costruttore = creaKatana, .durata = 12},
    {.name = "machete", .forza = 2, .w = 42, .h = 12, .halfHeight = 4, .suono = "lancia2",
     .suonoCaduto = "oggettoCade", .costruttore = creaKatana, .durata = 8},
    {.name = "motosega", .forza = 4, .w = 54, .h = 22, .halfHeight = 5, .suono = "motosega",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaMotosega, .durata = 20},
    {.name = "estintore", .forza = 2, .w = 18, .h = 32, .halfHeight = 5, .suono = "estintore",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaEstintore},

    // What goes off after it lands, and what works where it is put.
    {.name = "polenta", .forza = 1, .w = 12, .h = 34, .halfHeight = 4, .suono = "crashVetro",
     .costruttore = creaPolenta, .infiammatore = true},
    {.name = "petardo", .forza = 1, .w = 12, .h = 22, .halfHeight = 4, .suono = "oggettoCade",
     .suonoCaduto = "droppato", .costruttore = creaPetardo},
    {.name = "piccioneBomba", .forza = 1, .w = 30, .h = 26, .halfHeight = 5, .suono = "piccione",
     .suonoCaduto = "droppato", .costruttore = creaPiccione},
    {.name = "trappola", .forza = 1, .w = 34, .h = 14, .halfHeight = 4, .suono = "oggettoCade",
     .costruttore = creaTrappola},
    {.name = "campanella", .forza = 1, .w = 16, .h = 20, .halfHeight = 4, .suono = "padellata",
     .suonoCaduto = "oggettoCade", .costruttore = creaCampanella},
    {.name = "torretta", .forza = 2, .w = 28, .h = 30, .halfHeight = 6, .suono = "elettrodomestico",
     .suonoCaduto = "oggettoPesanteCade", .costruttore = creaTorretta},
};
// clang-format on

}  // namespace

// Gives the whole table, in the order of its rows, for callers that want to go through the kinds.
// Its length follows the array, so a new row shows up here with no other change. A row must name
// its fields in the order in which WeaponKind declares them, or it does not compile, and a field
// left out takes the default from the header: cesta names no costruttore and so gets null, which
// the Weapon constructor skips, and it is carried at the default yInMano of 8. The name is also
// the stem of the picture file, so tv2 needs tv2.png.
std::span<const WeaponKind> tipi() {
    // The array turns into a span by itself: a pointer to the first row and a count, with nothing
    // copied. That holds good for the whole run because the array has static storage, and so have
    // the literals behind its string views. Moving the rows into a local or a container that can
    // grow would leave this span dangling, and with it the defTipo reference in the weapons
    // already made. The array sits in an unnamed namespace, so code elsewhere gets at the rows
    // only through this function and findKind.
    return kKinds;
}

// The match is on the whole name and minds upper and lower case. A name with no row gives null:
// there is a vaso and a vaso3 but no vaso2, so asking for vaso2 makes creaArma print its warning
// and skip the entry. Callers must test the result before they use it, as Weapon takes the row by
// reference. The row belongs to the table, so the pointer may be kept for good but must not be
// deleted. The view passed in is read only during the call, so it may point into a string that is
// soon gone.
const WeaponKind* findKind(std::string_view name) {
    // The projection compares just the name of a row with the one wanted, so no WeaponKind has to
    // be built for the search. It goes from the top and stops at the first match: for "tv" it
    // passes cuscino, scatolone, cesta, libro and tostapane and stops at the sixth row. The names
    // are all different now; a second row with a name already in use would compile but could not
    // be found here. A plain scan is enough because a weapon is looked up once, when it is made,
    // and then keeps its row.
    const auto found = std::ranges::find(kKinds, name, &WeaponKind::name);
    // A failed search ends one past the last row, where there is nothing to read, so that position
    // is turned into null before it gets out. The empty name ends up there too, and creaArma
    // passes just that when an entry has no tipo. The found position can be returned as it is only
    // because the iterator of a built-in array is a plain pointer; with a container whose
    // iterators are a class of their own, the address of the row would have to be taken instead.
    return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace mirefall::armi
