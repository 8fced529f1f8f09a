#pragma once

#include "engine/scene/engine.h"

namespace haulton {

// Hides its node from players.
class OnlyDisplayAtDevBuild : public engine::Component {
    void onCreate() override { setActive(engine::isDevelopment()); }
};

} // namespace haulton
