// A figure's look: one style for each part (0 for none), and a colour index, from 1, into `util::colori`.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/save/extra.h"

namespace mirefall {

struct Look {
    int counter = 0;             ///< Saves in the editor; it names the stored portrait.
    int skin = 0;                ///< Above 0, a whole-body skin in place of the parts.
    int pelle = 1, pelle_c = 2;  ///< Body type 2 is female.
    int lineamenti = 1;
    int occhi = 1, occhi_c = 1;
    int occhiali = 0, occhiali_c = 1;
    int trucco = 0, trucco_c = 1;
    int capelli = 1, capelli_c = 1;
    int barba = 0, barba_c = 1;
    int cappello = 0, cappello_c = 1;
    int busto = 2, busto_c = 12;
    int gambe = 1, gambe_c = 2;
    Extra extra;

    /// A member by its name, such as "capelli" or "capelli_c"; null when there is none.
    int* field(std::string_view name);
    /// Its value, or 0.
    int get(std::string_view name) const;
    bool operator==(const Look&) const = default;

    std::string toJson() const;
    /// Decodes over the defaults; nothing when the text is not a JSON object. Keys of the wrong kind are
    /// logged, or gathered in `wrongKeys` when it is given.
    static std::optional<Look> fromJson(std::string_view text, std::vector<std::string>* wrongKeys = nullptr);
    /// A look that another player sent. Its values name pictures, so each must be a whole number, which is
    /// brought into its part's range; any other value leaves that member `kUnreadable`, and the part is
    /// drawn as a stand-in. Such keys go to `wrongKeys` when it is given, and are not logged.
    static std::optional<Look> fromOthers(std::string_view text,
                                          std::vector<std::string>* wrongKeys = nullptr);

    static constexpr int kUnreadable = std::numeric_limits<int>::min();
};

struct StyleRange {
    std::string_view part;
    int lowest, highest;
};
inline constexpr std::array<StyleRange, 9> lookAmmessi{{
    {"lineamenti", 1, 8},
    {"pelle", 1, 3},
    {"occhiali", 0, 5},
    {"trucco", 0, 3},
    {"capelli", 0, 24},
    {"barba", 0, 8},
    {"cappello", 0, 14},
    {"busto", 0, 16},
    {"gambe", 0, 6},
}};

}  // namespace mirefall
