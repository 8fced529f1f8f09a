#pragma once

#include "platform/camera.h"

#include <span>
#include <string>

namespace platform::desktop {

// A V4L2 device that streams YUYV, as webcams do. Asking for a frame never waits.
class VideoCamera : public Camera {
public:
    explicit VideoCamera(std::string devicePath) : path(std::move(devicePath)) {}
    ~VideoCamera() override { VideoCamera::stop(); }

    bool start() override;
    void stop() override;
    bool isPlaying() const override { return device >= 0; }
    std::shared_ptr<const CameraFrame> latestFrame() override;

private:
    bool chooseFormat();
    bool beginStreaming();

    std::string path;
    int device = -1;
    int width = 0, height = 0, bytesPerLine = 0;
    std::vector<std::span<std::uint8_t>> buffers;
    std::shared_ptr<const CameraFrame> latest;
};

} // namespace platform::desktop
