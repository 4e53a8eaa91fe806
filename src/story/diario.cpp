/*
 * Keeps the bestiary as row numbers of a fixed table, stored in the progress with the newest
 * first. sblocca turns a sheet's file name into such a number and saves it once, entries turns the
 * numbers back into rows, and isSbloccato searches those entries. All three depend on the same
 * lookup, so a kind whose sprite sheet is not found can be neither entered nor listed.
 */
#include "story/diario.h"

#include "base/assets/spriteCatalogue.h"
#include "base/base.h"

namespace mirefall::diario {
namespace {

// Saves hold a row's position, from 1: add rows at the end only.
constexpr Mostro kMostri[] = {
    {"zombie_1", "stay1", -1},
    {"zombie_2", "sclera", 1},
    {"zombie_3", "stay1", -1},
    {"zombie_4", "attack", -1},
    {"zombie_5", "attack", 1},
    {"zombie_6", "attack", -1},
    {"zombie_7", "sclera", -1},
    {"zombie_8", "attack", -1},
    {"zombie_9", "attack", 1},
    {"zombie_10", "walk", -1},
    {"zombie_11", "attack", 1},
    {"zombie_12", "walk", 1},
    {"zombie_13", "stay1", -1},
    {"zombie_38", "sclera", 1},
    {"zombie_39", "stay1", -1},
    {"zombie_14", "attack", 1},
    {"zombie_15", "turn", 1},
    {"zombie_16", "turn", -1},
    {"zombie_17", "stay1", -1},
    {"zombie_18", "stay1", -1},
    {"zombie_19", "attack", 1},
    {"zombie_40", "turn", -1},
    {"zombie_41", "sclera", 1},
    {"zombie_20", "attack", -1},
    {"zombie_21", "turn", 1},
    {"zombie_22", "turn", -1},
    {"zombie_23", "stay1", 1},
    {"zombie_24", "stay1", -1},
    {"zombie_25", "attack", 1},
    {"zombie_26", "turn", -1},
    {"zombie_27", "stay1", -1},
    {"zombie_28", "attack", 1},
    {"zombie_29", "sclera", -1},
    {"zombie_30", "turn", -1},
    {"zombie_31", "walk", 1},
    {"zombie_32", "sclera", 1},
    {"zombie_33", "attack", -1},
    {"zombie_34", "turn", -1},
    {"zombie_35", "sclera", 1},
    {"zombie_36", "walk", -1},
    {"zombie_37", "turn", -1},
    {"zombie_portantino", "attack", -1},
    {"zombie_dog", "attack", 1},
    {"zombie_gatto", "attack", -1},
    {"zombie_piccione", "attack", 1},
    {"zombie_ragno", "ruggisci", -1, 2.5, {0, -50}},
    {"zombie_ragnino", "atterra", 1},
    {"zombie_blatta", "attack", 1},
    {"zombie_polpo", "attack", 1},
    {"zombie_sdraiato_1", "attack", -1},
    {"zombie_sdraiato_2", "attack", 1},
    {"zombie_sdraiato_3", "attack", -1},
    {"zombie_falenona", "attack", 1, 2.5, {-20, 0}},
    {"vermeTesta", "attack", 1, 2.5, {0, -180}},
    {"zombie_zuduzi2", "attack", 1},
    {"chr_prete", "attack", -1, 2.5},
    {"chr_tarnic", "attack", 1, 2.5},
    {"chr_maulke2", "stay", 1, 3, {0, 20}},
    {"chr_bambinoMostro", "attack", 1, 2.5},
    {"zombie_42", "turn", -1},
    {"coccodrillo", "attack", 1, 2.5, {90, 0}, 0.5},
};
constexpr int kCount = std::size(kMostri);

/// Null when the id names no row, or a monster that cannot be shown.
const Mostro* mostro(int id) {
    // The range test comes first, so a saved 0 or a number past the table is not used as an index.
    return id >= 1 && id <= kCount && findSpriteData(kMostri[id - 1].fileName()) ? &kMostri[id - 1] : nullptr;
}

}  // namespace

// Includes kinds without a sheet, which entries leaves out.
std::vector<std::string_view> pages() {
    std::vector<std::string_view> names;
    for (const Mostro& kind : kMostri) names.push_back(kind.img);
    return names;
}

// "zombie_38.png" stands in the fourteenth row and gets id 14, whatever its name says. An unknown
// name leaves the search at the end of the table, so the id becomes kCount + 1 and mostro() gives
// null.
void sblocca(std::string_view fileName) {
    const int id = static_cast<int>(std::ranges::find(kMostri, fileName, &Mostro::fileName) - kMostri) + 1;
    std::vector<int>& met = gameProgress::progress().zs;
    if (!mostro(id) || util::isContained(met, id)) return;
    // Goes in at the front, since entries keeps this order and promises the newest first.
    met.insert(met.begin(), id);
    Settings& settings = gameProgress::settings();
    settings.zombieSbloccato = true;
    settings.nuoviZombieSbloccati[std::string(mostro(id)->img)] = 1;
    gameProgress::save(true);
}

bool isSbloccato(std::string_view img) {
    return std::ranges::any_of(entries(), [img](const Mostro* entry) { return entry->img == img; });
}

// The pointers lead into the constant table, so they stay valid when the progress changes.
std::vector<const Mostro*> entries() {
    std::vector<const Mostro*> met;
    for (const int id : gameProgress::progress().zs)
        if (const Mostro* entry = mostro(id)) met.push_back(entry);
    return met;
}

}  // namespace mirefall::diario
