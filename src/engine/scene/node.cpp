/*
 * Keeps a tree of nodes whose position, rotation and scale are stored relative to the parent;
 * world values are worked out anew on each call by walking up the parents. The active flag is
 * stored instead, so switching or reparenting a node ends in refreshActive, which spreads the new
 * state downwards and then tells the affected components. A move takes the node out of one child
 * list and puts it into another, and a local unique_ptr owns it in between.
 */
#include "engine/scene/node.h"

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

#include <algorithm>
#include <optional>

namespace engine {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

// Last made, first gone, so that nothing outlives what it was built on.
Node::~Node() {
    while (!childNodes.empty()) childNodes.pop_back();
    while (!ownComponents.empty()) ownComponents.pop_back();
}

Mat4 Node::localMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation matrix makes scale act first, along the node's own axes,
    // then rotation, then position.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

// Most nodes only group others, and need no multiplication.
Mat4 Node::worldMatrix() const {
    std::optional<Mat4> matrix;
    for (const Node* step = this; step; step = step->parentNode) {
        if (step->position == Vec3(0) && step->rotation == NoRotation && step->scale == Vec3(1)) continue;
        // An ancestor goes on the left, so that it acts after everything below it.
        matrix = matrix ? step->localMatrix() * *matrix : step->localMatrix();
    }
    return matrix.value_or(Mat4(1));
}

Vec3 Node::worldPosition() const {
    Vec3 point = position;
    for (const Node* above = parentNode; above; above = above->parentNode)
        point = above->position + above->rotation * (above->scale * point);
    return point;
}

Quat Node::worldRotation() const {
    return parentNode ? parentNode->worldRotation() * rotation : rotation;
}

void Node::setWorldPosition(Vec3 to) {
    // The inverse exists only while no ancestor has a zero scale.
    position = parentNode ? Vec3(glm::inverse(parentNode->worldMatrix()) * Vec4(to, 1)) : to;
}

void Node::setWorldRotation(Quat to) {
    rotation = parentNode ? glm::inverse(parentNode->worldRotation()) * to : to;
}

Node& Node::addChild(std::string childName, bool startActive) {
    Node& child = *childNodes.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parentNode = this;
    child.activeSelf = startActive;
    // Set directly, without refreshActive, as a new node has no components to tell.
    child.active = startActive && active;
    return child;
}

std::unique_ptr<Node> Node::detach() {
    // Needs a parent: a node without one is in no list that it could be taken from.
    auto& siblings = std::exchange(parentNode, nullptr)->childNodes;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::setParent(Node& newParent) {
    auto self = detach();
    newParent.childNodes.push_back(std::move(self));
    parentNode = &newParent;
    for (const auto& component : ownComponents) component->onMoved();
    refreshActive();
}

void Node::setSiblingIndex(std::size_t index) {
    Node* const above = parentNode;
    auto self = detach();
    auto& siblings = above->childNodes;
    // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C. An
    // index past the end means last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    parentNode = above;
    for (const auto& component : ownComponents) component->onMoved();
}

Node* Node::findNode(std::string_view wanted) const {
    for (const auto& child : childNodes) {
        if (child->name == wanted) return child.get();
        // A match deep under the first child comes before the second child itself.
        if (Node* found = child->findNode(wanted)) return found;
    }
    return nullptr;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->isInside(ancestor));
}

void Node::setActive(bool on) {
    activeSelf = on;
    refreshActive();
}

// The whole subtree knows its new state before any component is told, because a component may
// switch or move nodes in its callback.
void Node::refreshActive() {
    std::vector<Component*> affected;
    spreadActive(affected);
    for (Component* component : affected) component->refreshEnabled();
}

void Node::spreadActive(std::vector<Component*>& affected) {
    const bool now = activeSelf && (!parentNode || parentNode->active);
    // Nodes below take their state from this flag and their own switches, so if it stays the same,
    // nothing below can change.
    if (now == active) return;
    active = now;
    for (const auto& component : ownComponents) {
        // Routines end here, before any component hears of the change.
        if (!active) component->stopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : childNodes) child->spreadActive(affected);
}

void Node::destroy() {
    Engine::current().destroyLater(*this);
}

void Node::attach(Component* owned) {
    // Owned and listed first, so that code reached from create can already find the component with
    // get.
    ownComponents.emplace_back(owned);
    owned->create(*this);
}

std::vector<Component*> Node::subtreeComponents() const {
    std::vector<Component*> all;
    const auto collect = [&all](const Node& node, const auto& recurse) -> void {
        // A node's own components come before those of its children, in the order they were added.
        for (const auto& component : node.ownComponents) all.push_back(component.get());
        for (const auto& child : node.childNodes) recurse(*child, recurse);
    };
    collect(*this, collect);
    return all;
}

} // namespace engine
