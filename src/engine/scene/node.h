#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// One object of the tree that holds both the city and the UI. It owns its children and its
// components, so a plain pointer into one's own subtree is safe; anything else is kept as a Handle.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    // Relative to the parent.
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};

    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 worldPosition() const;
    Quat worldRotation() const;
    void setWorldPosition(Vec3 to);
    void setWorldRotation(Quat to);

    Node& addChild(std::string childName, bool startActive = true);
    Node* parent() const { return parentNode; }
    const std::vector<std::unique_ptr<Node>>& children() const { return childNodes; }
    // Becomes the last child, keeping its local transform. Also brings a node to the front.
    void setParent(Node& newParent);
    void setSiblingIndex(std::size_t index);
    // The first descendant of that name, depth first.
    Node* findNode(std::string_view wanted) const;
    // True for the ancestor itself too.
    bool isInside(const Node& ancestor) const;

    void setActive(bool on);
    bool isActiveSelf() const { return activeSelf; }
    // This node and all above it are switched on.
    bool isActive() const { return active; }

    // Takes effect at the end of the frame.
    void destroy();

    // The component is created at once and, on an active node, enabled at once.
    template <class T, class... Args> T& add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        attach(component);
        return *component;
    }

    // A new child with one component on it.
    template <class T, class... Args> T& spawn(std::string childName, Args&&... args) {
        return addChild(std::move(childName)).add<T>(std::forward<Args>(args)...);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }

    template <class T> T* get() const {
        for (const auto& component : ownComponents)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    // These look at this node too, and at inactive ones.
    template <class T> T* getInParents() const {
        T* found = get<T>();
        return found || !parentNode ? found : parentNode->getInParents<T>();
    }
    template <class T> T* getInChildren() const {
        if (T* found = get<T>()) return found;
        for (const auto& child : childNodes)
            if (T* found = child->getInChildren<T>()) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> getAllInChildren() const {
        std::vector<T*> found;
        for (Component* component : subtreeComponents())
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }

private:
    friend class Engine;

    void attach(Component* owned);
    std::unique_ptr<Node> detach();
    void refreshActive();
    void spreadActive(std::vector<Component*>& affected);
    std::vector<Component*> subtreeComponents() const;

    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Component>> ownComponents;
    std::vector<std::unique_ptr<Node>> childNodes;
    bool activeSelf = true;
    bool active = true;
};

} // namespace engine
