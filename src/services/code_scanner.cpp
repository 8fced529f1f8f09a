/*
 * Polls the camera on a timer and passes one frame at a time to the decoder, raising OnDecoded
 * when text is found.
 */
#include "services/code_scanner.h"

#include "platform/qr_decoder.h"
#include "platform/services.h"

namespace haulton {
namespace {

constexpr double SecondsBetweenFrames = 0.2;

} // namespace

void CodeScanner::start() {
    callEvery(0, SecondsBetweenFrames, &CodeScanner::scanFrame);
}

void CodeScanner::stop() {
    cancelCall(&CodeScanner::scanFrame);
    scanning.end();
    // A decoding dropped by stop() returns before it clears this flag, and a flag left set would
    // keep the next start from taking frames.
    decoding = false;
}

void CodeScanner::scanFrame() {
    const auto frame = decoding ? nullptr : platform::services().camera->latestFrame();
    if (!frame) return;
    decoding = true;
    platform::services().qrDecoder->decode(frame, [this, wanted = engine::Handle(scanning)](const std::string& text) {
        if (!wanted) return;
        // Cleared for an empty text too, or one frame without a code would end the scanning.
        decoding = false;
        if (!text.empty()) OnDecoded(text);
    });
}

} // namespace haulton
