// Borrows the back key, and the keyboard if need be, and gives back what was there before.
#pragma once

#include "platform/core/hook.h"
#include "platform/input/events.h"

namespace mirefall {

class GameScene;

/// Claims may be released in any order. One released after its scene has gone puts nothing back, since what
/// it saved belonged to that scene.
class KeyClaim {
public:
    KeyClaim() = default;
    KeyClaim(const KeyClaim&) = delete;
    KeyClaim& operator=(const KeyClaim&) = delete;
    ~KeyClaim() { release(); }

    /// Installs the back action; the slots are saved only when the claim is not held yet.
    void take(Action backAction);
    /// Also installs a handler for the other keys, while the claim is held.
    void takeKeys(Hook<void(const KeyEvent&)> handler);
    void release();

private:
    bool isHeld_ = false, hasKeys_ = false;
    const GameScene* scene_ = nullptr;
    Action savedBack_;
    Hook<void(const KeyEvent&)> savedKeys_;
    std::shared_ptr<char> token_;  ///< What it installed is silent without this.
};

}  // namespace mirefall
