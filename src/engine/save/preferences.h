#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

// Small plain settings, such as the volume. They are stored with the save but are no part of the
// game: starting again leaves them alone.
class Preferences {
public:
    bool has(const std::string& key) const { return values.contains(key); }
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }

private:
    friend class SaveFile;

    void set(const std::string& key, double value);

    std::map<std::string, double> values;
    std::set<std::string> changed;
};

// Those of the save that is open.
Preferences& preferences();

} // namespace engine
