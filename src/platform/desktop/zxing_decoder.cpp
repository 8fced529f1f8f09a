/*
 * Reads QR codes from camera frames on the worker's thread and sends the text back through the
 * engine's dispatcher.
 */
#include "platform/desktop/zxing_decoder.h"

#include "engine/scene/engine.h"

// Asks older versions of the library for UTF-8, which newer ones give anyway.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace platform::desktop {
namespace {

std::string textIn(const CameraFrame& frame) {
    try {
        const ZXing::ImageView image(frame.rgba.data(), frame.width, frame.height, ZXing::ImageFormat::RGBX);
        const auto result = ZXing::ReadBarcode(image, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
        return result.isValid() ? result.text() : "";
    } catch (const std::exception&) {
        // A failure inside the library counts as no code, so `done` is still called.
        return "";
    }
}

} // namespace

void ZXingDecoder::decode(std::shared_ptr<const CameraFrame> frame, std::function<void(const std::string&)> done) {
    worker.post([frame, done, dispatcher = engine::dispatcher(), underWay = engine::dispatcher().beginWork()] {
        // The capture does the decoding here, on the worker's thread; the dispatcher receives only
        // the finished text. Holding `frame` keeps its pixels alive until then.
        dispatcher.post([done, text = textIn(*frame)] { done(text); });
    });
}

} // namespace platform::desktop
