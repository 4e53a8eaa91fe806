// How zombies and survivors get to something that is out of their sight.
#pragma once

#include "platform/time/task.h"
#include "world/figure.h"

namespace mirefall::personaggi {

/// Sets the figure's `vaiQui` to the next waypoint towards `target`, or to nothing when there is no way.
/// When the figure's path is used up it searches a new one, which takes a resume for each node.
Routine cercaCh(Figure& figure, Target target);
/// Where to head while following waypoints: `vaiQui`, which is dropped on arrival, or else `target`.
Vec2 nextGoal(Figure& figure, Vec2 target);
void dropWay(Figure& figure);

/// A door that a figure may open by walking into it.
bool isUnlockedDoor(const Entity& thing);
/// Has the figure make for the far side of a door, unless it did so for a door a moment ago.
void headThrough(Figure& figure, const Entity& door);

/// One frame of a figure's thinking. A finished `thought` is started anew but not run, so a figure is idle
/// for a frame between two thoughts.
template <class Start>
void think(Routine& thought, Start start) {
    if (thought.done())
        thought = start();
    else
        thought.resume();
}

}  // namespace mirefall::personaggi
