#pragma once

namespace platform {
class Window;
}
namespace platform::desktop {
class FolderLock;
}

namespace haulton {

class Application;

// Runs sixty frames a second until the game asks to quit. A slow machine skips drawing, not steps;
// a minimised game does neither.
void runFrames(Application& game, platform::Window& window, const platform::desktop::FolderLock& lock);

} // namespace haulton
