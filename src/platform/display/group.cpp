/*
 * Keeps two records of the tree in step: a group's list of children, which owns them from back to
 * front, and each child's bare parent pointer. Inserting, restacking and destroying a group change
 * both. Restacking also borrows the parent pointer as a temporary mark, so no outside code may run
 * midway. Bounds are gathered upward from the children, while drawing passes the group's placement
 * down to them.
 */
#include "platform/display/group.h"

#include <algorithm>

#include "platform/core/runState.h"
#include "platform/render/painter.h"

namespace mirefall {

namespace {

struct Stage {
    Ref<Group> root = makeRef<Group>();
    Color background = kBlack;
};

// A node counts as within itself, so insert refuses a group given to itself as well as to a
// descendant. Either would make a cycle, on which worldMatrix would recurse without end.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

}  // namespace

// Children can outlive the group through other handles, and their parent pointer does not own it,
// so it would be left dangling.
Group::~Group() {
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Group::insert(Node* child) {
    insert(numChildren(), child);
}

void Group::insert(int index, Node* child) {
    if (!isLive(child) || isWithin(this, child)) return;
    if (isRemoved()) return child->remove();
    // Detaching erases the old parent's reference, which may be the last one.
    Ref<Node> held = child;
    child->detach();
    child->parent_ = this;
    // The place is clamped after the detach, so it counts without the child itself. With A, B, C,
    // inserting A at 3 leaves B, C, clamps to 2 and gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(held));
}

void Group::removeChildren() {
    // Removal listeners may drop the last handle to this group or move children about. The group
    // is therefore held, the list copied, and a child that has since left is skipped.
    const Ref<Group> held = this;
    const std::vector<Ref<Node>> children = children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->parent_ == this) (*child)->remove();
}

bool Group::isAtBack(const std::vector<Node*>& inOrder) {
    // Walked as `lower` walks it, last first; a child counted is marked by taking its parent for the time, so
    // that an earlier mention of it is passed over.
    std::size_t counted = 0;
    bool isInPlace = true;
    for (auto node = inOrder.rbegin(); node != inOrder.rend(); ++node) {
        if (!*node || (*node)->parent_ != this) continue;
        if (counted == children_.size() || children_[counted].get() != *node) {
            isInPlace = false;
            break;
        }
        (*node)->parent_ = nullptr;
        ++counted;
    }
    // Each marked child matched its place from the back, so the first `counted` entries are
    // exactly those to restore, after a mismatch too.
    for (std::size_t i = 0; i < counted; ++i) children_[i]->parent_ = this;
    return isInPlace;
}

void Group::lower(const std::vector<Node*>& inOrder) {
    // The level restacks its world on every frame, and mostly nothing has moved: then only those at the
    // back are looked at, not every child, and nothing is built.
    if (isAtBack(inOrder)) return;
    // A child without a parent is one that is on its way down. Of two mentions the last counts.
    std::vector<Ref<Node>> restacked;
    restacked.reserve(children_.size());
    // Lowering A and then B puts B at the very back: C, A, B becomes B, A, C.
    for (auto node = inOrder.rbegin(); node != inOrder.rend(); ++node) {
        if (!*node || (*node)->parent_ != this) continue;
        (*node)->parent_ = nullptr;
        restacked.emplace_back(*node);
    }
    // A null parent here means the child was already moved down. The exchange gives every child
    // its parent back, and the rest follow in their old order.
    for (Ref<Node>& child : children_)
        if (std::exchange(child->parent_, this)) restacked.push_back(std::move(child));
    children_ = std::move(restacked);
}

double Group::width() const {
    return isRemoved() ? lastSize_.x : Node::width();
}

double Group::height() const {
    return isRemoved() ? lastSize_.y : Node::height();
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> all;
    for (const Ref<Node>& child : children_) {
        const auto own = child->localBounds();
        if (!own) continue;
        const Bounds placed = child->localMatrix() * *own;
        all = all ? united(*all, placed) : placed;
    }
    return all;
}

Vec2 Group::anchorPoint() const {
    if (!anchorChildren) return {};
    // The box comes from the virtual call, so a container uses its fixed box. From -50 to 50 with
    // anchorX 0 this gives -50, which puts the left edge at the position.
    const Bounds box = localBounds().value_or(Bounds{});
    return {box.xMin + anchorX * box.width(), box.yMin + anchorY * box.height()};
}

void Group::draw(Painter& painter, const Placement& placement) {
    for (const Ref<Node>& child : children_) painter.drawNode(*child, placement);
}

Container::Container(double width, double height) {
    anchorChildren = true;
    Container::setSize(width, height);
}

void Container::setSize(double width, double height) {
    box_ = Bounds::around({}, std::max(width, 0.0) / 2, std::max(height, 0.0) / 2);
}

void Container::draw(Painter& painter, const Placement& placement) {
    if (!painter.isInView(placement.matrix * box_)) return;
    // A named local lives through the children's drawing; an unnamed temporary would end at once.
    const Painter::ClipScope clip(painter, box_, placement.matrix);
    Group::draw(painter, placement);
}

Group* stage() {
    return runState<Stage>().root;
}

void setBackgroundColor(Color color) {
    runState<Stage>().background = color;
}

Color backgroundColor() {
    return runState<Stage>().background;
}

Ref<Group> newGroup(Group* parent, double x, double y) {
    const auto group = newNode<Group>(parent);
    group->setPosition(x, y);
    return group;
}

Ref<Container> newContainer(Group* parent, double width, double height) {
    return newNode<Container>(parent, width, height);
}

void forEachShape(Node* node, const Hook<void(Shape&)>& visit) {
    if (!isLive(node)) return;
    const Ref<Node> held = node;
    if (Shape* shape = node->asShape()) return visit(*shape);
    // The visit may remove nodes. Going backward, losing the current child skips none, and the
    // second check passes over places that no longer exist.
    if (Group* group = node->asGroup())
        for (int i = group->numChildren() - 1; i >= 0; --i)
            if (i < group->numChildren()) forEachShape(group->children()[i], visit);
}

}  // namespace mirefall
