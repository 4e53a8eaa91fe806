// A chapter's backdrop in the main menu: a still, layered picture of a place of that chapter with a few
// looping animations, which the hero stands in front of.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/types.h"
#include "platform/display/group.h"

namespace mirefall {

class Scenario {
public:
    virtual ~Scenario() = default;

    /// Builds `grpBG` inside `mainGrp` with all of its layers and starts its animations. It may run again
    /// after `free`, and then builds everything anew.
    virtual void init(Group* mainGrp) = 0;
    /// Stops what the backdrop runs, cancels every transition of the game and removes `grpBG`. A second
    /// call does nothing.
    virtual void free() = 0;

    int titolo = 0;        ///< Text id of the chapter's title.
    double scalaCh = 1.5;  ///< The editor's hero preview grows to this when the menu zooms in.
    bool initialized = false;
    Ref<Group> grpBG;
    std::vector<Ref<Group>> gruppi;  ///< The layers inside `grpBG`, back to front.
    Color coloreBox;                 ///< Tints the level boxes, popups and exit buttons of this chapter.
};

/// The backdrop of chapters 1 to 6. Each is made once in a run and kept; null for any other number.
Scenario* scenario(int chapter);

}  // namespace mirefall
