// The friends' panel of a level: one slot for each friend met, showing its tokens, in which ten tokens buy
// that friend's boost.
#pragma once

#include <string_view>

#include "platform/core/hook.h"

namespace mirefall::risorse {

inline constexpr int kTokensForBoost = 10;

/// Opens it unless it is open; `cb` runs once it has grown in.
void apri(Action cb = {});
/// Shows what that friend does for the hero; nothing while the panel is closed.
void help(std::string_view amico);
/// Closes it with its animation, when open.
void free2();
/// Closes it at once, when open.
void free();
bool isOpen();

/// Set by the level: its friends' button opens and closes with the panel.
struct Hooks {
    Action onApri, onChiudi;
};
Hooks& hooks();

}  // namespace mirefall::risorse
