#pragma once

#include <string>

namespace platform::desktop {

// Replaces the file whole or not at all. A failure is logged.
bool replaceFile(const std::string& path, const std::string& text);

} // namespace platform::desktop
