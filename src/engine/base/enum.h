#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class whose members know their names, for JSON, logs and keys:
//     ENGINE_ENUM(MapType, Common, Map1, Map2, Map3);
// Explicit values must be plain numbers. Inside a class, use ENGINE_MEMBER_ENUM.
#define ENGINE_ENUM(Name, ...) ENGINE_ENUM_AS(inline, Name, __VA_ARGS__)
#define ENGINE_MEMBER_ENUM(Name, ...) ENGINE_ENUM_AS(friend, Name, __VA_ARGS__)
#define ENGINE_ENUM_AS(linkage, Name, ...)                                \
    enum class Name : int { __VA_ARGS__ };                                \
    [[maybe_unused]] linkage const ::engine::EnumTable& enumTable(Name) { \
        static const ::engine::EnumTable table(#Name, #__VA_ARGS__);      \
        return table;                                                     \
    }                                                                     \
    static_assert(true)

namespace engine {

class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    // A value without a member is named by its number.
    std::string nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;
    bool contains(int value) const;

    std::string_view typeName;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    enumTable(value);
};

template <NamedEnum E> std::string enumName(E value) {
    return enumTable(value).nameOf(static_cast<int>(value));
}

template <NamedEnum E> std::optional<E> enumFromName(std::string_view name) {
    if (const auto value = enumTable(E{}).valueOf(name)) return static_cast<E>(*value);
    return std::nullopt;
}

// Every member, in order of declaration.
template <NamedEnum E> std::vector<E> enumValues() {
    std::vector<E> values;
    for (const auto& member : enumTable(E{}).members) values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace engine

template <engine::NamedEnum E> struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(engine::enumName(value), context);
    }
};
