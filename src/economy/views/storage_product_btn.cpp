/*
 * Draws one good as a clickable tile and carries out the throwing away of it. A click hands the
 * profile and three callbacks to the storage page, which opens the popup. Both delete callbacks
 * end in discard, whose event makes the page refresh its tiles. updateBtn must run before the
 * first click, which dereferences the stored profile.
 */
#include "economy/views/storage_product_btn.h"

#include "economy/products_controller.h"
#include "economy/views/storage_ui_controller.h"
#include "ui/ui_sprite_container.h"

namespace haulton {

void StorageProductBtn::build(ui::Builder& b) {
    b.card("btn_product", [this] { ui_clicked(); })
        .padding(theme::GapSmall, theme::Gap)
        .gap(theme::GapTiny)
        .column([&] {
            img_icon = b.image("img_icon", theme::IconLarge);
            tmp_title = b.text("tmp_title", theme::Caption);
            tmp_amount = b.text("tmp_amount", theme::Number);
            img_goodsType = b.image("img_goodsType", theme::IconTiny).at(ui::anchor::TopRight, theme::GapSmall);
        });
}

void StorageProductBtn::updateBtn(const ProductProfile& product) {
    // Only the address is kept, so the profile must live as long as the tile shows it.
    profile = &product;
    const int owned = ProductsController::Instance->getProductsOwned(product.type);
    img_icon->setSprite(product.icon);
    img_icon->alpha = owned > 0 ? 1 : 0.45f;
    img_goodsType->setSprite(UISpriteContainer::Instance->getGoodsTypeIcon(product.goodsType));
    tmp_title->setKey(engine::enumName(product.type));
    tmp_amount->setText(std::to_string(owned));
    tmp_amount->setColor(owned > 0 ? theme::Ink : theme::Muted);
}

void StorageProductBtn::ui_clicked() {
    auto& page = *StorageUIController::Instance;
    page.clickedProduct(
        *profile, [this] { deleteOneProduct(); }, [this] { deleteTenProduct(); }, [&page] { page.closeStorage(); });
}

void StorageProductBtn::discard(int amount) {
    auto& products = *ProductsController::Instance;
    // All or nothing: with 7 owned, a request for 10 removes none and raises no event.
    if (products.getProductsOwned(profile->type) < amount) return;
    products.addProductsOwned(profile->type, -amount);
    OnProductBtnUpdate();
}

} // namespace haulton
