// The character editor: the hero's look, nickname and curse word. It opens over the main menu's backdrop.
#pragma once

#include <string>
#include <string_view>

#include "media/images/smartSprite.h"
#include "platform/core/hook.h"
#include "platform/display/group.h"

namespace mirefall::editorPersonaggio {

/// What the editor needs of the scene. It goes with `mainFrame`, and then calls nothing.
struct Host {
    Group* mainFrame = nullptr;
    /// Each is given the preview, which starts at the middle of the screen at scale 1.
    Hook<void(Group*preview)> zoomIn, zoomOut;
    Action onClose;
    Action onClose2;  ///< Runs after `onClose`, when set.
};

/// Mutes the look palettes, once a run. The menu calls it on entering, so that its hero wears the same
/// colours as the editor's; `init` calls it too.
void carica();

/// Opens it, and takes `goToConfigura`: on the first run it has no cancel button. Gives the group of its
/// controls, which the caller may hide for a while and which is removed when the editor closes. A second
/// call while it is open gives the same group.
Ref<Group> init(Host host);
bool isOpen();
/// The preview, which the scene's zoom moves; null while closed.
Group* grp();

/// Zooms out, slides the controls away, then closes. Nothing is saved.
void free();
/// Closes at once, gives the back key back, and runs `onClose` and `onClose2`.
void freeSubito();

/// Tints a layer of the look as the open editor's look colours it: the layer's name is its part ("capelli")
/// or one of the fixed layers ("braccio", "occhi", "manicaCorta", "manicaLunga"), in any case.
void cambiaColore(Node* obj, std::string_view layer);
/// Builds that style of a part in its layer of the preview, tinted, and gives it; nothing for style 0.
Ref<SmartSprite> creaStratoVal(std::string_view part, int style);

/// A typed name without the blanks and marks of punctuation at its end.
std::string trimName(std::string_view text);

}  // namespace mirefall::editorPersonaggio
