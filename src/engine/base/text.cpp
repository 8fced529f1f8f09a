/*
 * Cuts texts into views, which point into the caller's text and last only as long as it does, and
 * reads whole files.
 */
#include "engine/base/text.h"

#include <fstream>
#include <sstream>

namespace engine {

std::string_view trim(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n";
    const auto first = text.find_first_not_of(Blank);
    // Without this, a text of blanks would give npos as the start, and substr would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, so "a," split at the comma gives "a" and an empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace engine
