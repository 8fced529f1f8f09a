#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Four bytes a pixel, red first, the top row first.
struct CameraFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The rear camera.
class Camera {
public:
    virtual ~Camera() = default;

    virtual bool hasPermission() const { return true; }
    virtual void requestPermission() {}

    // False, and a log line, when there is no camera to be had.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Null before the first picture; the same frame until a newer one has come.
    virtual std::shared_ptr<const CameraFrame> latestFrame() = 0;

    // How the picture must be turned and flipped to stand upright.
    virtual int rotationDegrees() const { return 0; }
    virtual bool isMirroredVertically() const { return false; }
};

} // namespace platform
