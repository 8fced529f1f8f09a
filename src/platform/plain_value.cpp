/*
 * Converts between JSON text and a flat map of simple values, in which nested values are not kept.
 */
#include "platform/plain_value.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

PlainValue plain(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    // Unsigned numbers count as integers too, so those beyond the signed range are singled out to
    // become doubles: 9223372036854775808 is the first.
    const bool tooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_integer() && !tooLarge) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    return {};
}

} // namespace

std::optional<PlainMap> parsePlainMap(std::string_view text) {
    const json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    PlainMap map;
    for (const auto& [key, value] : parsed.items()) map.emplace(key, plain(value));
    return map;
}

std::string toJson(const PlainMap& map) {
    json object = json::object();
    for (const auto& [key, value] : map) {
        json& field = object[key];
        std::visit(
            [&]<class T>(const T& held) {
                // Indexing has already created the field as null, which is how std::monostate is
                // written.
                if constexpr (!std::is_same_v<T, std::monostate>) field = held;
            },
            value);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace platform
