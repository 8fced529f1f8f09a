#include "engine/base/enum.h"

#include "engine/base/text.h"

#include <algorithm>

namespace engine {

EnumTable::EnumTable(std::string_view name, std::string_view declaration) : typeName(name) {
    int next = 0;
    for (std::string_view member : split(declaration, ',')) {
        const auto sides = split(member, '=');
        if (sides.size() == 2) next = parseNumber<int>(trim(sides[1])).value();
        if (!trim(sides[0]).empty()) members.push_back({trim(sides[0]), next++});
    }
}

std::string EnumTable::nameOf(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found != members.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int> EnumTable::valueOf(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found != members.end() ? std::optional(found->value) : std::nullopt;
}

bool EnumTable::contains(int value) const {
    return std::ranges::find(members, value, &Member::value) != members.end();
}

} // namespace engine
