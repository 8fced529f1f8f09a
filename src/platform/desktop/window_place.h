#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

// A rectangle of the desktop, in its points.
struct Box {
    glm::ivec2 origin{0}, size{0};

    bool contains(glm::ivec2 point) const {
        return glm::all(glm::greaterThanEqual(point, origin)) && glm::all(glm::lessThan(point, origin + size));
    }
    bool operator==(const Box&) const = default;
};

// Where a window's client area is, without the frame around it.
struct WindowPlace {
    Box box;
    bool maximized = false;

    bool operator==(const WindowPlace&) const = default;
};

// The room that the frame of a window takes around its client area.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a window opens so that all of it, frame included, lies within the usable part of a display
// (without panels and docks): where it was last, when its middle is still on a display, else
// `wanted` in the middle of the first display, made smaller to fit with its shape kept. It is never
// smaller than `smallest` unless the display is.
WindowPlace placeWindow(const std::optional<WindowPlace>& last, glm::ivec2 wanted, const std::vector<Box>& usable,
                        Frame frame, glm::ivec2 smallest);

// None when the file is absent or unreadable, as on the first run.
std::optional<WindowPlace> loadWindowPlace(const std::string& path);
void saveWindowPlace(const std::string& path, const WindowPlace& place);

} // namespace platform::desktop
