/*
 * Fills the navigation graph with its states and the events that lead between them. Most pages
 * come from one table and differ only in their names and events; the main view and the draw result
 * need several states for a single view, because what happens on entering or leaving depends on
 * where the player came from. The handlers call back into the shell, which they hold by reference,
 * so it must outlive the graph's use of them.
 */
#include "ui/navigation.h"

#include "tutorial/views/tutorial_ui_controller.h"
#include "ui/page.h"
#include "ui/ui_controller.h"

namespace haulton {
namespace {

constexpr auto Main = "Main";
// The same view, while a claimed mission's rewards have yet to fly to the counters.
constexpr auto MainAwaitingRewards = "MainAwaitingRewards";

// The page's enum name also serves as its state name.
struct PageRoute {
    SceneState page;
    const char *opens, *closes;
};

// Each opens from anywhere and closes to the main view.
constexpr PageRoute Pages[] = {
    {SceneState::Mission, "event_missionPage", "event_mission_close"},
    {SceneState::Factory, "event_factoryPage", "event_factory_close"},
    {SceneState::Store, "event_storage", "event_storage_close"},
    {SceneState::Vehicles, "event_vehiclesPage", "event_vehicle_clickedClose"},
    {SceneState::Map, "event_mapPage", "event_clickedMapClose"},
    {SceneState::Shop, "event_openShop", "event_shop_close"},
    {SceneState::Settings, "event_settingsPage", "event_settings_close"},
    {SceneState::Debug, "event_debugPage", "event_debug_close"},
    {SceneState::Transition, "event_transition", "event_transition_finish"},
};

void wireMainView(ui::NavigationGraph& graph, UIController& shell) {
    // Both main states show the same view and differ only in the refresh, which runs first on
    // entry. The event isInTutorial clears the view while the graph stays in its state.
    const auto mainView = [&](const char* name, void (UIController::*refresh)()) {
        graph.state(name)
            .shows(viewNameOf(SceneState::Game))
            .onEnter([&shell, refresh] { std::invoke(refresh, shell); })
            .onEnter([&shell] { shell.takeEvent_updatePlayerXP(); })
            .onEnter([] { TutorialUIController::Instance->takeEvent_checkIsOpeningTutorial(); })
            .on("isInTutorial", ui::NavigationGraph::Stay, [&shell] { shell.takeEvent_clearViewForTutorial(); })
            .onExit([&shell] { shell.takeEvent_leaveMainScene(); });
    };
    mainView(Main, &UIController::takeEvent_updateMainScene);
    mainView(MainAwaitingRewards, &UIController::takeEvent_updateMainSceneWithoutUpdateCurrency);
    graph.fromAnywhere("event_openMainScene", Main);
}

// One state for each place that the result page leads back to.
void wireDrawResult(ui::NavigationGraph& graph, UIController& shell) {
    // The way back is fixed by the state's name, not remembered: the shop's event opens
    // DrawResultFromShop, whose collect event leads to the Shop state and runs the given action.
    const auto result = [&](const char* opens, const std::string& origin, engine::Action back) {
        const std::string name = "DrawResultFrom" + origin;
        graph.fromAnywhere(opens, name);
        graph.state(name)
            .shows(viewNameOf(SceneState::DrawResult))
            .on("event_drawResultcollect", origin, std::move(back));
    };
    result("event_drawResultPage_fromShopPage", engine::enumName(SceneState::Shop),
           [&shell] { shell.takeEvent_vehicleResultBackToShop(); });
    result("event_drawResultPage_fromVehiclePage", engine::enumName(SceneState::Vehicles),
           [&shell] { shell.takeEvent_vehicleResultBackToVehicle(); });
    // Fragments leave the state at Game, in which the main view would not take the city back.
    result("event_drawResultPage_fromGameScene", Main, [&shell] {
        // Any state other than Game is left as it is.
        if (shell.getCurrentState() == SceneState::Game) shell.setState(SceneState::DrawResult);
    });
    // Shares the state wired just above, so collecting from here also leads to Main and runs the
    // same check.
    graph.fromAnywhere("event_drawResultPage_fromOthers", std::string("DrawResultFrom") + Main);
}

} // namespace

void wireNavigation(ui::NavigationGraph& graph, UIController& shell) {
    wireMainView(graph, shell);
    for (const auto& [page, opens, closes] : Pages) {
        const std::string name = engine::enumName(page);
        graph.fromAnywhere(opens, name);
        graph.state(name).shows(viewNameOf(page)).on(closes, Main);
    }
    // Adds a second way out to the state made in the loop. The ordinary close leads to Main, whose
    // refresh includes the currency; this one leads to the refresh that leaves it out, so the
    // counters do not run ahead of the flying rewards.
    graph.state(engine::enumName(SceneState::Mission)).on("event_mission_close_ByRewards", MainAwaitingRewards);
    // The debug page may have changed the music.
    graph.state(engine::enumName(SceneState::Debug)).onExit([&shell] { shell.takeEvent_playBGM(); });
    wireDrawResult(graph, shell);
}

} // namespace haulton
