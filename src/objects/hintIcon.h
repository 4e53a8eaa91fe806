// The icon that pops up in the middle of the screen to say why an action did not work.
#pragma once

#include <string>

#include "platform/display/node.h"
#include "platform/time/transition.h"

namespace mirefall {

/// Shows `icon` tilted and too large, and lets it spring into place over a second.
void popIcon(Node* icon, double fromScale = 2, double toScale = 1.5, Action onSettled = {});

class HintIcon {
public:
    /// `name` is a picture of "lib/img/oggetti/". It is loaded when it first shows.
    explicit HintIcon(std::string name = "attenzione") : name_(std::move(name)) {}

    /// Pops, and hides again.
    void pop(double fromScale = 2, double toScale = 1.5);

private:
    std::string name_;
    Ref<Node> picture_;
};

/// What `mostraBlocco` does for something that wants an item: the hero's question sound, and the icon pops.
Action questionHint(std::string name);

}  // namespace mirefall
