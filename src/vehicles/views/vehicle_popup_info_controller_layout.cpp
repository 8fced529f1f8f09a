/*
 * Builds the truck popup's widgets and stores pointers to those that depend on the truck. The
 * viewer with the 3D stage stands beside two columns, one for an owned unit and one for a model,
 * of which refreshPage shows one. The layout runs once, on the first updatePopup or showing, and
 * leaves the truck's own texts, pictures and amounts to the update methods. A new widget that
 * varies with the truck therefore needs both a stored pointer and a step in the refresh.
 */
#include "ui/ui_sprite_container.h"
#include "ui/views/prices.h"
#include "vehicles/vehicle_draw_profile.h"
#include "vehicles/views/fragment_bar.h"
#include "vehicles/views/goods_type_row.h"
#include "vehicles/views/vehicle_info_3d_controller.h"
#include "vehicles/views/vehicle_popup_info_controller.h"

namespace haulton {
namespace {

// The stage keeps its shape on every screen, so that the turntable always fits in.
constexpr float DetailsWidth = 760, StageWidth = 900, StageHeight = 680;

} // namespace

void VehiclePopupInfoCurrencySet::build(ui::Builder& b) {
    amount = b.amount("tmp_amount").skin(theme::Well).padding(theme::Gap, theme::GapSmall);
}

// isEnough changes both the text and the ground: a price the player can't pay turns pale red.
// Refunds leave it at its default and so stay grey.
void VehiclePopupInfoCurrencySet::set(const engine::Sprite& icon, int count, bool isEnough) {
    amount->set(icon, amountText(count, isEnough));
    amount->skin.fill = isEnough ? theme::PaleGrey : theme::PaleRed;
}

void VehiclePopupInfoController::build(ui::Builder& b) {
    const auto counters = [&] {
        fragments = b.part<FragmentBar>("topbar");
        tmp_owned_coins = b.part<WalletPill>("wallet", CurrencyType::Coin);
    };
    const auto close = [this] { closePopup(); };
    const ui::Frame frame = b.frame({.size = ui::FrameSize::Full, .onClose = close, .extras = counters}, [&] {
        b.box().grow().tall().gap(theme::Margin).row([&] {
            buildViewer(b);
            go_owned = b.box("owned").width(DetailsWidth).column([&] {
                buildLevel(b);
                buildUpgrade(b);
                buildDecompose(b);
            });
            buildUnowned(b);
        });
    });
    // The frame is given no title of its own; updateTitle writes the truck's title through this
    // pointer.
    tmp_title = frame.title;
}

void VehiclePopupInfoController::buildViewer(ui::Builder& b) {
    b.box().grow().column([&] {
        img_bg = b.well().grow().stack([&] {
            b.glow(StageWidth, theme::White);
            img_vehicle = b.image("img_vehicle", 0).size(StageWidth, StageHeight).at(ui::anchor::Center);
            // This is usually the call that makes the stage, as updatePopup builds the layout
            // before the popup is first shown. The 3D controller's Instance therefore has to exist
            // by then.
            img_vehicle->setStage(VehicleInfo3DController::Instance->stage());
            img_rank =
                b.chip("tmp_rank").height(theme::IconMedium).padding(theme::Gap, 0).at(ui::anchor::TopLeft, theme::Gap);
            img_rank->text->setStyle(theme::LightTitle);
            b.label("vehicleInfo_spin", theme::Hint).at(ui::anchor::BottomLeft, theme::Gap);
            b.box().at(ui::anchor::TopRight, theme::Gap).row([&] {
                // updateExtraBtn decides for each truck whether this button and the shop button
                // are visible.
                go_qrBtn = b.iconButton("btn_qr", "📷", theme::Primary, ui_clickedQR);
                go_goOnlineShopBtn =
                    b.iconButton("btn_onlineShop", "🛒", theme::Offer, [this] { ui_clickedOnlineShop(); });
            });
        });
        // The picture has a fixed size while the well grows with the screen, so whatever sticks
        // out of a smaller well is cut off.
        img_bg->clipsChildren = true;
        b.card().padding(theme::Margin, theme::Gap).row([&] {
            b.label("carries");
            goodsTypes = b.part<GoodsTypeRow>("goodsTypes", theme::Hint).grow();
        });
    });
}

void VehiclePopupInfoController::buildLevel(ui::Builder& b) {
    b.card("level").padding(theme::GapLarge, theme::Margin).column([&] {
        tmp_lv = b.text("tmp_lv", theme::Title).left();
        b.stack([&] {
            // The gold bar has to be made first, so that it lies behind the current one, whose
            // ground is clear. At level 3 of 10 the gold then shows only between 0.3 and 0.4, as
            // the gain of the next level.
            progressor_next = b.progressBar("progress_next", theme::Gold);
            progressor_current = b.progressBar("progress_current");
            progressor_current->ground = theme::Clear;
        });
        b.row([&] {
            b.image("img_cap").sprite(UISpriteContainer::Instance->spr_storage);
            b.label("capacity").grow();
            tmp_cap_info =
                b.text("tmp_cap_info", theme::LightTitle).skin(theme::Pill).padding(theme::GapLarge, theme::GapTiny);
        });
    });
}

void VehiclePopupInfoController::buildUpgrade(ui::Builder& b) {
    // This card and the top-level card below both grow, and updateUpgradeSet shows exactly one of
    // them, so each fills the same room.
    go_upgrade = b.card().grow().middle().padding(theme::GapLarge, theme::Gap).column([&] {
        b.label("upgradeFor", theme::Body.colored(theme::Muted));
        // The row starts empty. updateUpgradeSet puts a slot into it for each part of the price.
        list_upgradeSet.in(b.row().center());
        upgradeBtn = b.button("btn_upgrade", theme::Go, [this] { ui_clickedUpgrade(); }).key("upgrade").icon("🔧");
    });
    go_maxLevel = b.card().grow().center().column([&] {
        b.icon("🏆", theme::IconLarge);
        b.label("vehicleInfo_maxLevel", theme::Title);
    });
}

void VehiclePopupInfoController::buildDecompose(ui::Builder& b) {
    // Either this card or the hint below is visible, depending on canSell. The button only opens a
    // question, and nothing is sold before the player agrees.
    go_decompose = b.card().padding(theme::GapLarge, theme::Gap).row([&] {
        b.box().grow().left().gap(theme::GapTiny).column([&] {
            b.label("vehicleInfo_refund", theme::Hint);
            list_decomposeSet.in(b.row().gap(theme::GapSmall));
        });
        b.button("btn_decompose", theme::Danger, [this] { ui_clickedDecompose(); }).key("decompose");
    });
    go_decomposeHint = b.card().padding(theme::GapLarge, theme::Margin).row([&] {
        b.icon("♻", theme::IconMedium);
        b.label("vehicleInfo_spareHint", theme::Hint).grow().wrap();
    });
}

void VehiclePopupInfoController::buildUnowned(ui::Builder& b) {
    // The width equals that of the owned column, so the viewer beside it keeps its size whichever
    // of the two is shown.
    go_unowned =
        b.card("unowned").width(DetailsWidth).padding(theme::IconSmall).middle().gap(theme::Margin).column([&] {
            // The same box icon stands for every model whatever its rank, so nothing inside this
            // column has to be refreshed.
            b.image("img_box", theme::IconHuge + theme::IconMedium)
                .hug()
                .sprite(UISpriteContainer::Instance->getVehicleBoxIcon(VehicleDrawRank::R));
            b.label("vehicleInfo_unowned", theme::Title);
            b.label("garage_unownedHint", theme::Body.colored(theme::Muted)).wrap();
        });
}

} // namespace haulton
