/*
 * Puts containers and widgets of the interface over the 3D city, using infoCam to hold the
 * containers and mainCam to find a widget's place on screen.
 */
#include "world/views/over_city.h"

#include "engine/widgets/builder.h"
#include "engine/world3d/camera.h"
#include "world/camera_controller.h"
#include "world/views/indicator_view_controller.h"

namespace haulton {

engine::Node& addLayerOverCity(std::string name) {
    ui::Widget& overCity = *CameraController::Instance->infoCam;
    engine::Node* container = ui::Builder(overCity).box(std::move(name)).cover();
    container->setSiblingIndex(0);
    overCity.node().add<IndicatorViewController>().list_go.emplace_back(container);
    return *container;
}

void pinOver(ui::Widget& widget, engine::Node& target, float height) {
    // Holds a handle instead of a reference, because the node may be destroyed before the widget;
    // the pin then yields 0.
    widget.pin = [below = engine::Handle(&target), height] {
        if (!below) return engine::Vec2(0);
        return CameraController::Instance->mainCam->worldToScreen(below->worldPosition() + engine::Up * height);
    };
}

} // namespace haulton
