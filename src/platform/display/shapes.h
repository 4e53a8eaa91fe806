// The leaves of the display list. Each is anchored at its centre; a null parent is the stage.
#pragma once

#include <span>
#include <vector>

#include "platform/display/fill.h"
#include "platform/display/group.h"

namespace mirefall {

/// Offsets of the corners of a rectangle, image or sprite: 1 top-left, 2 bottom-left, 3 bottom-right,
/// 4 top-right.
struct Corners {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;

    bool operator==(const Corners&) const = default;
};

/// Anything painted with a fill. By itself it is a rectangle.
class Shape : public Node {
public:
    Shape(double width, double height);

    Fill fill;
    Corners path;
    BlendMode blendMode = BlendMode::normal;
    Color strokeColor;
    double strokeWidth = 0;

    /// Either takes the place of the other; a picture stays and is tinted.
    void setFillColor(Color color);
    void setGradient(const Gradient& gradient);
    void setStroke(Color color, double width) {
        strokeColor = color;
        strokeWidth = width;
    }

    double width() const override;
    double height() const override;
    void setSize(double width, double height) override;
    Shape* asShape() override { return this; }
    std::optional<Bounds> localBounds() const override;
    Vec2 anchorPoint() const override;
    bool covers(Vec2 local) const override;
    void draw(Painter& painter, const Placement& placement) override;

protected:
    Bounds box() const { return Bounds::around({}, std::abs(width_) / 2, std::abs(height_) / 2); }
    /// Its edge in its own space.
    virtual std::vector<Vec2> outline() const;
    /// Paints the inside; called only when some of it is in view.
    virtual void drawFill(Painter& painter, const Placement& placement);

private:
    std::array<Vec2, 4> corners() const;

    double width_, height_;
};

/// A rectangle painted with a picture.
using Image = Shape;

/// May be concave or degenerate. It is placed by the centre of its points' bounding box.
class Polygon : public Shape {
public:
    explicit Polygon(std::span<const Vec2> points);
    void setPoints(std::span<const Vec2> points);
    /// The centre of the bounding box of the points as they were given.
    Vec2 pointsCentre() const { return given_.centre(); }

protected:
    std::vector<Vec2> outline() const override;
    void drawFill(Painter& painter, const Placement& placement) override;

private:
    std::vector<Vec2> points_;
    Bounds given_;
};

/// Points are in the parent's space; its position is its first point. It is drawn with the stroke.
class Line : public Shape {
public:
    Line(Vec2 from, Vec2 to);
    void append(Vec2 point);

    std::optional<Bounds> localBounds() const override;
    Vec2 anchorPoint() const override { return {}; }
    bool covers(Vec2 local) const override;
    void draw(Painter& painter, const Placement& placement) override;

private:
    Vec2 first_;
    std::vector<Vec2> points_;  ///< Counted from the first.
};

/// Draws `group()` into a picture, on request only. The group's origin is the picture's centre.
class Snapshot : public Shape {
public:
    Snapshot(double width, double height);
    Group* group() const { return group_; }
    /// Has the picture drawn again before it is next shown.
    void invalidate() { isStale_ = true; }

protected:
    void drawFill(Painter& painter, const Placement& placement) override;
    void dispose() override;

private:
    Ref<Group> group_ = makeRef<Group>();
    Ref<Texture> picture_;
    bool isStale_ = true;
};

Ref<Shape> newRect(Group* parent, double x, double y, double width, double height, Color color = kWhite);
Ref<Shape> newRoundedRect(Group* parent, double x, double y, double width, double height, double radius);
Ref<Shape> newCircle(Group* parent, double x, double y, double radius);
/// At the picture's own size; a null texture gives the placeholder.
Ref<Image> newImage(Group* parent, Ref<Texture> texture, double x = 0, double y = 0);
Ref<Polygon> newPolygon(Group* parent, double x, double y, std::span<const Vec2> points);
Ref<Line> newLine(Group* parent, Vec2 from, Vec2 to);
Ref<Snapshot> newSnapshot(Group* parent, double width, double height);

}  // namespace mirefall
