#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view trim(std::string_view text);

// Always at least one piece; empty pieces are kept.
std::vector<std::string_view> split(std::string_view text, char separator);

// The whole text as a number, whatever the locale.
template <class Number> std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty when the file cannot be read.
std::optional<std::string> readFile(const std::string& path);

} // namespace engine
