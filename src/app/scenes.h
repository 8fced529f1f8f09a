#pragma once

namespace engine {
class Node;
}

namespace haulton {

// What starts the game and then stays for the whole run: the loading view and the services that
// must be ready before the game scene.
void buildFirstScene(engine::Node& scene);

// The game itself. It is made once; maps are switched inside it.
void buildGameScene(engine::Node& scene);

} // namespace haulton
