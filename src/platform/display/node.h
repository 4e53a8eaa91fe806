// The base of everything on screen.
// Nodes are shared handles. A removed node is harmless: it keeps its last values, takes any call, and says
// that it is removed.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/hook.h"
#include "platform/core/ref.h"
#include "platform/core/types.h"
#include "platform/display/matrix.h"
#include "platform/display/texture.h"
#include "platform/input/events.h"
#include "platform/physics/body.h"

namespace mirefall {

class Emitter;
class Group;
class Painter;
class Shape;
class Sprite;

/// Whatever a node is the picture of. The game derives from this to get from a touch, a contact or a ray
/// back to its own object.
class NodeOwner {
protected:
    ~NodeOwner() = default;
};

/// Shows its node where the picture is white and hides it where it is black and outside the picture. It
/// is centred on the node's origin and placed in the node's own space.
struct Mask {
    Ref<Texture> texture;  ///< Null for no mask.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;

    /// From the picture, 0 to 1 across, to the node's own space.
    Matrix matrix() const;
};

/// Where and how strongly a node is being drawn.
struct Placement {
    Matrix matrix;  ///< From its own space to the pixels of the target.
    double alpha = 1;
};

class Node : public RefCounted {
    // Nearly every pass asks it: first, it fills the padding after the count, in the line with the scale and
    // the alpha that transitions write.
    bool isRemoved_ = false;

public:
    Node();
    ~Node() override;

    // The position in the parent. Writing it takes a body along.
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    void translate(double dx, double dy) { setPosition(position_ + Vec2{dx, dy}); }

    double xScale = 1, yScale = 1;
    Rotation rotation;  ///< Degrees, clockwise.
    double alpha = 1;   ///< Clamped when drawn.
    double anchorX = 0.5, anchorY = 0.5;

private:
    // Its place, parent and body follow the scale and alpha, so that a pass which reads both (the bodies'
    // moves, the wall masks, the zombies' senses) finds them in two lines rather than three or four.
    Vec2 position_;
    Group* parent_ = nullptr;
    Body body_{*this};

public:
    bool isVisible = true;
    bool isHitTestable = false;  ///< Takes touches even while hidden or fully transparent.
    bool noColor = false;        ///< Asks those who tint whole trees to pass this node over.
    Mask mask;
    NodeOwner* owner = nullptr;

    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) {
        xScale = x;
        yScale = y;
    }
    void setAnchor(double x, double y) {
        anchorX = x;
        anchorY = y;
    }

    // The size without scale. Setting it resizes a shape and crops a container.
    virtual double width() const;
    virtual double height() const;
    virtual void setSize(double width, double height);
    void setWidth(double value) { setSize(value, height()); }
    void setHeight(double value) { setSize(width(), value); }

    /// The upright box that it covers on screen, and its size.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    Vec2 localToContent(Vec2 local = {}) const;
    Vec2 contentToLocal(Vec2 content) const;

    // A node's own space has its origin at the centre of a shape or container, whatever the anchor.
    /// From its own space to its parent's.
    Matrix localMatrix() const;
    /// From its own space to the screen.
    Matrix worldMatrix() const;
    /// What it covers in its own space; nothing for an empty group or a node with no extent.
    virtual std::optional<Bounds> localBounds() const { return std::nullopt; }
    /// Where the anchor lies in its own space.
    virtual Vec2 anchorPoint() const { return {}; }
    /// Whether a point of its own space touches it. A group answers whether its children can be touched
    /// there.
    virtual bool covers(Vec2) const { return false; }
    /// Called by the painter while the node is visible, with its mask in force.
    virtual void draw(Painter&, const Placement&) {}

    /// Null for the stage and for a removed node.
    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// Detaches it and its descendants for good, dropping their listeners, bodies and transitions.
    void remove();
    bool isRemoved() const { return isRemoved_; }

    virtual Group* asGroup() { return nullptr; }
    virtual Shape* asShape() { return nullptr; }
    virtual Emitter* asEmitter() { return nullptr; }
    virtual Sprite* asSprite() { return nullptr; }

    /// Its physics body; harmless to use when it has none.
    Body& body() { return body_; }
    const Body& body() const { return body_; }

    // A touch or tap listener answers true to keep the event from what lies behind.
    Signal<bool(const TouchEvent&)> onTouch;
    Signal<bool(const TapEvent&)> onTap;
    Signal<void(const CollisionEvent&)> onCollision;
    Signal<void(const PreCollisionEvent&)> onPreCollision;
    Signal<void()> onRemoved;

protected:
    /// Called once on removal. A subclass drops its own hooks here, since they may hold handles to it.
    virtual void dispose() {}

private:
    friend class Group;
    friend class Body;

    void detach();
    void markRemoved(std::vector<Ref<Node>>& removed);
    void letGo();
};

/// Neither null nor removed.
inline bool isLive(const Node* node) {
    return node && !node->isRemoved();
}

/// Removes the node, if there is one, and empties the handle.
template <class T>
void discard(Ref<T>& node) {
    if (const Ref<T> held = std::exchange(node, nullptr)) held->remove();
}

}  // namespace mirefall
