/*
 * Keeps settings as doubles and notes which keys changed, for SaveFile to write at its next
 * commit.
 */
#include "engine/save/preferences.h"

#include "engine/base/numbers.h"
#include "engine/save/save_file.h"

namespace engine {

int Preferences::getInt(const std::string& key, int fallback) const {
    return has(key) ? toInt(values.at(key)) : fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    // Converting a double beyond float's range is undefined, so 1e300 is clamped to the largest
    // float.
    constexpr double Largest = std::numeric_limits<float>::max();
    return has(key) ? static_cast<float>(std::clamp(values.at(key), -Largest, Largest)) : fallback;
}

// NaN, infinities and unchanged values are dropped.
void Preferences::set(const std::string& key, double value) {
    if (!std::isfinite(value) || (has(key) && values.at(key) == value)) return;
    values[key] = value;
    changed.insert(key);
}

Preferences& preferences() {
    return save().preferences;
}

} // namespace engine
