/*
 * Shows a truck driving along a road while the scene is in SceneState::Transition. The map load
 * event stores the destination; when the view starts to show, setOff writes its name and starts
 * the drive, so the event has to come first.
 */
#include "ui/views/map_transition.h"

#include "core/effects/motions.h"
#include "engine/scene/tween.h"
#include "engine/widgets/curtain.h"
#include "ui/page.h"
#include "world/maps_controller.h"

namespace haulton {
namespace {

constexpr float DriveDistance = 700, DriveSeconds = 0.7f;
constexpr float RoadHeight = 120, DashLength = 90, DashHeight = 10;
constexpr int Dashes = 18;
// Places are shares of the sky's size.
constexpr ui::Vec2 Clouds[] = {{0.1f, 0.14f}, {0.24f, 0.5f}, {0.76f, 0.08f}, {0.92f, 0.42f}};
constexpr TweenObject::Settings Drift{.value_vector3 = {theme::IconLarge, 0, 0}, .duration = 2};
constexpr std::pair<const char*, float> Roadside[] = {{"🌲", 0.05f}, {"🏡", 0.14f}, {"🌳", 0.23f}, {"🌲", 0.39f},
                                                      {"🌳", 0.62f}, {"🏪", 0.76f}, {"🌲", 0.86f}, {"🌳", 0.94f}};

} // namespace

void MapTransition::onCreate() {
    // build writes through view, so this must be set before the view is built.
    view = &createPageView<ui::Curtain>(*this, SceneState::Transition);
    view->OnShowStarted.subscribe(this, &MapTransition::setOff);
    // This is heard before the shell raises the curtain, which subscribes only when it starts.
    MapsController::OnMapLoadStarted.subscribe(this, [this](MapType map) { destination = map; });
}

void MapTransition::build(ui::Builder& b) {
    view->skin = {theme::Sky};
    view->blocksInput = true;
    b.box().cover().gap(0).column([&] {
        b.box().center().gap(theme::GapTiny).grow(3).column([&] {
            for (const ui::Vec2 place : Clouds) b.icon("☁", theme::IconHuge).at(place)->node().add<TweenObject>(Drift);
            // A y of 1 puts each of these at the lower edge of the sky, where the road begins.
            for (const auto& [glyph, along] : Roadside)
                b.icon(glyph, theme::IconLarge + theme::GapLarge)
                    .at({along, 1}, ui::anchor::Bottom, {0, theme::GapSmall});
            b.label("transition_to", theme::LightTitle);
            tmp_destination = b.text("tmp_destination", theme::Banner.outlined(theme::BlueLip));
        });
        b.box().skin({theme::Muted}).height(RoadHeight).gap(DashLength / 2).center().row([&] {
            for (int dash = 0; dash < Dashes; ++dash)
                b.box().skin({theme::Ivory, theme::Round}).size(DashLength, DashHeight);
            truck = b.icon("🚚", theme::IconHuge).at(ui::anchor::Center, ui::anchor::Bottom, {0, theme::IconSmall});
        });
        b.box().skin({theme::Green}).grow();
    });
}

void MapTransition::setOff() {
    tmp_destination->setKey(engine::enumName(destination));
    // A drive that is still running would go on moving the truck, so it ends before the truck is
    // put back at its start.
    stopOwnTweens();
    // The truck goes from 350 to -350, which is 700 in 0.7 seconds at an even pace.
    truck->position.x = DriveDistance / 2;
    engine::tweenMove(*this, *truck, {-DriveDistance / 2, 0, 0}, DriveSeconds).ease(engine::Ease::Linear);
}

} // namespace haulton
