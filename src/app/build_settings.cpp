/*
 * Holds the values fixed by the build and finds the game's folders from the running program's own
 * path.
 */
#include "app/build_settings.h"

#include <filesystem>

namespace haulton::build {

const char* const Version = HAULTON_VERSION;
const char* const SavePassword = HAULTON_SAVE_PASSWORD;
const bool Development = HAULTON_DEVELOPMENT;

std::string resourceFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share" / "haulton" / name;
    // The folder beside the program wins, and is also the answer when neither exists.
    // /usr/bin/haulton may lead to /usr/share/haulton/data.
    return fs::exists(programs / name) || !fs::exists(installed) ? programs / name : installed;
}

} // namespace haulton::build
