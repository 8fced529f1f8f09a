/*
 * Works out where a window opens and keeps that place between runs as a small JSON file. Loading
 * yields a place only when it has a positive size; placeWindow then fits it to the displays
 * present now, or centres a fresh window when there is nothing to go by. All boxes are client
 * areas, so the frame's thickness is taken off the display before anything is measured.
 */
#include "platform/desktop/window_place.h"

#include "engine/base/text.h"
#include "platform/desktop/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace platform::desktop {
namespace {

// A window opened for the first time leaves a little of the desktop around it.
constexpr float FirstShare = 0.92f;

glm::ivec2 shrunkToFit(glm::ivec2 size, glm::ivec2 room) {
    // The tighter side sets the scale for both, and 1 caps it so that nothing grows. A size of
    // 1280x720 in a room of 1000x700 gives ratios of 0.719 and 0.894, hence 920x517.
    const glm::vec2 ratios = glm::vec2(room) * FirstShare / glm::vec2(glm::max(size, 1));
    const float scale = std::min({1.f, ratios.x, ratios.y});
    return glm::ivec2(glm::floor(glm::vec2(size) * scale));
}

} // namespace

WindowPlace placeWindow(const std::optional<WindowPlace>& last, glm::ivec2 wanted, const std::vector<Box>& usable,
                        Frame frame, glm::ivec2 smallest) {
    if (usable.empty()) return last.value_or(WindowPlace{{glm::ivec2(0), wanted}});
    // With no last place this matches no display, so keepsLast also guarantees that `last` may be
    // dereferenced below.
    const auto around = [&](const Box& box) { return last && box.contains(last->box.origin + last->box.size / 2); };
    const auto area = std::ranges::find_if(usable, around);
    const bool keepsLast = area != usable.end();
    const Box& display = keepsLast ? *area : usable.front();

    const glm::ivec2 lead{frame.left, frame.top};
    const glm::ivec2 room = glm::max(display.size - lead - glm::ivec2(frame.right, frame.bottom), 1);
    glm::ivec2 size = keepsLast ? last->box.size : shrunkToFit(wanted, room);
    // The room is applied last so that it wins over `smallest`. The clamp of the origin below
    // relies on this: with a size larger than the room, its upper bound would fall under its lower
    // one.
    size = glm::min(glm::max(size, smallest), room);
    const glm::ivec2 first = display.origin + lead;
    const glm::ivec2 origin = keepsLast ? last->box.origin : first + (room - size) / 2;
    return {{glm::clamp(origin, first, first + room - size), size}, keepsLast && last->maximized};
}

std::optional<WindowPlace> loadWindowPlace(const std::string& path) {
    const std::optional<std::string> text = engine::readFile(path);
    if (!text) return std::nullopt;
    // With exceptions off, malformed text parses to a discarded value, which is no object either.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    // A missing or non-integer field counts as 0: harmless for x and y, while a width or height of
    // 0 rejects the whole place below.
    const auto number = [&](const char* key) {
        const auto found = json.find(key);
        return found != json.end() && found->is_number_integer() ? found->get<int>() : 0;
    };
    const auto maximized = json.find("maximized");
    const WindowPlace place{{{number("x"), number("y")}, {number("width"), number("height")}},
                            maximized != json.end() && maximized->is_boolean() && maximized->get<bool>()};
    if (place.box.size.x <= 0 || place.box.size.y <= 0) return std::nullopt;
    return place;
}

void saveWindowPlace(const std::string& path, const WindowPlace& place) {
    const nlohmann::json json{{"x", place.box.origin.x},
                              {"y", place.box.origin.y},
                              {"width", place.box.size.x},
                              {"height", place.box.size.y},
                              {"maximized", place.maximized}};
    // Failing to make the directory does not throw; the write is attempted regardless.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    replaceFile(path, json.dump(2) + "\n");
}

} // namespace platform::desktop
