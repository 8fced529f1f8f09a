#pragma once

#include "engine/base/ordered_map.h"

#include <string>
#include <vector>

namespace platform {

// Where the outside services are found. Later sources override earlier ones.
class Settings {
public:
    // The first file names every setting there is; the second, the player's own, may be absent.
    // Overrides are "KEY=VALUE". Throws std::runtime_error with a line that the player can act on.
    static Settings load(const std::string& shippedFile, const std::string& playerFile,
                         const std::vector<std::string>& overrides);

    // Empty when it is not set.
    std::string get(const std::string& key) const;

private:
    engine::OrderedMap<std::string, std::string> values;
};

} // namespace platform
