// The numbers and tables that fix the game's shape and that several screens share.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/core/types.h"

namespace mirefall::util {

inline constexpr int scnTot = 5;  ///< Chapters.
inline constexpr int kLevelsPerChapter = 20;
inline constexpr int maxFuel = 3;                   ///< Battery slots of a new game.
inline constexpr int tempoRicaricaBatteria = 1200;  ///< Seconds for one charge to come back.
inline constexpr int rari = 36;                     ///< Rare collectibles, keyed "R1" and up.

/// The point of the story from which a phone contact is active.
struct ChatStart {
    std::string_view chiave;
    int scn, lvl;
};
inline constexpr std::array<ChatStart, 7> chatDinamicaAttivaDa{{
    {"Zevoz", 2, 0},
    {"Raroruza", 2, 0},
    {"Larsen", 3, 10},
    {"Nadia", 4, 0},
    {"Ashok", 4, 17},
    {"Damon", 5, 16},
    {"RES_PACK", 5, 16},
}};

/// The events the server may announce, by key, and the text id that names each one and its level file.
struct EventKind {
    std::string_view descrizione;
    int testo;
};
inline constexpr std::array<EventKind, 6> desEventi{{
    {"SValentino", 620},
    {"Pasqua", 621},
    {"TamblorFest", 622},
    {"Ferragosto", 623},
    {"Halloween", 624},
    {"Natale", 625},
}};
/// The text id of the event with that key; 0 for a key that is none of them.
constexpr int eventoId(std::string_view descrizione) {
    for (const EventKind& kind : desEventi)
        if (kind.descrizione == descrizione) return kind.testo;
    return 0;
}

/// The openable objects that may hold the base-camp mission's item.
inline constexpr std::array<std::string_view, 16> contenitoriPapabili{
    "armadioHorrorB",  "armadioHorror", "vasca",        "vascaB",       "cassone",
    "cassone2",        "frigo",         "paravento",    "paraventoB",   "furgone",
    "armadioOspedale", "furgoneLato",   "furgoneLato2", "furgoneLato3", "furgoneLatoPolizia",
    "ambulanza"};

/// The levels of a chapter that may host the base camp's daily mission; none for an unknown chapter.
std::span<const int> livelliPossibiliCampoBase(int scn);

/// The torso styles drawn with short and with long sleeves.
inline constexpr std::array manicheCorte{1, 10, 13, 14};
inline constexpr std::array manicheLunghe{2, 11, 12};

/// The hero's palettes: skin, eyes, and everything else. These are the colours as first painted; what the
/// game draws with is the run's copy below, which the character editor mutes.
namespace colori {
inline constexpr std::array<Color, 5> corpo{
    {{0.95, 0.8, 0.7}, {0.9, 0.7, 0.6}, {0.8, 0.6, 0.6}, {0.6, 0.4, 0.4}, {0.4, 0.27, 0.27}}};
inline constexpr std::array<Color, 5> occhi{
    {{0, 0.6, 0.4}, {0, 0.4, 0.8}, {0.6, 0.4, 0}, {0.3, 0.2, 0}, {0, 0, 0}}};
inline constexpr std::array<Color, 15> resto{{{0.6, 0, 0},
                                              {0.9, 0.4, 0},
                                              {0.8, 0.8, 0},
                                              {0.4, 0.8, 0},
                                              {0, 0.6, 0},
                                              {0, 0.6, 0.4},
                                              {0, 0.4, 0.8},
                                              {0.99, 0.5, 0.5},
                                              {0.6, 0.2, 0.8},
                                              {0.3, 0, 0.6},
                                              {0.6, 0.4, 0},
                                              {0.3, 0.2, 0},
                                              {0.9, 0.9, 0.9},
                                              {0.5, 0.5, 0.5},
                                              {0.2, 0.2, 0.2}}};

/// The palette of a part of the look, such as "pelle" or "capelli", as this run draws it.
std::span<const Color> paletteOf(std::string_view part);
/// A part's colour by its saved index, from 1; the nearest one for an index outside the palette.
Color of(std::string_view part, int index);
/// Moves the eye and general palettes three quarters of the way to grey, once a run. Skin keeps its tones.
void smorza();
}  // namespace colori

/// The key names of keyboard navigation and of the movement stick.
namespace dftKeyboard {
inline constexpr std::string_view ee = "e", ff = "f", hh = "h", oo = "o", ii = "i", zz = "z";
inline constexpr std::string_view ww = "w", ss = "s", aa = "a", dd = "d", leftShift = "leftShift";
inline constexpr std::string_view up = "up", down = "down", left = "left", right = "right";
}  // namespace dftKeyboard

}  // namespace mirefall::util
