// The character editor: the hero's look, nickname and curse word. It opens over the main menu's backdrop.
#pragma once

#include "platform/core/hook.h"
#include "platform/display/group.h"

namespace mirefall::editorPersonaggio {

/// What the editor needs of the scene. It goes with `mainFrame`, and then calls nothing.
struct Host {
    Group* mainFrame = nullptr;
    /// Each is given the preview, which starts at the middle of the screen at scale 1.
    Hook<void(Group*preview)> zoomIn, zoomOut;
    Action onClose;
};

/// Opens it, and takes `goToConfigura`: on the first run it cannot be cancelled. Gives the group of its
/// controls, which the caller may hide for a while and which is removed when the editor closes.
Ref<Group> init(Host host);

}  // namespace mirefall::editorPersonaggio
