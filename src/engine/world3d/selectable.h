#pragma once

#include "engine/scene/component.h"
#include "engine/world3d/geometry.h"

namespace engine {

// Something in the world that can be tapped. A tap selects the nearest one under the finger.
class Selectable : public Component {
public:
    // With the place of the tap.
    static inline Event<Selectable&, Vec2> OnSelectGlobal;

    // Without a collider it is hit wherever the box around a model shown below its node is.
    explicit Selectable(std::string selectableName, std::optional<Collider> shape = {})
        : name(std::move(selectableName)), collider(shape) {}

    std::string name;
    std::optional<Collider> collider;
    // Only the shapes of its models are hit, so that what is seen between them can be tapped too.
    bool fitsTightly = false;
    // Under a tap, what ranks higher is hit before what stands nearer: a truck before the building it
    // passes and the ground it drives on.
    int rank = 0;
    // Small and on the move: it is hit as well anywhere in a thumb's height of the screen around its
    // middle, which its rank lets it take from what ranks lower.
    bool thumbSized = false;

    // What a tap there would select through the main camera, or null.
    static Selectable* pick(Vec2 screenPoint);
    static std::vector<Selectable*> allActive();

    // The part of the screen that it covers (x, y, width, height); none when it is out of view.
    std::optional<Vec4> screenRect() const;
    // A point at which a tap selects this one, as central as possible. `isFree` can rule out the
    // points that the UI covers.
    std::optional<Vec2> findTapPoint(const std::function<bool(Vec2)>& isFree = {}) const;

private:
    struct Shape {
        Collider collider;
        Mat4 toWorld;
        // When given, one of these has to be hit as well.
        const std::vector<Bounds>* details = nullptr;

        std::optional<float> hit(const Ray& ray) const;
    };

    void onCreate() override;
    std::vector<Shape> shapes() const;
    // How far along the ray it is hit, if at all.
    std::optional<float> hit(const Ray& ray, Vec2 screenPoint) const;
    std::optional<float> hitByThumb(const Ray& ray, Vec2 screenPoint) const;
};

} // namespace engine
