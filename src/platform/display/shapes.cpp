/*
 * Paints the leaves of the display list and tests points against them. `draw` skips a node whose
 * `localBounds` is out of view, then paints the inside through the virtual `drawFill` and the
 * stroke over it. Subclasses mostly differ in `outline`, which stroke and hit test share, and in
 * `drawFill`. Sizes and outlines are in the node's own space; for all but lines that space is
 * centred on the box.
 */
#include "platform/display/shapes.h"

#include "platform/display/outline.h"
#include "platform/render/brush.h"

namespace mirefall {

namespace {

/// A box whose corners are quarters of an ellipse.
class RoundedShape : public Shape {
public:
    RoundedShape(double width, double height, double radius) : Shape(width, height), radius_(radius) {}

protected:
    std::vector<Vec2> outline() const override { return outlines::roundedBox(box(), {radius_, radius_}); }
    void drawFill(Painter& painter, const Placement& placement) override {
        Brush(painter, placement, fill, blendMode, box()).paintConvex(outline());
    }

private:
    double radius_;
};

Bounds grown(const Bounds& box, double by) {
    return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by};
}

// Shared by closed shapes and open lines. The stroke gets a fresh fill holding just the colour, so
// the shape's own gradient or picture never shows in it.
void drawStroke(Painter& painter, const Placement& placement, const Shape& shape,
                std::span<const Vec2> points, bool isClosed) {
    Fill ink;
    ink.color = shape.strokeColor;
    const Brush brush(painter, placement, ink, shape.blendMode, {});
    for (const auto& piece : outlines::stroke(points, shape.strokeWidth, isClosed)) brush.paintConvex(piece);
}

template <class T>
Ref<T> placed(Ref<T> node, double x, double y) {
    node->setPosition(x, y);
    return node;
}

}  // namespace

Shape::Shape(double width, double height) : width_(width), height_(height) {}

// The gradient has to go, since `draw` paints a fill that has one even when its colour is clear.
void Shape::setFillColor(Color color) {
    fill.color = color;
    fill.gradient.reset();
}

void Shape::setGradient(const Gradient& gradient) {
    fill.gradient = gradient;
}

double Shape::width() const {
    return width_;
}

double Shape::height() const {
    return height_;
}

void Shape::setSize(double width, double height) {
    width_ = width;
    height_ = height;
}

// The offsets move the corners of the centred box. With a 100 by 50 box, the top-left is (-50,
// -25), and `path.x1` = 10 moves it to (-40, -25).
std::array<Vec2, 4> Shape::corners() const {
    const auto plain = outlines::cornersOf(box());
    return {plain[0] + Vec2{path.x1, path.y1}, plain[1] + Vec2{path.x2, path.y2},
            plain[2] + Vec2{path.x3, path.y3}, plain[3] + Vec2{path.x4, path.y4}};
}

// Half the stroke lies outside the edge: a plain 100 by 50 box with a stroke of 4 reaches from
// (-52, -27) to (52, 27). This always holds a value, and `draw` and `covers` dereference it
// unchecked, so an override must give one too.
std::optional<Bounds> Shape::localBounds() const {
    return grown(path == Corners{} ? box() : outlines::boundsOf(corners()), strokeWidth / 2);
}

// Measured from the centre: at a width of 100, an `anchorX` of 0.5 gives 0 and an `anchorX` of 0
// gives -50, the left edge.
Vec2 Shape::anchorPoint() const {
    return {(anchorX - 0.5) * width_, (anchorY - 0.5) * height_};
}

// The bounds come first because they are cheap, while the outline is built as a new vector on each
// call.
bool Shape::covers(Vec2 local) const {
    return localBounds()->contains(local) && outlines::contains(outline(), local);
}

std::vector<Vec2> Shape::outline() const {
    const auto points = corners();
    return {points.begin(), points.end()};
}

void Shape::draw(Painter& painter, const Placement& placement) {
    if (!painter.isInView(placement.matrix * *localBounds())) return;
    // A clear colour without a gradient skips the inside altogether, even when the fill has a
    // picture. For a snapshot, that also puts off redrawing a stale one.
    if (fill.gradient || fill.color.a > 0) drawFill(painter, placement);
    if (strokeWidth > 0) drawStroke(painter, placement, *this, outline(), true);
}

void Shape::drawFill(Painter& painter, const Placement& placement) {
    const Brush brush(painter, placement, fill, blendMode, box());
    if (path == Corners{})
        brush.paintBox();
    else
        brush.paintWarped(corners());
}

Polygon::Polygon(std::span<const Vec2> points) : Shape(0, 0) {
    setPoints(points);
}

// Takes the size from the new points, so a stretch from an earlier `setSize` is lost. `given_`
// keeps the original box, from which `outline` works out the stretch.
void Polygon::setPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    given_ = outlines::boundsOf(points);
    setSize(given_.width(), given_.height());
}

