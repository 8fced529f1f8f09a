/*
 * Shows the failure text in an SDL box, once the environment suggests that there is a screen to
 * show it on and the text has been broken into lines.
 */
#include "platform/desktop/message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

constexpr std::size_t LineLength = 80;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool nobodyToAsk() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A string_view must not be made from a null pointer, so an unset variable becomes an empty
    // text.
    const std::string_view chosen = driver ? driver : "";
    return chosen == "offscreen" || chosen == "dummy" || (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"));
}

// The box does not break lines by itself: each sentence begins one, and a long one goes on over more.
std::string inLines(std::string_view text) {
    std::string lines;
    std::size_t lineStart = 0;
    const auto breakLine = [&] {
        lines += '\n';
        lineStart = lines.size();
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, space - at);
        if (lines.size() > lineStart) {
            // The 1 is the space before the word: after 75 characters a word of 4 fits exactly,
            // and one of 5 begins a new line. A word longer than the limit is never split.
            if (lines.size() - lineStart + 1 + word.size() > LineLength)
                breakLine();
            else
                lines += ' ';
        }
        lines += word;
        if (word.ends_with('.') && space < text.size()) breakLine();
        at = space + 1;
    }
    return lines;
}

} // namespace

void showFailure(const std::string& text) {
    if (nobodyToAsk()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Haulton has stopped", inLines(text).c_str(), nullptr);
}

} // namespace platform
