// A polygon whose whole edge can be seen from one point inside it, such as a pool of light. Unlike a general
// polygon it needs no cutting up, so it is cheap to reshape on every frame.
#pragma once

#include "platform/display/shapes.h"

namespace mirefall {

class Fan : public Shape {
public:
    Fan() : Shape(0, 0) {}

    /// `rim` runs round `hub`, both in the parent's space. The shape moves to the centre of their box and
    /// takes the points, leaving its old ones in `rim` for the caller to fill again: reshaped on every other
    /// frame, a copy of the points would write as much memory again as working them out.
    void takePoints(Vec2 hub, std::vector<Vec2>& rim);

protected:
    std::vector<Vec2> outline() const override { return rim_; }
    void drawFill(Painter& painter, const Placement& placement) override;

private:
    Vec2 hub_;
    std::vector<Vec2> rim_;
};

}  // namespace mirefall
