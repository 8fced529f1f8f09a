/*
 * Writes a draft next to the target, forces it to the disk and renames it over the target, so that
 * a reader finds either the old text or the new.
 */
#include "platform/desktop/files.h"

#include "engine/base/log.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace platform::desktop {

bool replaceFile(const std::string& path, const std::string& text) {
    // In the same folder, hence normally on the same file system, which rename needs.
    const std::string draft = path + ".new";
    bool written = false;
    // The "e" closes the file in any program started meanwhile.
    if (std::FILE* file = std::fopen(draft.c_str(), "we")) {
        // Without fsync before the rename, a power cut could leave the new name on missing data.
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                  fsync(fileno(file)) == 0;
        // fclose comes first in the condition so that it runs even after a failed write.
        written = std::fclose(file) == 0 && written;
    }
    if (written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    engine::log::warning("{0} cannot be written: {1}", path, std::strerror(errno));
    return false;
}

} // namespace platform::desktop
