#pragma once

#include "engine/scene/component.h"

#include <string>

namespace haulton {

// Reads QR codes off the platform's camera while that plays: a few frames a second go to the
// decoder, one at a time. Starting and stopping the camera itself is the page's business.
class CodeScanner : public engine::Component {
public:
    // For every frame in which there is a code, so again and again for one that stays in view.
    engine::Event<const std::string&> OnDecoded;

    void start();
    // A decoding that is under way reports nothing.
    void stop();

private:
    void scanFrame();

    engine::Lifetime scanning;
    bool decoding = false;
};

} // namespace haulton
