#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// What a server's JSON object may hold for the game. Anything nested, and null, is std::monostate.
using PlainValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using PlainMap = std::map<std::string, PlainValue, std::less<>>;

// Empty unless the text is one JSON object. The text need not be trusted.
std::optional<PlainMap> parsePlainMap(std::string_view json);
std::string toJson(const PlainMap& map);

// Null when the key is absent or holds something else.
template <class T> const T* valueAt(const PlainMap& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace platform
