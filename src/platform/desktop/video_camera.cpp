/*
 * Captures pictures from a Video4Linux device through buffers shared with the driver. start()
 * opens the device, settles the format, then maps and queues the buffers; latestFrame() takes back
 * a filled one, converts it to RGBA and queues it again. Frames own their pixels, so they outlive
 * both the buffer and stop().
 */
#include "platform/desktop/video_camera.h"

#include "engine/base/log.h"

#include <cstring>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform::desktop {
namespace {

constexpr unsigned WantedWidth = 640, WantedHeight = 480, WantedBuffers = 3;

v4l2_buffer captureBuffer(unsigned index = 0) {
    return {.index = index, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
}

// Two pixels share their colour: Y U Y V, in the video range of BT.601.
CameraFrame fromYuyv(const std::uint8_t* bytes, int width, int height, int bytesPerLine) {
    CameraFrame frame{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
    const auto level = [](int scaled) { return static_cast<std::uint8_t>(std::clamp(scaled / 256, 0, 255)); };
    std::uint8_t* out = frame.rgba.data();
    for (int row = 0; row < height; ++row, bytes += bytesPerLine) {
        for (int column = 0; column < width; ++column, out += 4) {
            // Columns 4 and 5 both use the four bytes from 8 on: their brightness is at 8 and 10,
            // their shared colour at 9 and 11.
            const std::uint8_t* pair = bytes + column / 2 * 4;
            // The factors are scaled by 256, which level() divides out. White, 235 with both
            // colours at 128, gives 298 * 219 / 256 = 254 in each channel. Alpha keeps the 255 it
            // was filled with.
            const int y = 298 * (bytes[column * 2] - 16), u = pair[1] - 128, v = pair[3] - 128;
            out[0] = level(y + 409 * v);
            out[1] = level(y - 100 * u - 208 * v);
            out[2] = level(y + 516 * u);
        }
    }
    return frame;
}

} // namespace

bool VideoCamera::start() {
    if (isPlaying()) return true;
    // Without O_NONBLOCK, latestFrame() would wait in VIDIOC_DQBUF for the next picture.
    device = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (device >= 0 && chooseFormat() && beginStreaming()) return true;
    // Logged before stop(), whose own calls could change errno.
    engine::log::warning("There is no camera: {0}: {1}", path, std::strerror(errno));
    stop();
    return false;
}

bool VideoCamera::chooseFormat() {
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    format.fmt.pix = {.width = WantedWidth, .height = WantedHeight, .pixelformat = V4L2_PIX_FMT_YUYV};
    if (ioctl(device, VIDIOC_S_FMT, &format) != 0) return false;
    // The driver may settle on another size than the one asked for, so its answer is what counts.
    // An odd width loses a column, as pixels come in pairs: 641 becomes 640.
    width = static_cast<int>(format.fmt.pix.width) / 2 * 2;
    height = static_cast<int>(format.fmt.pix.height);
    bytesPerLine = std::max(static_cast<int>(format.fmt.pix.bytesperline), width * 2);
    // No system call fails when the driver offers another pixel format, so the reason that start()
    // logs is set by hand.
    errno = ENOTSUP;
    return format.fmt.pix.pixelformat == V4L2_PIX_FMT_YUYV;
}

bool VideoCamera::beginStreaming() {
    v4l2_requestbuffers wanted{.count = WantedBuffers, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    if (ioctl(device, VIDIOC_REQBUFS, &wanted) != 0) return false;
    // The driver may grant another number of buffers, and count now holds it.
    for (unsigned index = 0; index < wanted.count; ++index) {
        v4l2_buffer buffer = captureBuffer(index);
        if (ioctl(device, VIDIOC_QUERYBUF, &buffer) != 0) return false;
        void* memory = mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, device, buffer.m.offset);
        if (memory == MAP_FAILED) return false;
        // Kept before it is queued, so that stop() unmaps it even if queuing fails. Its place in
        // the list is the driver's index, which latestFrame() relies on.
        buffers.emplace_back(static_cast<std::uint8_t*>(memory), buffer.length);
        if (ioctl(device, VIDIOC_QBUF, &buffer) != 0) return false;
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    return ioctl(device, VIDIOC_STREAMON, &type) == 0;
}

// Also clears up after a start that failed halfway. The exchanges leave no buffers and no device
// behind, so a second call does nothing.
void VideoCamera::stop() {
    for (const auto buffer : std::exchange(buffers, {})) munmap(buffer.data(), buffer.size());
    if (device >= 0) close(std::exchange(device, -1));
    latest = nullptr;
}

std::shared_ptr<const CameraFrame> VideoCamera::latestFrame() {
    v4l2_buffer buffer = captureBuffer();
    // With no new picture ready the call fails at once, and the previous frame is returned, or
    // null before the first.
    if (!isPlaying() || ioctl(device, VIDIOC_DQBUF, &buffer) != 0) return latest;
    const std::span<std::uint8_t> bytes = buffers.at(buffer.index);
    // A picture cut short is dropped, as converting it would read stale bytes: 480 lines of 1280
    // bytes need 614400.
    if (std::min<std::size_t>(buffer.bytesused, bytes.size()) >= static_cast<std::size_t>(bytesPerLine) * height)
        latest = std::make_shared<const CameraFrame>(fromYuyv(bytes.data(), width, height, bytesPerLine));
    // Given back only after the conversion, since the driver may write to a queued buffer at any
    // time. A dropped picture's buffer goes back too, or the driver would run out of them.
    ioctl(device, VIDIOC_QBUF, &buffer);
    return latest;
}

} // namespace platform::desktop
