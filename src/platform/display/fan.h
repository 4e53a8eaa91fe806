// A polygon whose whole edge can be seen from one point inside it, such as a pool of light. Unlike a general
// polygon it needs no cutting up, so it is cheap to reshape on every frame.
#pragma once

#include "platform/display/shapes.h"

namespace mirefall {

class Fan : public Shape {
public:
    Fan() : Shape(0, 0) {}

    /// `rim` runs round `hub`, both in the parent's space. The shape moves to the centre of their box.
    void setPoints(Vec2 hub, std::span<const Vec2> rim);

protected:
    std::vector<Vec2> outline() const override { return rim_; }
    void drawFill(Painter& painter, const Placement& placement) override;

private:
    Vec2 hub_;
    std::vector<Vec2> rim_;
};

}  // namespace mirefall
