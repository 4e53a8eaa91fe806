/*
 * Turns exp into a level and the level into the first so many entries of a fixed list of look
 * categories. The limits for the look and the announcement of a new unlock are both worked out
 * from that list, so its order decides what is unlocked when.
 */
#include "story/expMng.h"

#include <algorithm>

#include "base/save/gameProgress.h"

namespace mirefall::expMng {
namespace {

// clang-format off
constexpr std::array<std::string_view, kTopLevel> kStili{
    "busto", "capelli", "gambe", "capelli", "busto", "gambe", "barba", "occhiali", "cappello",
    "capelli", "lineamenti", "cappello", "trucco", "trucco", "barba", "occhiali", "cappello", "lineamenti",
    "busto", "capelli", "gambe", "cappello", "barba", "cappello", "capelli", "gambe", "capelli",
    "occhiali", "cappello", "barba", "capelli", "capelli", "cappello", "capelli", "busto", "barba",
    "cappello", "busto", "cappello", "barba", "busto", "cappello", "lineamenti", "occhiali", "cappello",
    "busto", "capelli", "cappello", "barba", "lineamenti", "busto", "pelle", "lineamenti", "cappello"};
// clang-format on

}  // namespace

// 1250 exp gives level 2 and the entries "busto" and "capelli". The clamp gives an empty span for
// negative exp and stops at the last entry for very high exp.
std::span<const std::string_view> getUnlocked() {
    return std::span(kStili).first(std::clamp(gameProgress::progress().exp / kExpPerLevel, 0, kTopLevel));
}

StyleLimits aggiornaLimiti() {
    const auto locked = std::span(kStili).subspan(getUnlocked().size());
    StyleLimits limits = lookAmmessi;
    // Takes one style off a part for each locked entry that names it: "pelle" stands in the list
    // once, at level 52, so until then its highest is one lower.
    for (StyleRange& range : limits)
        range.highest -= static_cast<int>(std::ranges::count(locked, range.part));
    return limits;
}

bool takeNewUnlock() {
    Settings& settings = gameProgress::settings();
    const auto unlocked = getUnlocked();
    const int reached = static_cast<int>(unlocked.size());
    // Several levels gained since the last call make one announcement, that of the newest.
    if (unlocked.empty() || settings.stiliSbloccati >= reached) return false;
    if (gameProgress::progress().exp > kTopLevel * kExpPerLevel) return false;
    settings.stiliSbloccati = reached;
    settings.nuoviAccessori = unlocked.back();
    return true;
}

}  // namespace mirefall::expMng
