#pragma once

#include <string>
#include <string_view>

// For links, codes and replies: text that anybody may have written.
namespace platform {

// Starts with http:// or https://, names a host and holds no space or control character.
bool isWebLink(std::string_view link);

// The scheme and all that stands between it and the path: "https://haulton.example:443".
std::string_view originOf(std::string_view link);

// These three are fit for a log: short and without control characters. A code is worth a truck, so
// no more than its last two characters are shown; of a link, that and its host.
std::string printable(std::string_view text);
std::string maskCode(std::string_view code);
std::string maskLink(std::string_view link);

} // namespace platform
