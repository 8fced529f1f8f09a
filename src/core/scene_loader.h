#pragma once

#include "engine/scene/component.h"

namespace haulton {

// Puts a scene together behind whatever is on the screen, and reports its progress from 0 to 1.
class SceneLoader : public engine::Component {
public:
    using Build = std::function<void(engine::Node& scene)>;

    engine::Event<float> OnProgressChanged;

    explicit SceneLoader(Build buildScene) : build(std::move(buildScene)) {}

    void load() { startRoutine(loading()); }

private:
    engine::Routine loading();

    Build build;
};

} // namespace haulton
