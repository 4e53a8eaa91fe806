// Rain, lightning and fog. None of them stops: each ends when its group is removed.
#pragma once

#include <vector>

#include "platform/display/screen.h"
#include "platform/display/shapes.h"

namespace mirefall {

/// A sheet of fog that follows the hero while its pattern stays fixed to the world.
class Fog : public Group {
public:
    Fog();

    /// For the level to call on every frame of play. `centre` is the hero's position; while he hides, that of
    /// his hiding place plus half his height.
    void follow(Vec2 centre);

private:
    Ref<Shape> sheet_;
    int calls_ = 0;
    double phase_ = 0;
};

namespace imgLoader {

/// Drops fall around where `hero` says he is, in `top`, and splash in `bottom` where they land on the floor,
/// which is centred on the screen's centre, and not under one of `roofs` (in the same coordinates). Gives the
/// drops.
std::vector<Ref<Image>> pioggia(Group* top, Group* bottom, Hook<Vec2()> hero, double floorHalfWidth,
                                double floorHalfHeight, std::vector<Bounds> roofs = {});

/// A rectangle that flashes now, in silence, and then every 15 to 25 seconds with thunder.
Ref<Shape> fulmini(double x, double y, Group* grp, double w = screen::width, double h = screen::height);

Ref<Fog> nebbia(Group* grp);

}  // namespace imgLoader
}  // namespace mirefall
