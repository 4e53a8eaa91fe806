/*
 * Looks up how a speaker is shown. A fixed table pairs each key with a label id and a colour, and
 * getLabel and getColor both read it through the same search. The key "Player" never reaches the
 * table: its name and colour come from the saved game, so they follow the hero's nick and shirt.
 * An unknown key yields no label but still a usable grey.
 */
#include "figures/talkers.h"

#include "base/save/gameProgress.h"
#include "world/level.h"

namespace mirefall::personaggi {
namespace {

struct Talker {
    std::string_view key;
    int labelId;
    Color color;
};

constexpr Talker kCaratteristiche[] = {
    {"Tutorial", 101, {1, 1, 1}},
    {"Larsen", 500, {0.25, 0.62, 0.61}},
    {"Damon", 501, {0.31, 0.82, 0.35}},
    {"Zevoz", 502, {0.85, 0.62, 0.2}},
    {"Ashok", 503, {0.85, 0.38, 0.1}},
    {"Nadia", 504, {0.875, 0.42, 0.4}},
    {"Raroruza", 505, {0.65, 0.32, 0.54}},
    {"Superstite", 507, {0.41, 0.42, 0.53}},
    {"SuperstiteDonna", 508, {0.53, 0.42, 0.41}},
    {"Portantino", 509, {0.85, 0.22, 0.14}},
    {"Giornalista", 510, {0.05, 0.822, 0.14}},
    {"Parroco", 511, {0.5, 0.8622, 0.3514}},
    {"Sacerdote", 512, {0.85, 0.8622, 0.3514}},
    {"Adepto", 513, {0.95, 0.3622, 0.63514}},
    {"Bandito", 514, {0.55, 0.32, 0.24}},
    {"Harperin", 515, {0.985, 0.622, 0.514}},
    {"Vandel", 516, {0.5, 0.8622, 0.3514}},
    {"Tarnic", 517, {0.85, 0.8622, 0.3514}},
    {"Maulke", 518, {1, 0.8622, 0.8514}},
    {"Bambino", 519, {0.85, 0.622, 0.14}},
    {"Chriss", 520, {0.29, 0.622, 0.3514}},
    {"Claire", 521, {0.99, 0.622, 0.514}},
    {"Jill", 522, {0.529, 0.62622, 0.7514}},
    {"Tizi", 523, {0.99, 0.822, 0.514}},
    {"Scienziato", 524, {0.99, 0.622, 0.3514}},
    {"Egli", 525, {0.951, 0.923, 0.942}},
};

constexpr std::string_view kPlayer = "Player";
constexpr double kShirtBoost = 1.75;

const Talker* findTalker(std::string_view id) {
    // Needs a level to ask; without one the key keeps its own row.
    if (id == "Superstite" && currentLevel() && level().isSuperstiteDonna) id = "SuperstiteDonna";
    for (const Talker& talker : kCaratteristiche)
        if (talker.key == id) return &talker;
    return nullptr;
}

Color playerColor() {
    Color shirt = util::colori::of("busto", gameProgress::personaggio().busto_c);
    // Black would stay black however often it is multiplied, so it is lifted first: 0.3 * 1.75
    // gives 0.525 in each channel.
    if (shirt == kBlack) shirt = Color::grey(0.3);
    // Nothing is clamped here: a channel of 0.8 comes out as 1.4.
    return {shirt.r * kShirtBoost, shirt.g * kShirtBoost, shirt.b * kShirtBoost};
}

}  // namespace

std::optional<Wording> getLabel(std::string_view id) {
    if (id == kPlayer) return Wording(gameProgress::progress().nick);
    if (const Talker* talker = findTalker(id)) return Wording(talker->labelId);
    return std::nullopt;
}

Color getColor(std::string_view id) {
    if (id == kPlayer) return playerColor();
    const Talker* talker = findTalker(id);
    return talker ? talker->color : Color::grey(0.75);
}

}  // namespace mirefall::personaggi
