#pragma once

#include "engine/scene/singleton.h"

namespace engine {
class Stage;
}

namespace haulton {

// Shows the building that is on offer, on its stand, for as long as the buy popup is open.
class BuildingInfo3DController : public engine::Singleton<BuildingInfo3DController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated building info 3d controller");

    engine::Stage& stage() const { return *ownStage; }

private:
    void onCreate() override;
    void onStart() override;
    void onBuildingInfoOpen(bool open);
    void frame(const std::string& model);

    engine::Stage* ownStage = nullptr;
    engine::Node *go_root = nullptr, *t_stand = nullptr;
    engine::Handle<engine::Node> go_display;
};

} // namespace haulton
