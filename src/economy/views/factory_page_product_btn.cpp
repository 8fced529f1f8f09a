/*
 * A recipe card with two faces: the product in front, its inputs and a Make button behind.
 * updateBtn() gives the card its recipe and shows the front. The first tap fills in the inputs and
 * turns the card over, and a shared event then turns back any other open card. A second tap, or
 * Make, hands the product to the page, which makes it or tells the player what is lacking.
 */
#include "economy/views/factory_page_product_btn.h"

#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/views/factory_page_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"

namespace haulton {

void FactoryPageNeedProduct::build(ui::Builder& b) {
    engine::log::info("Gen btn");
    amount = b.pill("tmp_input");
}

void FactoryPageNeedProduct::updateInfo(const ProductAmount& input) {
    auto& products = *ProductsController::Instance;
    const int owned = products.getProductsOwned(input.product);
    // The colour tag closes right after the stock, so only that number is tinted: with 2 in stock
    // of 5 needed the 2 is red, and with 5 or more it is white.
    amount->set(
        products.getProductProfile(input.product)->icon,
        fmt::format("{0}{1}</color>/{2}", owned < input.amount ? "<#FF0000>" : "<#FFFFFF>", owned, input.amount));
}

void FactoryPageProductBtn::build(ui::Builder& b) {
    card = b.card("btn_recipe", [this] { ui_clicked(); }).width(theme::CardWide).gap(theme::GapSmall).column([&] {
        tmp_name = b.text("tmp_name");
        go_front = b.box().grow().gap(theme::GapSmall).column([&] {
            b.well(theme::PaleBlue).grow().center().stack([&] {
                img_icon = b.image("img_icon", theme::IconLarge + theme::GapLarge);
            });
            b.row([&] {
                tmp_amount = b.text("tmp_amount", theme::Number).grow();
                tmp_time = b.amount("tmp_time", theme::Hint).sprite(UISpriteContainer::Instance->spr_time)->text;
            });
        });
        go_info = b.box().grow().gap(theme::GapSmall).column([&] {
            b.well(theme::PaleBlue).grow().padding(theme::GapSmall).gap(theme::GapTiny).middle().column([&] {
                b.label("factory_needs", theme::Hint);
                inputs.in(b.grid(2).gap(theme::GapTiny));
            });
            btn_make = b.button("btn_make", theme::Go, [this] { ui_clickedConfirm(); }).key("factory_make");
        });
    });
}

// The event is static and reaches the card that raised it as well, hence the comparison by
// address; without it a card would close as soon as it opened.
void FactoryPageProductBtn::onCreate() {
    FactoryPageUIController::OnClickedCancelSelectedProduct.subscribe(this, [this] { showInfo(false); });
    OnClickedOpenInfo.subscribe(this, [this](const FactoryPageProductBtn& opened) {
        if (&opened != this) showInfo(false);
    });
}

void FactoryPageProductBtn::updateBtn(const ManufactureProfile& profile) {
    // Only the address is kept, so the profile must outlive its use by this card. Taps read it, so
    // updateBtn has to come before the first one.
    recipe = &profile;
    UIController::updateTime(profile.time, *tmp_time, "", false);
    img_icon->setSprite(ProductsController::Instance->getProductProfile(profile.output.product)->icon);
    tmp_amount->setText(fmt::format("{0}x", profile.output.amount));
    tmp_name->setKey(engine::enumName(profile.output.product));
    // A card reused for another recipe may still be open with the old inputs.
    showInfo(false);
}

void FactoryPageProductBtn::showInfo(bool open) {
    isOnInfo = open;
    // Without its inputs or a free slot, Make says why rather than making.
    if (open) btn_make->setRefusing(!ManufactureController::Instance->canManufacture(recipe->output.product, false));
    go_front->setActive(!open);
    go_info->setActive(open);
    card->setStyle(open ? theme::SelectedCardButton : theme::CardButton);
}

void FactoryPageProductBtn::ui_clicked() {
    if (isOnInfo) return ui_clickedConfirm();
    // Filled at each opening rather than in updateBtn, so that the stock shown is the current one.
    inputs.show(recipe->inputs, [](FactoryPageNeedProduct& row, const ProductAmount& input) { row.updateInfo(input); });
    engine::log::info("need product: {0}", inputs.size());
    showInfo(true);
    OnClickedOpenInfo(*this);
}

void FactoryPageProductBtn::ui_clickedConfirm() {
    if (!isOnInfo) return engine::log::warning("Error - start manufacture without opening btn info");
    FactoryPageUIController::Instance->startManufactureProduct(recipe->output.product);
    // Turns back to the front whether the page started the job or refused it.
    showInfo(false);
}

} // namespace haulton
