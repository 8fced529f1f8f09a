#include "core/scene_loader.h"

#include "engine/scene/engine.h"

namespace haulton {

// A scene is ready only when its components have had their first frame.
engine::Routine SceneLoader::loading() {
    OnProgressChanged(0);
    build(engine::Engine::current().root().addChild("GameScene"));
    co_await engine::nextFrame();
    OnProgressChanged(1);
}

} // namespace haulton
