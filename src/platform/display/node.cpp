/*
 * Works out where a node lies through its chain of parents, and takes nodes out of the tree.
 * Removal has two passes: the first flags and unlinks the subtree while collecting handles, the
 * second ends each node's transitions, body and listeners.
 */
#include "platform/display/node.h"

#include "platform/core/guard.h"
#include "platform/display/group.h"
#include "platform/input/input.h"
#include "platform/time/transition.h"

namespace mirefall {

// Needs a texture. The unit square is centred first and then scaled: a picture 200 wide at scaleX
// 0.5 and x 0 spans -50 to 50.
Matrix Mask::matrix() const {
    return Matrix::placing({x, y}, scaleX * texture->width(), scaleY * texture->height(), rotation) *
           Matrix::translation({-0.5, -0.5});
}

Node::Node() = default;
Node::~Node() = default;

void Node::setPosition(Vec2 position) {
    position_ = position;
    body_.nodeMoved();
}

double Node::width() const {
    return localBounds().value_or(Bounds{}).width();
}

double Node::height() const {
    return localBounds().value_or(Bounds{}).height();
}

void Node::setSize(double, double) {}

Matrix Node::localMatrix() const {
    Matrix matrix = Matrix::placing(position_, xScale, yScale, rotation);
    // Shifts the origin so that the anchor lands on the position. At position 100, scale 2 and
    // anchor -50 the origin is 200, and -50 maps back to 100.
    const Vec2 origin = matrix * -anchorPoint();
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix Node::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

Bounds Node::contentBounds() const {
    return worldMatrix() * localBounds().value_or(Bounds{});
}

Vec2 Node::localToContent(Vec2 local) const {
    return worldMatrix() * local;
}

Vec2 Node::contentToLocal(Vec2 content) const {
    const auto inverse = worldMatrix().inverse();
    return inverse ? *inverse * content : Vec2{};
}

void Node::toFront() {
    if (parent_) parent_->insert(this);
}

void Node::toBack() {
    if (parent_) parent_->insert(0, this);
}

void Node::remove() {
    if (isRemoved_) return;
    // The whole tree is out before any listener runs, so none of them meets it half removed.
    std::vector<Ref<Node>> removed;
    markRemoved(removed);
    for (const Ref<Node>& node : removed) node->letGo();
}

void Node::detach() {
    if (!parent_) return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // Searched from the top, where markRemoved takes its children, so those are found at once. The
    // erase may drop the last reference, so callers must hold one.
    const auto place = std::find(siblings.rbegin(), siblings.rend(), this);
    siblings.erase(std::next(place).base());
}

void Node::markRemoved(std::vector<Ref<Node>>& removed) {
    // Held before the detach, which could otherwise destroy this node while it is still in use.
    removed.emplace_back(this);
    isRemoved_ = true;
    detach();
    Group* group = asGroup();
    if (!group) return;
    // Measured while the children are still there; afterwards a plain group has no bounds.
    const Bounds box = localBounds().value_or(Bounds{});
    group->lastSize_ = {box.width(), box.height()};
    while (!group->children_.empty()) group->children_.back()->markRemoved(removed);
}

void Node::letGo() {
    transitions::cancel(this);
    transitions::cancelFill(this);
    transitions::cancelCorners(this);
    body_.destroy();
    releaseTouchFocus(this);
    // Must come before the signals are cleared, or no removal listener would be called.
    guarded("a removal listener", [this] { onRemoved(); });
    onTouch.clear();
    onTap.clear();
    onCollision.clear();
    onPreCollision.clear();
    onRemoved.clear();
    dispose();
}

}  // namespace mirefall
