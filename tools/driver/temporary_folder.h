/*
 * Makes a folder of its own under the system's temporary path and deletes it with all its contents
 * on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace driver {

// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "haulton-XXXXXX") {
        // mkdtemp overwrites the X's in place, so path then holds the real name.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make the folder " + path);
    }
    // Two owners would delete the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

} // namespace driver
