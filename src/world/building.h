#pragma once

#include "engine/scene/component.h"
#include "world/building_type.h"
#include "world/map_type.h"

#include <optional>

namespace engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace haulton {

class BuildBuildingIndicator;
class StateBuildingDisplay;
class UnlockNewManufactureIndicator;
struct BuildingData;
struct BuildingProfile;

// A building as it stands in the city: hidden while it is locked, a building site until it is
// bought, and then the body of its appearance. It switches its own node, below a Map, on and off.
class Building : public engine::Component {
public:
    Building(MapType onMap, BuildingType ofType) : map(onMap), type(ofType) {}

    // Common for a building that all maps share.
    const MapType map;
    const BuildingType type;
    // The middle of its plot, where the camera aims.
    engine::Node* pt_center = nullptr;
    // Held while it is shown; the last one by the warehouse only.
    engine::Handle<StateBuildingDisplay> stateDisplay;
    engine::Handle<BuildBuildingIndicator> buildBuildingIndicator;
    engine::Handle<UnlockNewManufactureIndicator> unlockNewManufactureIndicator;

    // The point over its centre on which an indicator can stand without hiding it.
    engine::Vec3 rooftop();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void takeIndicators();
    void addListeners();
    bool isThis(MapType otherMap, BuildingType otherType) const;
    void checkShow(bool showAppearanceVFX);
    void show(const std::string& model);
    void enableBuildVFX(bool on);

    const BuildingData* _buildingData = nullptr;
    const BuildingProfile* profile = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::ParticleSystem *vfx_build = nullptr, *vfx_appearanceChange = nullptr;
    engine::Animator* animator_building = nullptr;
    std::optional<float> rooftopHeight;
};

} // namespace haulton
