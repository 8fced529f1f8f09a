#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace platform {
struct CameraFrame;
}
namespace ui {
class Image;
}

namespace haulton {

// Starts the camera, once the player allows it, and keeps its picture upright in an image.
class PreviewController : public engine::Component {
public:
    static constexpr float sizeDeltaY = 476;

    engine::Event<> onStartedWork, onNoCamera;
    // Needed from onStartedWork on.
    engine::Handle<ui::Image> rawimg;

    void StartWork();
    void StopWork();

private:
    void checkPermission();
    void showPicture();
    void fitPicture();

    std::shared_ptr<const platform::CameraFrame> shown;
};

} // namespace haulton
