#pragma once

#include "engine/scene/component.h"

namespace haulton {

// A developer's screenshot. The game may run without drawing, so it only asks whoever does draw.
class ScreenCaptureController : public engine::Component {
public:
    // The file, and the samples for each pixel if not the usual number.
    static inline engine::Event<const std::string&, std::optional<int>> OnCapture;

    std::string fileName;
    bool useAntiAliasing = true;

    void capture() { OnCapture(fileName + ".png", useAntiAliasing ? std::optional(FineSamples) : std::nullopt); }

private:
    static constexpr int FineSamples = 8;
};

} // namespace haulton
