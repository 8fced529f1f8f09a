/*
 * A slot is a button that remembers one job and passes it to a fixed action when tapped. The two
 * kinds differ in their look, in the action and in the pulse of the finished one; both actions
 * lead to the page, which decides whether the job may be cancelled or harvested. build() comes
 * first, then updateBtn() whenever the slot's contents change.
 */
#include "economy/views/factory_page_job_btn.h"

#include "core/effects/motions.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/views/factory_page_ui_controller.h"

namespace haulton {
namespace {

constexpr ui::ButtonStyle EmptySlot{theme::Well, theme::Ink, false};
constexpr ui::ButtonStyle WaitingSlot{theme::Well.filled(theme::PaleGold).bordered(theme::Orange, 4), theme::Ink};
constexpr ui::ButtonStyle FinishedSlot{theme::Well.filled(theme::PaleGreen).bordered(theme::Green), theme::Ink};

} // namespace

void FactoryPageJobBtn::buildSlot(ui::Builder& b, std::string name, const ui::ButtonStyle& style, JobAction action) {
    filled = style;
    // Looks at job when tapped, not when built, so one handler serves whichever job the slot holds
    // by then. An empty slot does nothing, even when click() is called from code.
    const auto onClick = [this, action] {
        if (job) action(*job);
    };
    button =
        b.card(std::move(name), onClick).size(theme::ButtonHeight, theme::ButtonHeight).padding(0).center().stack([&] {
            img_icon = b.image("img_icon", theme::IconMedium - theme::GapSmall);
            tmp_amount = b.text("tmp_amount", theme::LightCaption.outlined(theme::Night))
                             .at(ui::anchor::BottomRight, theme::GapTiny);
        });
}

// Goes both ways, since slots are reused: the style, the icon and the amount are reset for null
// too, before the early return.
void FactoryPageJobBtn::updateBtn(const ManufactureStatus* status) {
    job = status;
    button->setEnabled(status);
    button->setStyle(status ? filled : EmptySlot);
    img_icon->setActive(status);
    tmp_amount->setActive(status);
    if (!status) return;
    img_icon->setSprite(ProductsController::Instance->getProductProfile(status->product)->icon);
    tmp_amount->setText(
        fmt::format("{0}x", ManufactureController::Instance->getManufactureProfile(status->product)->output.amount));
}

void FactoryPageQueuingBtn::build(ui::Builder& b) {
    buildSlot(b, "btn_cancelJob", WaitingSlot,
              [](auto& waiting) { FactoryPageUIController::Instance->cancalProduct(waiting); });
}

void FactoryPageCompletedBtn::build(ui::Builder& b) {
    buildSlot(b, "btn_harvest", FinishedSlot,
              [](auto& finished) { FactoryPageUIController::Instance->harvestProduct(finished); });
    // Has to follow buildSlot, which creates the icon.
    img_icon->node().add<AutoScalePingPong>(AutoScalePingPong::Settings{0.5f, engine::Vec3(1.15f)});
}

} // namespace haulton
