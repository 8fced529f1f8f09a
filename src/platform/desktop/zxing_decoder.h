/*
 * Decodes QR codes on a thread of its own.
 */
#pragma once

#include "platform/desktop/worker.h"
#include "platform/qr_decoder.h"

namespace platform::desktop {

class ZXingDecoder : public QrDecoder {
public:
    void decode(std::shared_ptr<const CameraFrame> frame, std::function<void(const std::string&)> done) override;

private:
    // Its destructor waits for a decode already running.
    Worker worker;
};

} // namespace platform::desktop
