#pragma once

#include "engine/scene/component.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace haulton {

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

private:
    void onCreate() override;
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
};

} // namespace haulton
