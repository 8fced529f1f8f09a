#pragma once

#include <string>

// What the build was configured with.
namespace haulton::build {

extern const char* const Version;
// Never logged or shown.
extern const char* const SavePassword;
extern const bool Development;

// A folder of the game's own, such as "data": beside the program, or where it was installed.
std::string resourceFolder(const std::string& name);

} // namespace haulton::build
