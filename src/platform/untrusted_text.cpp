/*
 * Checks links, and cuts text down until it can be logged. Both masking functions pass whatever
 * they show through printable.
 */
#include "platform/untrusted_text.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t LongestLogged = 120;
constexpr std::size_t ShownOfCode = 2;

bool isVisible(unsigned char character) {
    return character > ' ' && character < 0x7f;
}

} // namespace

bool isWebLink(std::string_view link) {
    return (link.starts_with("http://") || link.starts_with("https://")) && !originOf(link).ends_with("://") &&
           std::ranges::none_of(link, [](unsigned char character) { return character <= ' ' || character == 0x7f; });
}

std::string_view originOf(std::string_view link) {
    const std::size_t schemeEnd = link.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    // The search starts behind "://", whose own slashes would otherwise end the origin. Without a
    // path the whole link is returned.
    return link.substr(0, link.find_first_of("/?#", schemeEnd + 3));
}

std::string printable(std::string_view text) {
    std::string kept;
    // The cut comes before the filter, so dropped characters do not make room for later ones.
    for (const char character : text.substr(0, LongestLogged))
        if (character == ' ' || isVisible(character)) kept += character;
    return kept;
}

std::string maskCode(std::string_view code) {
    // A code needs six characters before two are shown: "ABC123" gives "***23", "ABC12" only
    // "***".
    const bool longEnough = code.size() >= 3 * ShownOfCode;
    return "***" + (longEnough ? printable(code.substr(code.size() - ShownOfCode)) : "");
}

std::string maskLink(std::string_view link) {
    const std::string_view origin = originOf(link);
    // Without a path, what looks like a host may be the code itself.
    if (origin.empty() || origin.size() == link.size()) return maskCode(link);
    return printable(origin) + "/" + maskCode(link.substr(link.find_last_of("/?#=") + 1));
}

} // namespace platform
