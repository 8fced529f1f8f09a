/*
 * Shows a model of the building on offer on a stage of its own while the buy popup is open. The
 * popup's event drives it: opening spawns a fresh model under the stand and fits the camera to it,
 * closing hides the preview and destroys the model. The popup must already hold its building when
 * the event comes, or the stand stays empty.
 */
#include "world/views/building_info_3d_controller.h"

#include "engine/assets/data_folder.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/models.h"
#include "engine/world3d/stage.h"
#include "world/building_looks.h"
#include "world/buildings_controller.h"
#include "world/views/popup_buy_new_building_controller.h"

namespace haulton {

void BuildingInfo3DController::onCreate() {
    go_root = &node().addChild("preview", false);
    ownStage = &go_root->add<engine::Stage>();
    t_stand = &go_root->addChild("stand");
}

void BuildingInfo3DController::onStart() {
    PopupBuyNewBuildingController::OnBuildingInfoOpen.subscribe(this, &BuildingInfo3DController::onBuildingInfoOpen);
}

void BuildingInfo3DController::onBuildingInfoOpen(bool open) {
    go_root->setActive(open);
    // Before the early return, so that the last model goes on closing too, and two openings in a
    // row leave just one.
    if (go_display) go_display->destroy();
    if (!open) return;
    const auto* popup = PopupBuyNewBuildingController::Instance;
    if (!popup || !popup->getCurrentBuildingData())
        return engine::log::warning("May not happen, buy new building popup info controller is Null");

    const BuildingData& data = *popup->getCurrentBuildingData();
    const BuildingProfile& profile =
        *BuildingsController::Instance->getBuildingProfile(data.mapType, data.bulidingType);
    const std::string model = engine::document<BuildingLooks>().body(profile, data.mapType, data.buildingAp);
    go_display = t_stand->spawn<engine::MeshRenderer>("display", model).node();
    frame(model);
}

void BuildingInfo3DController::frame(const std::string& model) {
    constexpr float Margin = 1.15f;
    engine::Camera& camera = ownStage->camera();
    camera.orthographic = true;
    // Set before up() is read, since that follows from the rotation.
    camera.node().rotation = engine::eulerRotation(engine::Camera::TownAngles);

    // The picture is wide, so only the height that the model takes in it matters.
    const engine::Vec3 up = camera.up();
    // Starting from 0 keeps the stand's origin in the picture. A model from 0 to 8 along up puts
    // the camera at 4, with a size of 1.15 * 8 / 2 = 4.6.
    float lowest = 0, highest = 0;
    for (const engine::Bounds& shape : engine::modelShapeBounds(model)) {
        // The absolute parts of up give the reach of the box's farthest corner, whichever way the
        // axis leans.
        const float middle = glm::dot(shape.center(), up), reach = glm::dot(shape.size(), glm::abs(up)) / 2;
        lowest = std::min(lowest, middle - reach);
        highest = std::max(highest, middle + reach);
    }
    camera.node().position = up * (lowest + highest) / 2.f;
    camera.orthographicSize = Margin * (highest - lowest) / 2;
}

} // namespace haulton
