// The level scene. It is made afresh for every level, and flags set before it is entered choose which.
#pragma once

#include "world/level.h"

namespace mirefall {

class SoundEffect;

class Gioco : public Level {
public:
    /// A level that cannot be built is logged and left for the menu, with nothing saved.
    void create(Group* view) override;
    void destroy() override;
    void pauseNow() override;
    void onResume() override;

private:
    void build();
    void buildWorld();
    void listen();
    void frameListener();
    void fadeGUI(bool hide);

    Action outerBackAction_;
    ListenerId frameListener_ = 0, lateListener_ = 0, shakeListener_ = 0;
    /// Found once: effect entries last for the whole run and never move, and it is wanted on every frame.
    SoundEffect* burning_ = nullptr;
    bool isBuilt_ = false, isGUIHidden_ = false;
};

}  // namespace mirefall
