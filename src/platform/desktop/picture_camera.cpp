/*
 * Decodes the picture file once in start() and then hands out that same shared frame until stop()
 * drops it; callers that still hold the frame keep it.
 */
#include "platform/desktop/picture_camera.h"

#include "engine/base/log.h"

#include <stb_image.h>

namespace platform::desktop {

bool PictureCamera::start() {
    constexpr int Channels = 4;
    CameraFrame frame;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &frame.width, &frame.height, nullptr, Channels), stbi_image_free);
    if (!pixels) {
        engine::log::warning("There is no camera: \"{0}\" is no picture", file);
        return false;
    }
    // Channels holds for each file, since stb_image was asked to convert to four.
    frame.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(frame.width) * frame.height * Channels);
    picture = std::make_shared<const CameraFrame>(std::move(frame));
    return true;
}

} // namespace platform::desktop
