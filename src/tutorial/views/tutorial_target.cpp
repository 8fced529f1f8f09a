/*
 * Answers, from what the canvas shows at the moment of the call, where a tutorial step's page and
 * target are and whether something else has come in front. Each question starts from the shown
 * views: the page is matched by node name, then the target is searched for inside it, or a
 * building is measured on the map. Nothing is cached, so callers ask again whenever the screen may
 * have changed.
 */
#include "tutorial/views/tutorial_target.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/view.h"
#include "engine/world3d/selectable.h"
#include "tutorial/tutorial_profile.h"
#include "ui/page.h"
#include "world/building.h"
#include "world/maps_controller.h"
#include "world/views/build_building_indicator.h"
#include "world/views/state_building_display.h"

namespace haulton {
namespace {

template <class Test> const ui::View* findShownView(Test test) {
    for (const ui::Widget* root : ui::canvas().screens())
        if (const auto* view = dynamic_cast<const ui::View*>(root); view && view->isShown() && test(*view)) return view;
    return nullptr;
}

} // namespace

const ui::View* findStage(const TutorialProfile& step) {
    return findShownView([&](const ui::View& view) { return view.node().name == step.over; });
}

namespace {

struct Found {
    ui::Widget* widget = nullptr;
    ui::Rect rect;
};

Found findWidget(const ui::View& stage, const std::string& name) {
    Found found;
    ui::canvas().visit([&](ui::Widget& widget, const ui::Rect& visible) {
        // The first match in visiting order wins and later widgets of the same name are ignored;
        // with no match the widget stays null and the rect empty.
        if (!found.widget && widget.node().name == name && widget.node().isInside(stage.node()))
            found = {&widget, visible};
    });
    return found;
}

bool isPressable(const ui::Widget* widget) {
    const auto* control = dynamic_cast<const ui::Control*>(widget);
    // Null and widgets that are no control count as pressable, so isTargetDisabled has to test for
    // null itself.
    return !control || control->isEnabled();
}

ui::Rect findBuilding(BuildingType type) {
    if (MapsController::Instance->currentMap()->type != MapType::Map1) return {};
    const Building& building = *MapsController::Instance->getBuilding(MapType::Map1, type);
    const auto area = building.node().get<engine::Selectable>()->screenRect();
    if (!area) return {};
    // The area's z and w go in as the size. An area of (100, 200, 80, 60) ends at (180, 260); a
    // bubble from (110, 150) to (150, 190) then stretches the whole to run from (100, 150) to
    // (180, 260).
    ui::Rect whole{{area->x, area->y}, {area->z, area->w}};
    const engine::Component* bubbles[] = {building.stateDisplay.get(), building.buildBuildingIndicator.get()};
    for (const engine::Component* bubble : bubbles) {
        const ui::Rect rect = bubble ? bubble->node().get<ui::Widget>()->pixelRect() : ui::Rect{};
        // A missing bubble gives an empty rect, which must not join the union, or its origin could
        // drag the corner away from the building.
        if (!rect.isEmpty())
            whole = ui::Rect::between(glm::min(whole.origin, rect.origin), glm::max(whole.end(), rect.end()));
    }
    return whole;
}

} // namespace

bool isOnStage(const TutorialProfile& step) {
    return findStage(step) != nullptr;
}

bool isInterrupted(const TutorialProfile& step) {
    const auto interrupts = [&](const ui::View& view) {
        // The draw result interrupts on whatever layer it is, even where the step names it as its
        // own page. Other views must be on the popup layer and take input.
        if (view.node().name == viewNameOf(SceneState::DrawResult)) return true;
        return view.layer() == ui::Layer::Popups && !view.ignoresInput && view.node().name != step.over;
    };
    return findShownView(interrupts) != nullptr;
}

bool hasTarget(const TutorialProfile& step) {
    return !step.target.empty() || step.building != BuildingType::None;
}

ui::Rect findTarget(const TutorialProfile& step) {
    if (!hasTarget(step) || !isOnStage(step)) return {};
    // A named widget goes before a building when a step has both.
    if (step.target.empty()) return findBuilding(step.building);
    const Found found = findWidget(*findStage(step), step.target);
    return isPressable(found.widget) ? found.rect : ui::Rect{};
}

bool isTargetDisabled(const TutorialProfile& step) {
    if (step.target.empty() || !isOnStage(step)) return false;
    const Found found = findWidget(*findStage(step), step.target);
    return found.widget && !isPressable(found.widget);
}

ui::Widget* findTargetWidget(const TutorialProfile& step) {
    if (step.target.empty() || !isOnStage(step)) return nullptr;
    return findWidget(*findStage(step), step.target).widget;
}

ui::Button* findTargetButton(const TutorialProfile& step) {
    return dynamic_cast<ui::Button*>(findTargetWidget(step));
}

bool isLabelOf(const ui::Widget& text, const ui::Widget& target) {
    const engine::Node* group = target.node().parent();
    if (!group || !text.node().isInside(*group)) return false;
    const auto* button = text.node().getInParents<ui::Button>();
    // Text inside the target itself counts, and so does text whose nearest button lies outside the
    // group; text in a neighbouring button does not.
    return !button || button == &target || !button->node().isInside(*group);
}

} // namespace haulton
