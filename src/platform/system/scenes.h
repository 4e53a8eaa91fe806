// Named scenes, one current at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/group.h"

namespace mirefall {

class Scene {
public:
    virtual ~Scene() = default;

    /// Builds the scene in `view`, which lies under everything else on the stage.
    virtual void create(Group* view) = 0;
    /// Runs once the scene has faded in.
    virtual void shown() {}
    /// Runs at once when the scene is left. The view goes after it, the memory at the end of the frame.
    virtual void destroy() {}
};

namespace scenes {
void define(std::string name, Hook<std::unique_ptr<Scene>()> make);
bool isDefined(std::string_view name);
/// Removes the current scene and creates the named one afresh, at once. Called while a scene is being
/// created or destroyed, it takes effect when that is over.
void gotoScene(std::string_view name, Millis fade = {});
void removeCurrent();
/// Empty when there is none.
const std::string& currentName();
Scene* current();

/// The run calls this at the end of each frame.
void endFrame();
}  // namespace scenes

}  // namespace mirefall
