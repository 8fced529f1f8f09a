#pragma once

#include "platform/camera.h"

#include <string>

namespace platform::desktop {

// A camera that is held over one picture file.
class PictureCamera : public Camera {
public:
    explicit PictureCamera(std::string pictureFile) : file(std::move(pictureFile)) {}

    bool start() override;
    void stop() override { picture = nullptr; }
    bool isPlaying() const override { return picture != nullptr; }
    std::shared_ptr<const CameraFrame> latestFrame() override { return picture; }

private:
    std::string file;
    std::shared_ptr<const CameraFrame> picture;
};

} // namespace platform::desktop
