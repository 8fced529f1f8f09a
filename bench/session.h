#pragma once

#include "cost.h"
#include "driver/rig.h"
#include "engine/render/renderer.h"
#include "platform/desktop/window.h"
#include "saves.h"
#include "world/map_type.h"

namespace bench {

// The game starts on the last of them.
inline constexpr haulton::MapType Maps[] = {haulton::MapType::Map2, haulton::MapType::Map3, haulton::MapType::Map1};

// The game on a copy of a save and in a real window, stepped and timed frame by frame.
class Session {
public:
    struct Frame {
        Cost logic, whole;
    };

    explicit Session(const Save& save);

    // Steps, draws and shows it. The player's deed counts as part of its logic.
    Frame frame(const engine::Action& deed = nullptr);
    // Goes back to a city with nothing open.
    void closeAll();

private:
    driver::TemporaryFolder folder;
    platform::Window window{{.title = "Benchmark"}};
    engine::Renderer renderer;

public:
    driver::Rig rig;
};

} // namespace bench
