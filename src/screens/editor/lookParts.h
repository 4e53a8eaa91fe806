// The parts of the look that the editor offers, in its three groups.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/types.h"

namespace mirefall::editorPersonaggio {

struct Part {
    std::string_view name;  ///< Of its button, its panel and its colour: `name` + "_c".
    int text;
    std::string_view style;  ///< The part whose style the arrows step; the eyes step the face features.
};

struct PartGroup {
    std::string_view name;
    int text;
    Color colour;
    bool zooms;  ///< The scene closes in on the hero's head while it is open.
    std::array<Part, 3> parts;
};

inline constexpr std::array<PartGroup, 3> kGroups{{
    {"testa",
     20,
     {0.9, 0.9, 0.6},
     true,
     {{{"capelli", 23, "capelli"}, {"barba", 25, "barba"}, {"cappello", 24, "cappello"}}}},
    {"viso",
     21,
     {0.6, 0.9, 0.9},
     true,
     {{{"occhi", 26, "lineamenti"}, {"trucco", 28, "trucco"}, {"occhiali", 27, "occhiali"}}}},
    {"corpo",
     22,
     {0.9, 0.6, 0.9},
     false,
     {{{"pelle", 29, "pelle"}, {"busto", 30, "busto"}, {"gambe", 31, "gambe"}}}},
}};

}  // namespace mirefall::editorPersonaggio
