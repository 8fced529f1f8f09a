#pragma once

#include "platform/camera.h"

#include <functional>
#include <string>

namespace platform {

class QrDecoder {
public:
    virtual ~QrDecoder() = default;

    // Works off the main thread. `done` runs on the main thread, with the empty text when the
    // picture holds no code.
    virtual void decode(std::shared_ptr<const CameraFrame> frame, std::function<void(const std::string&)> done) = 0;
};

} // namespace platform
