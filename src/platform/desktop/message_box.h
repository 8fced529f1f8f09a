#pragma once

#include <string>

namespace platform {

// Tells the player, in a window of its own, why the game has stopped, and waits for OK. Where nobody
// could answer it (no display, or SDL's offscreen or dummy driver) it shows nothing.
void showFailure(const std::string& text);

} // namespace platform
