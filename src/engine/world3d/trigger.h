#pragma once

#include "engine/scene/component.h"
#include "engine/world3d/geometry.h"

namespace engine {

// A box that trigger volumes notice. Both kinds stand upright, and only their footprints on the
// ground are compared.
class TriggerBody : public Component {
public:
    TriggerBody(Vec3 center, Vec3 size) : box(Bounds::around(center, size)) {}

    Bounds box;

private:
    void onCreate() override;
};

// A box that tells which bodies come and go, once a frame after the late updates. A body that is
// switched off leaves; one that is destroyed is just forgotten, as all are when the volume is
// switched off.
class TriggerVolume : public Component {
public:
    TriggerVolume(Vec3 center, Vec3 size) : box(Bounds::around(center, size)) {}

    Event<TriggerBody&> OnEnter, OnStay, OnExit;
    Bounds box;

private:
    friend class TriggerPass;

    void onCreate() override;
    void onEnable() override;
    void report(const std::vector<TriggerBody*>& touching);

    std::vector<Handle<TriggerBody>> inside;
};

} // namespace engine
