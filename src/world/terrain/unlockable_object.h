#pragma once

#include "engine/scene/component.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace haulton {

// Scenery that comes or goes with the purchase of a building or with a player level. Its node must
// be active until it has decided whether to show, which it does as soon as the hub knows the level
// (see MapsController::showLevel), and at the latest on its first frame; from then on it switches
// the node itself.
class UnlockableObject : public engine::Component {
public:
    // None, and a level below 1, are no rule.
    struct Rules {
        MapType map = MapType::Common;
        BuildingType enableAtBuildingBought = BuildingType::None;
        BuildingType disableAtBuildingBought = BuildingType::None;
        int enableAtLv = -1;
        int disableAtLv = -1;
        // From the purchase until it appears, in seconds.
        float delay = 0;
    };

    explicit UnlockableObject(Rules chosen) : rules(chosen) {}

    // Optional, and on this node or below it. The root is what a purchase reveals.
    engine::Node* go_root = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleSystem* vfx_appearanceChange = nullptr;

    // Shows or hides it by its rules, the first time only.
    void decide();

protected:
    virtual void addListeners();

private:
    void onCreate() override;
    void onStart() override;
    void checkShow(bool withAnimation);
    void reveal(bool withAnimation);
    bool isBought(BuildingType building) const;
    bool isDue() const;

    const Rules rules;
    bool decided = false;
};

class Road : public UnlockableObject {
public:
    using UnlockableObject::UnlockableObject;
};

class RoadBlock : public UnlockableObject {
public:
    using UnlockableObject::UnlockableObject;
};

} // namespace haulton
