// Nodes that hold other nodes, drawn from the first child to the last.
#pragma once

#include <vector>

#include "platform/display/node.h"

namespace mirefall {

/// Its position is its children's origin, and its size their bounds.
class Group : public Node {
public:
    ~Group() override;

    /// Takes `child` from its parent, keeps its local coordinates and puts it on top. A removed group
    /// removes what it is given; a null or removed child is ignored.
    void insert(Node* child);
    /// The same at a place counted from 0, the back.
    void insert(int index, Node* child);
    /// Walk a copy, or by index, when the walk may add or remove.
    const std::vector<Ref<Node>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    void removeChildren();
    /// Sends these children to the back one after the other, in a single pass.
    void lower(const std::vector<Node*>& inOrder);

    double width() const override;
    double height() const override;
    Group* asGroup() override { return this; }
    std::optional<Bounds> localBounds() const override;
    Vec2 anchorPoint() const override;
    bool covers(Vec2) const override { return true; }
    void draw(Painter& painter, const Placement& placement) override;

    bool anchorChildren = false;  ///< Makes the anchor count.

private:
    friend class Node;
    /// True when the children `lower` is given already stand at the back in that order.
    bool isAtBack(const std::vector<Node*>& inOrder);

    std::vector<Ref<Node>> children_;
    Vec2 lastSize_;  ///< What it measured when it was removed.
};

/// A group of fixed size that clips its children, whose origin is its centre. It anchors its children.
class Container : public Group {
public:
    Container(double width, double height);

    void setSize(double width, double height) override;
    std::optional<Bounds> localBounds() const override { return box_; }
    bool covers(Vec2 local) const override { return box_.contains(local); }
    void draw(Painter& painter, const Placement& placement) override;

private:
    Bounds box_;
};

/// The root. What lies on it directly is above the scenes and survives them.
Group* stage();
void setBackgroundColor(Color color);
Color backgroundColor();

/// Makes a node of any class in `parent`, or on the stage when that is null.
template <class T, class... Args>
Ref<T> newNode(Group* parent, Args&&... args) {
    Ref<T> node = makeRef<T>(std::forward<Args>(args)...);
    (parent ? parent : stage())->insert(node);
    return node;
}

Ref<Group> newGroup(Group* parent, double x = 0, double y = 0);
Ref<Container> newContainer(Group* parent, double width, double height);

/// Calls `visit` for every shape at or under `node`, last child first.
void forEachShape(Node* node, const Hook<void(Shape&)>& visit);

}  // namespace mirefall
