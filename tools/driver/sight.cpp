/*
 * Takes a picture in data of what the game shows at one moment: the state, the map, the popups,
 * the texts, and the targets that a tap can reach. take gathers it from the interface and from the
 * selectable things in the world; the other methods read that copy and do not look at the game
 * again. Whoever wants to see a change has to take a new Sight.
 */
#include "driver/sight.h"

#include "engine/base/record.h"
#include "engine/world3d/selectable.h"
#include "ui/ui_controller.h"
#include "world/maps_controller.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace driver {
namespace {

using engine::Json;

// In the order x, y, width, height, rounded to whole pixels.
Json pixels(const ui::Rect& rect) {
    return {std::lround(rect.origin.x), std::lround(rect.origin.y), std::lround(rect.size.x), std::lround(rect.size.y)};
}

} // namespace

Sight Sight::take() {
    using namespace haulton;
    ui::Inspection seen = ui::inspect();
    Sight sight{.state = engine::enumName(UIController::Instance->getCurrentState()),
                .map = engine::enumName(MapsController::Instance->currentMap()->type),
                .popups = std::move(seen.popups),
                .texts = std::move(seen.texts)};
    // Buttons go in before the things of the world, so where both share a name, index 0 is the
    // button.
    for (const ui::SeenButton& button : seen.buttons) sight.targets.push_back({button, button.rect.center()});

    for (const engine::Selectable* thing : engine::Selectable::allActive()) {
        const auto area = thing->screenRect();
        const auto point = area ? thing->findTapPoint([](engine::Vec2 at) { return !ui::isOverUi(at); }) : std::nullopt;
        // Off the screen, or without a point free of the interface: not a target.
        if (!point) continue;
        // Cut down to what lies around the point, so that a tap on the rectangle's centre reaches it.
        const ui::Rect whole{{area->x, area->y}, {area->z, area->w}};
        // The distance to the nearer edge on each axis. With an area from 100 to 300 and the point
        // at 250, that is 50, so the rectangle runs from 200 to 300. At least 1, so that it never
        // shrinks to nothing.
        const engine::Vec2 reach = glm::max(glm::min(*point - whole.origin, whole.end() - *point), engine::Vec2(1));
        sight.targets.push_back({{thing->name, ui::Rect::around(*point, 2.f * reach)}, *point});
    }
    return sight;
}

const Target* Sight::find(std::string_view name, int index) const& {
    // The index counts down on matching names alone, thanks to the order of the two tests.
    for (const Target& target : targets)
        if (target.name == name && index-- == 0) return &target;
    return nullptr;
}

std::optional<Target> Sight::find(std::string_view name, int index) && {
    if (const Target* target = std::as_const(*this).find(name, index)) return *target;
    return std::nullopt;
}

bool Sight::showsText(std::string_view part) const {
    // The part has to lie within a single text, in the same case.
    return std::ranges::any_of(texts, [&](const ui::SeenText& text) { return text.text.find(part) != part.npos; });
}

std::optional<std::string> Sight::textFault() const {
    for (const ui::SeenText& text : texts)
        if (text.overflow || text.missing)
            return fmt::format("the text {0} ({1:?}) {2}", text.name, text.text,
                               text.missing ? "is missing" : "overflows");
    return std::nullopt;
}

std::string Sight::toJson() const {
    Json json{{"state", state}, {"map", map}, {"popups", popups}, {"buttons", Json::array()}, {"texts", Json::array()}};
    for (const Target& target : targets) {
        Json& button = json["buttons"].emplace_back(
            Json{{"name", target.name}, {"rect", pixels(target.rect)}, {"enabled", target.enabled}});
        // Written just when true; a reader takes absence as false.
        if (target.refusing) button["refusing"] = true;
        if (target.settling) button["settling"] = true;
    }
    for (const ui::SeenText& text : texts)
        json["texts"].push_back({{"name", text.name},
                                 {"text", text.text},
                                 {"rect", pixels(text.rect)},
                                 {"overflow", text.overflow},
                                 {"missing", text.missing}});
    return engine::toJson(json);
}

} // namespace driver
