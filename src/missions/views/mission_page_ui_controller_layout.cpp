/*
 * Builds the widgets of the page and keeps pointers to the parts that change later. build() makes
 * the frame with a top bar above two sibling boxes, one for each tab, and the helpers fill one
 * area each. The parts for deliveries, raw resources and tax are created side by side, and a
 * refresh switches them on or off instead of building them again. So build() has to run before the
 * first refresh, and the sprite container has to exist before build().
 */
#include "missions/views/mission_page_ui_controller.h"

#include "core/effects/motions.h"
#include "missions/views/mission_summary.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/counter.h"

namespace haulton {
namespace {

// A list that hears of taps beside its rows.
class TruckList : public ui::ScrollView {
    // Goes through the singleton because the list is made by type and holds no pointer to its
    // page. The tap ends as an OnCancelSelectVehicle event, so the list needs to know nothing
    // about the selection.
    void onTapped() override { MissionPageUIController::Instance->ui_clicked_cancelSelectVehicle(); }
};

const UISprites& sprites() {
    return *UISpriteContainer::Instance;
}

} // namespace

void MissionPageUIController::build(ui::Builder& b) {
    const ui::FrameOptions options{.size = ui::FrameSize::Side,
                                   .onClose = [this] { closeMissionPage(); },
                                   .extras = [&] { b.part<WalletPill>("diamonds", CurrencyType::Diamond); }};
    // The nested lambdas must have run by the time frame() returns, since the lines after it
    // already use go_missionSet and go_upgradeSet.
    localize_name = b.frame(options, [&] {
                         b.row([&] { buildTopBar(b); }).gap(theme::GapSmall);
                         // Kept as a widget, not a plain node, because ui_clicked_rerollMission()
                         // locks this whole box while an ad is shown.
                         go_missionSet = b.box("missionSet").grow().column([&] {
                             buildTask(b);
                             buildTrucks(b);
                         });
                         go_upgradeSet = b.box("upgradeSet").grow().column([&] { buildUpgrades(b); });
                     }).title;
    go_missionSet->changeLayout().yields = true;
    go_upgradeSet->get<ui::Widget>()->changeLayout().yields = true;
}

void MissionPageUIController::buildTopBar(ui::Builder& b) {
    tabs = b.tabs([&] {
        b.tab("btn_missionTab", "mission", [this] { ui_clicked_missionTab(); });
        b.tab("btn_upgradeTab", "upgrade", [this] { ui_clicked_upgradeTab(); }).with([&] {
            go_upgradeSetNotification = b.badge("tmp_upgradeReady");
        });
    });
    b.spacer();
    // Stands in the top bar, outside the mission box, so hiding that box does not hide the button.
    // rerollMissionSetChecking() therefore tests the current tab itself.
    uiBtn_rerollBtn = b.button("btn_reroll", theme::Offer, [this] { ui_clicked_rerollMission(); })
                          .sprite(sprites().spr_ad)
                          .key("page_reroll")
                          .height(theme::TapHeight + 4);
    // Stored, unlike the diamond pill of the frame, because flyToStock() needs its icon and effect
    // node as the target for collected tax.
    coins = b.part<WalletPill>("coins", CurrencyType::Coin);
    go_population = b.pill("tmp_population").sprite(sprites().spr_population);
    go_spCurrency = b.pill("tmp_spCurrency");
    go_driver = b.pill("tmp_drivers").icon("👷");
}

void MissionPageUIController::buildTask(ui::Builder& b) {
    rt_missionInfo = b.card("task").gap(theme::Margin).row([&] {
        // Only the picture takes the tap, not the whole card. It is wired for all buildings, and
        // the handler decides whether a tap leads anywhere.
        b.tapArea("btn_product", [this] { ui_clicked_redirectProduct(); }).stack([&] {
            picture = b.part<ProductPicture>("product", theme::IconLarge);
        });
        b.column([&] { buildTaskDetails(b); }).gap(theme::GapSmall).grow();
    });
}

void MissionPageUIController::buildTaskDetails(ui::Builder& b) {
    b.row([&] {
        localize_gt_productName = b.text("tmp_productName").grow();
        go_productType = b.amount("tmp_product", theme::Caption);
    });
    // The progress and the rewards belong to missions, the two hints to raw resources and the tax
    // office. updateMissionProgressInfo() shows one group and hides the others.
    progress = b.part<MissionProgress>("progress");
    go_mission_rss = b.label("page_collectHint", theme::Hint).left();
    go_mission_tax = b.label("page_taxHint", theme::Hint).left();
    b.row([&] {
        rt_rewards = b.part<MissionRewards>("rewards").grow();
        // Keeps the text inside the amount, because a refresh changes its value and colour but
        // leaves the icon alone.
        tmp_time = b.amount("tmp_time", theme::Hint).sprite(sprites().spr_time)->text;
        tmp_time->setKey("perTrip");
        go_speedUpTime = b.chip("tmp_speedUp", theme::Green);
        tmp_tax = b.text("tmp_tax", theme::Caption).key("nextIn").right().grow();
    });
}

void MissionPageUIController::buildTrucks(ui::Builder& b) {
    t_scrollView = b.make<TruckList>("trucks").grow().column([&] {
        // The rows get a column of their own, so rows added later while scrolling still land above
        // the wording box.
        list_missionVehicleBtn.in(b.column());
        go_vehicleWordingState = b.box("wording").padding(theme::IconMedium, theme::Gap).gap(theme::Margin).row([&] {
            img_vehicleWordingState = b.image("img_wording", theme::IconMedium + theme::Gap);
            localize_vehicleWordingState = b.text("tmp_wording", theme::Caption).wrap().grow();
        });
    });
    t_scrollView->changeLayout().yields = true;

    // A sibling of the scroll view, not a part of it, because updateWording() hides the list
    // whenever this box replaces it.
    go_noVehicleShow = b.box("noVehicle").grow().center().column([&] {
        b.stack([&] {
            // The rays are twice as wide as the picture, so they show around it;
            // claimSetChecking() turns them on together with the claim button.
            go_claimRays = b.sunburst(2 * theme::IconHuge);
            img_noVehicleShow = b.image("img_noVehicle", theme::IconHuge);
        });
        localize_noVehicleShow = b.text("tmp_noVehicle").wrap().center();
        // This button and the claim button share the box but don't appear together: the claim
        // state uses the FullMissionDone wording, which has no redirect key.
        go_redirectBtn = b.button("btn_redirect", theme::Go, [this] { ui_clicked_redirect(); }).width(theme::CardWide);
        go_claimRewards =
            b.button("btn_claim", theme::Go, [this] { ui_clicked_claim(); }).width(theme::CardWide).key("claim");
        go_claimRewards->add<AutoScalePingPong>(AutoScalePingPong::Settings{0.6f, engine::Vec3(1.06f)});
    });
}

void MissionPageUIController::buildUpgrades(ui::Builder& b) {
    b.row([&] {
         localize_title = b.text("tmp_upgradeTitle", theme::Caption).grow();
         go_upgradeExtraPopulation = b.amount("tmp_upgradeExtra_populationInfo").sprite(sprites().spr_population);
         go_upgradeExtraSpeedup = b.amount("tmp_upgradeExtra_speedupInfo").sprite(sprites().spr_transportSpeed);
     })
        .padding(theme::GapSmall, 0)
        .height(theme::IconSmall);
    t_upgradeScrollView = b.scroll("upgrades");
    // The rows go straight into the scroll view, without the inner column that buildTrucks()
    // needs, as nothing else shares this one.
    list_buildingUpgradeSet.in(t_upgradeScrollView);
    // Lies beside the scroll view and not inside it, so it can be shown or hidden apart from the
    // upgrade rows.
    go_maxUpgrade = b.box("maxUpgrade").grow().center().column([&] {
        b.icon("🏆", theme::IconHuge);
        b.label("upgrade_allDone").wrap().center();
    });
}

} // namespace haulton