std::vector<Vec2> Polygon::outline() const {
    // A flat or empty box would divide by zero below; it has no inside to paint either.
    if (given_.width() <= 0 || given_.height() <= 0) return {};
    // The points are centred first and scaled second. For points spanning (10, 10) to (30, 50),
    // resized to 40 by 40, the scale is 2 by 1 and the centre (20, 30), so (10, 10) lands on (-20,
    // -20). A negative size mirrors them.
    const Matrix fit = Matrix::scaling(width() / given_.width(), height() / given_.height()) *
                       Matrix::translation(-given_.centre());
    std::vector<Vec2> points = points_;
    for (Vec2& point : points) point = fit * point;
    return points;
}

void Polygon::drawFill(Painter& painter, const Placement& placement) {
    const Brush brush(painter, placement, fill, blendMode, box());
    // The brush takes the box of the whole polygon, not of each piece, so that the pieces share
    // one fill.
    for (const auto& piece : outlines::fill(outline())) brush.paintConvex(piece);
}

// The first point becomes the node's position and is stored as the origin, so `points_` is never
// empty. The width is set here because a shape's default stroke is 0 wide.
Line::Line(Vec2 from, Vec2 to) : Shape(0, 0), first_(from), points_{Vec2{}} {
    strokeWidth = 1;
    setPosition(from);
    append(to);
}

void Line::append(Vec2 point) {
    // Counted from the point given at the start, not from the present position, so moving the line
    // does not bend it. A line from (10, 10) stores (30, 40) as (20, 30).
    points_.push_back(point - first_);
    const Bounds box = outlines::boundsOf(points_);
    setSize(box.width(), box.height());
}

// The box is no use here: the points start at the origin instead of being centred on it. `setSize`
// therefore does not stretch a line.
std::optional<Bounds> Line::localBounds() const {
    return grown(outlines::boundsOf(points_), strokeWidth / 2);
}

bool Line::covers(Vec2 local) const {
    // A line has no inside, so the point is sought in the painted band, and a wider stroke is
    // easier to hit.
    return std::ranges::any_of(outlines::stroke(points_, strokeWidth, false),
                               [local](const auto& piece) { return outlines::contains(piece, local); });
}

void Line::draw(Painter& painter, const Placement& placement) {
    if (painter.isInView(placement.matrix * *localBounds()))
        drawStroke(painter, placement, *this, points_, false);
}

Snapshot::Snapshot(double width, double height) : Shape(width, height) {}

void Snapshot::drawFill(Painter& painter, const Placement& placement) {
    // Reached from `draw` alone, so a stale snapshot out of view waits until it is seen. Neither a
    // change in the group nor `setSize` marks it stale; `invalidate` does.
    if (isStale_) {
        // A blended snapshot is a map of light or shade, for which a pixel a unit is plenty.
        const double scale = blendMode == BlendMode::normal ? painter.resolution() : 1;
        painter.drawAside(picture_, *group_, box(), scale);
        fill.setImage(picture_);
        isStale_ = false;
    }
    Shape::drawFill(painter, placement);
}

void Snapshot::dispose() {
    // The group is made without a parent and belongs to this node alone, so it has to be removed
    // from here.
    group_->remove();
    picture_ = nullptr;
    fill.setImage(nullptr);
}

Ref<Shape> newRect(Group* parent, double x, double y, double width, double height, Color color) {
    const auto rect = placed(newNode<Shape>(parent, width, height), x, y);
    rect->fill.color = color;
    return rect;
}

Ref<Shape> newRoundedRect(Group* parent, double x, double y, double width, double height, double radius) {
    // Cut to half the shorter side: a 100 by 40 box asked for a radius of 30 gets 20. The radius
    // is then fixed, whatever size is set later.
    radius = std::min(radius, std::min(width, height) / 2);
    return placed(newNode<RoundedShape>(parent, width, height, radius), x, y);
}

Ref<Shape> newCircle(Group* parent, double x, double y, double radius) {
    // An infinite radius leaves it to `roundedBox` to fit the corners to the box, whatever its
    // size by then.
    constexpr double kAsRoundAsItGets = std::numeric_limits<double>::infinity();
    return placed(newNode<RoundedShape>(parent, 2 * radius, 2 * radius, kAsRoundAsItGets), x, y);
}

Ref<Image> newImage(Group* parent, Ref<Texture> texture, double x, double y) {
    if (!texture) texture = textures::placeholder();
    // The size is read before the texture is moved into the fill. The rectangle's default white is
    // the tint.
    const auto image = newRect(parent, x, y, texture->width(), texture->height());
    image->fill.setImage(std::move(texture));
    return image;
}

Ref<Polygon> newPolygon(Group* parent, double x, double y, std::span<const Vec2> points) {
    return placed(newNode<Polygon>(parent, points), x, y);
}

Ref<Line> newLine(Group* parent, Vec2 from, Vec2 to) {
    // Needs no `placed`, as the constructor sets the position from the first point.
    return newNode<Line>(parent, from, to);
}

Ref<Snapshot> newSnapshot(Group* parent, double width, double height) {
    return newNode<Snapshot>(parent, width, height);
}

}  // namespace mirefall
