#include "engine/base/color.h"

#include "engine/base/record.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? hex(bits) : hex(bits >> 8, float(bits & 255) / 255);
}

void Color::transfer(Archive& archive) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    auto text = fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
    archive.value(text);
    const auto parsed = parse(text);
    if (!parsed) archive.fail(fmt::format("\"{0}\" is not a colour such as \"#5cc24a\"", text));
    *this = *parsed;
}

} // namespace engine
