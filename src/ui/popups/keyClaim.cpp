/*
 * Lets several holders borrow the global back action and key handler and give them back in any
 * order. Each claim saves what it replaced, and `held` lists the claims from oldest to newest. A
 * claim released from the middle hands its saved handlers to a later claim; one with no later
 * claim puts them back in the global slots.
 */
#include "ui/popups/keyClaim.h"

#include <algorithm>

#include "base/util/state.h"

namespace mirefall {

namespace {

struct Claims {
    std::vector<KeyClaim*> held;  ///< Oldest first.
};

}  // namespace

void KeyClaim::take(Action backAction) {
    util::State& state = util::state();
    // Taking a held claim again only swaps its action; saving again would save its own handler.
    if (!isHeld_ || scene_ != state.aScene) {
        release();
        isHeld_ = true;
        scene_ = state.aScene;
        savedBack_ = state.backAction;
        token_ = std::make_shared<char>();
        runState<Claims>().held.push_back(this);
    }
    // The weak token makes a handler left in the slot after `release` do nothing.
    state.backAction = [token = std::weak_ptr(token_), backAction] {
        if (!token.expired()) backAction();
    };
}

void KeyClaim::takeKeys(Hook<void(const KeyEvent&)> handler) {
    if (!isHeld_) return;
    auto& slot = util::state().onKeyForCurrentMenu;
    if (!std::exchange(hasKeys_, true)) savedKeys_ = slot;
    slot = [token = std::weak_ptr(token_), handler](const KeyEvent& event) {
        if (!token.expired()) handler(event);
    };
}

void KeyClaim::release() {
    if (!std::exchange(isHeld_, false)) return;
    token_.reset();
    const Action back = std::exchange(savedBack_, nullptr);
    const auto keys = std::exchange(savedKeys_, nullptr);
    const bool hadKeys = std::exchange(hasKeys_, false);

    Claims* claims = existingRunState<Claims>();
    if (!claims) return;
    std::vector<KeyClaim*>& held = claims->held;
    const auto later = held.erase(std::ranges::find(held, this));
    util::State& state = util::state();
    // After a scene change the saved handlers belong to the old scene and are dropped.
    if (scene_ != state.aScene) return;

    // A later claim has saved what this one installed, so it inherits what this one saved.
    (later != held.end() ? (*later)->savedBack_ : state.backAction) = back;
    if (!hadKeys) return;
    // Later claims need not have taken the keys, so the first one that did inherits them.
    const auto heir = std::find_if(later, held.end(), [](const KeyClaim* claim) { return claim->hasKeys_; });
    (heir != held.end() ? (*heir)->savedKeys_ : state.onKeyForCurrentMenu) = keys;
}

}  // namespace mirefall
