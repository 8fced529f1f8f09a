/*
 * Shows box results one at a time and queues those that come in while the page is up. A result is
 * stored as the current one or in the queue, and the started and opened steps then run for it,
 * with the 3D stage listening to both. The stage calls back to light the page and reveal a truck
 * or a fragment popup, after which the collect button appears. Collecting either replays the two
 * steps with the next result or sends the event to leave. A running number ties delayed popup
 * callbacks to their result, and the same number moves on when the page starts to close.
 */
#include "vehicles/views/draw_vehicles_result_ui_controller.h"

#include "economy/fragment_controller.h"
#include "engine/scene/tween.h"
#include "engine/widgets/navigation_graph.h"
#include "ui/page.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/vehicles_controller.h"
#include "vehicles/views/draw_vehicles_result_3d_controller.h"
#include "vehicles/views/fragment_bar.h"
#include "vehicles/views/goods_type_row.h"

namespace haulton {
namespace {

constexpr float GlowSize = 2000, RaysSize = 1700;
constexpr float CollectDelay = 1;
// Indexed by rank in lightUp, so the order must match the rank enums.
constexpr engine::Color RankLights[] = {theme::PaleBlue, theme::Sky, engine::Color::hex(0xd08bff), theme::Gold};

} // namespace

void DrawVehiclesResultUIController::onCreate() {
    using Self = DrawVehiclesResultUIController;
    view = &createPageView(*this, SceneState::DrawResult);
    view->OnShowStarted.subscribe(this, &Self::takeEvent_startedPage);
    view->OnShowFinished.subscribe(this, &Self::takeEvent_openedPage);
    view->OnHideStarted.subscribe(this, &Self::onLeaving);
    view->OnHidden.subscribe(this, &Self::takeEvent_closedPage);
    // The button waits a moment after the animation. The call stays pending, so cancelCalls can
    // drop it if the page moves on or closes first.
    DrawVehiclesResult3DController::OnFinishedDrawAnimation.subscribe(
        this, [this] { callAfter(CollectDelay, &Self::finishedAnimation); });
}

void DrawVehiclesResultUIController::build(ui::Builder& b) {
    view->skin.fill = theme::Night;
    view->blocksInput = true;
    glow = b.glow(GlowSize);
    rays = b.sunburst(RaysSize);
    // Asking for the stage sets it up if that has not happened yet.
    b.image("img_stage", 0).cover()->setStage(DrawVehiclesResult3DController::Instance->stage());
    go_topbar = b.part<FragmentBar>("topbar").at(ui::anchor::Top, theme::IconSmall);
    buildHeading(b);
    buildFoot(b);
    flash = b.box("flash").cover().skin({theme::White});
}

void DrawVehiclesResultUIController::buildHeading(ui::Builder& b) {
    go_heading = b.box("heading").at(ui::anchor::Top, theme::IconSmall).center().gap(0).column([&] {
        b.label("draw_newTruck", theme::Floating.colored(theme::Gold));
        b.row([&] {
            img_rank = b.image("img_rank", theme::ButtonHeight);
            tmp_name = b.text("tmp_name", theme::Banner);
            tmp_rank = b.chip("tmp_rank").height(theme::IconMedium).padding(theme::Gap, 0);
            tmp_rank->skin = theme::Chip.bordered(theme::White, 4);
            tmp_rank->text->setStyle(theme::LightTitle);
        });
    });
}

void DrawVehiclesResultUIController::buildFoot(ui::Builder& b) {
    go_goodsType =
        b.box("goodsType").at(ui::anchor::BottomLeft, theme::IconSmall).left().gap(theme::GapTiny).column([&] {
            b.label("carries", theme::Floating.colored(theme::Gold));
            goodsTypes = b.part<GoodsTypeRow>("goodsTypes", theme::LightCaption);
        });
    go_collectBtn = b.button("btn_collect", theme::Go, [this] { ui_clicked_collect(); })
                        .size(theme::CardWide, theme::HeaderHeight)
                        .at(ui::anchor::BottomRight, theme::IconSmall)
                        .with([&] { tmp_waiting = b.badge("tmp_waiting"); });
}

// The profiles are kept by address, in the queue too, so they must outlive the showing of this
// result.
void DrawVehiclesResultUIController::updateDrawResult(const VehicleProfile& vehicleProfile, VehicleDrawSource source,
                                                      const VehicleDrawProfile* drawProfile) {
    store({._currentDrawType = DrawResultType::Vehicle,
           ._drawResultVehicleProfile = &vehicleProfile,
           ._vehicleDrawSource = source,
           ._drawProfile = drawProfile});
}

// The ID is copied, but the purchase is kept by address and has to stay alive until its box has
// been opened.
void DrawVehiclesResultUIController::updateDrawFragResult(const std::string& id, int amount,
                                                          const FragPurchase& fragPurchase) {
    store({._currentDrawType = DrawResultType::Fragment,
           ._currentFragID = id,
           ._currentFragAmount = amount,
           ._currentFragPurchase = &fragPurchase});
}

// A result of type None changes nothing but the type.
void DrawVehiclesResultUIController::Result::overwriteWith(const Result& newer) {
    _currentDrawType = newer._currentDrawType;
    if (newer._currentDrawType == DrawResultType::Vehicle) {
        _drawResultVehicleProfile = newer._drawResultVehicleProfile;
        _vehicleDrawSource = newer._vehicleDrawSource;
        _drawProfile = newer._drawProfile;
    } else if (newer._currentDrawType == DrawResultType::Fragment) {
        _currentFragID = newer._currentFragID;
        _currentFragAmount = newer._currentFragAmount;
        _currentFragPurchase = newer._currentFragPurchase;
        // A new result arrives with this unset, so its fragments are held back from the counter
        // until they land.
        fragsLanded = newer.fragsLanded;
    }
}

bool DrawVehiclesResultUIController::Result::hasFragsOnTheirWay(const std::string& ID) const {
    return _currentDrawType == DrawResultType::Fragment && _currentFragID == ID && !fragsLanded;
}

void DrawVehiclesResultUIController::store(Result result) {
    // With the page not shown, the result becomes the current one at once, ready for the page to
    // start with. While it is shown, replacing the current result would change what the running
    // opening reads, so the new one queues.
    if (!isOpening()) {
        current.overwriteWith(result);
        return;
    }
    waiting.push_back(std::move(result));
    updateWaitingCount();
}

void DrawVehiclesResultUIController::updateWaitingCount() {
    tmp_waiting->setCount(static_cast<int>(waiting.size()));
}

void DrawVehiclesResultUIController::takeEvent_startedPage() {
    // Popup callbacks still out from the previous result carry the old number and are ignored from
    // here on.
    ++showing;
    // A button call left over from the previous result would otherwise show the button in the
    // middle of this opening.
    cancelCalls();
    // The popup that granted the box is closing, and the next in the queue would cover its opening.
    ui::PopupDatabase::Instance->postponeWaiting();
    // The stage empties itself on this event, before the new box is placed in the opened step.
    OnStartedPage();
    updateTopBar();
    updateWaitingCount();
    enableCollectBtn(false, "collect");
    go_heading->setActive(false);
    go_goodsType->setActive(false);
    rays->setActive(false);
    glow->color = theme::Blue;
    flash->setActive(false);
}

void DrawVehiclesResultUIController::onLeaving() {
    ++showing;
    // The queue goes without being shown, so that the next visit does not start with old results.
    waiting.clear();
    cancelCalls();
    // The clip must not send cues, such as the fragment popup, to a page that is closing.
    DrawVehiclesResult3DController::Instance->pause();
}

void DrawVehiclesResultUIController::takeEvent_closedPage() {
    OnOpenedPage(false);
    // Popups held back when the page started may appear now that it no longer needs the screen.
    ui::PopupDatabase::Instance->resumePostponed();
}

void DrawVehiclesResultUIController::updateTopBar() {
    engine::log::info("Update top bar: {0}", current._currentDrawType);
    go_topbar->setActive(current._currentDrawType == DrawResultType::Fragment);
    for (const FragmentRank rank : engine::enumValues<FragmentRank>()) updateFrag(rank);
}

// With 50 fragments owned, 10 of them in the current box and 5 in a waiting one, the counter shows
// 35. Once the 10 have landed it shows 45.
void DrawVehiclesResultUIController::updateFrag(FragmentRank rank) {
    if (!isOpening()) return;
    const std::string& ID = VehiclesController::UpgradeFragName(rank);
    const auto onItsWay = [&](const Result& result) {
        return result.hasFragsOnTheirWay(ID) ? result._currentFragAmount : 0;
    };
    int count = FragmentController::Instance->getFrags(ID) - onItsWay(current);
    for (const Result& result : waiting) count -= onItsWay(result);
    // The owned amount can be smaller than what is on its way if fragments were spent meanwhile,
    // so the counter stops at 0.
    go_topbar->of(rank).set(std::max(count, 0));
}

// The light takes the colour of what was in the box.
void DrawVehiclesResultUIController::lightUp() {
    // Trucks carry their rank in the profile, while a fragment's has to be looked up by ID. Either
    // one indexes the two colour tables.
    const auto rank = current._currentDrawType == DrawResultType::Vehicle
                          ? static_cast<std::size_t>(current._drawResultVehicleProfile->rank)
                          : static_cast<std::size_t>(FragmentController::Instance->getRank(current._currentFragID));
    glow->color = theme::RankColors[rank];
    rays->color = RankLights[rank].withAlpha(0.7f);
    rays->setActive(true);
    // The rays start at a fifth of their size and grow to full size in 0.6 s, while the flash
    // fades faster, in 0.35 s.
    rays->node().scale = engine::Vec3(0.2f);
    engine::tweenScale(*this, rays->node(), engine::Vec3(1), 0.6f).ease(engine::Ease::OutCubic);
    flash->setActive(true);
    flash->alpha = 0.8f;
    flash->fadeTo(0, 0.35f);
}

// Needs a truck as the current result, which the stage checks before it calls.
void DrawVehiclesResultUIController::showGetVehicleInfo() {
    const VehicleProfile& truck = *current._drawResultVehicleProfile;
    tmp_name->setKey(truck.title);
    tmp_rank->setRank(static_cast<int>(truck.rank));
    img_rank->setSprite(UISpriteContainer::Instance->getVehicleRankIcon(truck.rank));
    for (ui::Widget* details : {go_heading, go_goodsType}) {
        details->setActive(true);
        // Hiding the details first gives the fade a start, also when they were left opaque by an
        // earlier truck.
        details->alpha = 0;
        details->fadeTo(1, 0.3f);
    }
    engine::punchScale(*this, go_heading->node(), engine::Vec3(0.3f), 0.6f, 5);
    goodsTypes->reveal(truck.type);
}

void DrawVehiclesResultUIController::showGetFragment() {
    const FragmentRank rank = FragmentController::Instance->getRank(current._currentFragID);
    const FragmentPill& counter = go_topbar->of(rank);
    // The number is captured by value: a popup from showing 3 that reports during showing 4 finds
    // a mismatch and does nothing. Without it, the flag below would be set on the wrong result.
    const auto landed = [this, rank, own = showing] {
        if (own != showing) return;
        // The flag must be set before the counter is updated, or the landed fragments would still
        // be subtracted.
        current.fragsLanded = true;
        updateFrag(rank);
    };
    // For fragments the button waits until the popup is closed, not for the delay after the
    // animation.
    const auto closed = [this, own = showing] {
        if (own == showing) enableCollectBtn(true, "ok");
    };
    PopupUIController::Instance->showPopupFragmentResult(current._currentFragID, current._currentFragAmount,
                                                         counter.rt_icon, counter.go_eff, landed, closed);
}

// Fragments get their button from their popup.
void DrawVehiclesResultUIController::finishedAnimation() {
    if (current._currentDrawType != DrawResultType::Fragment) enableCollectBtn(true, "collect");
}

// The key is set in both cases, but the punch and the event belong to showing the button.
void DrawVehiclesResultUIController::enableCollectBtn(bool shown, std::string_view key) {
    go_collectBtn->setKey(key);
    go_collectBtn->setActive(shown);
    if (!shown) return;
    engine::punchScale(*this, go_collectBtn->node(), engine::Vec3(0.12f), 0.4f, 5);
    OnCollectButtonAppear();
}

void DrawVehiclesResultUIController::ui_clicked_collect() {
    if (waiting.empty()) {
        ui::sendEvent("event_drawResultcollect");
    } else {
        // The result is copied out before the pop, which destroys the queue's front element.
        current.overwriteWith(waiting.front());
        waiting.pop_front();
        // The view stays open between results, so its show events do not fire and both steps are
        // run by hand. The started step must come first, as it clears the old result and moves the
        // number on.
        takeEvent_startedPage();
        takeEvent_openedPage();
    }
    // Raised for each collected result, whether or not another one follows.
    OnCollected();
}

} // namespace haulton
