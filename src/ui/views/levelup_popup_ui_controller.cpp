/*
 * Builds the popup, fills it for one level and sends its rewards off. The calls must come in that
 * order: build makes the widgets, updatePopup writes the level, rewards and products into them,
 * and recieveAnimation starts from the reward tiles that updatePopup last showed.
 */
#include "ui/views/levelup_popup_ui_controller.h"

#include "core/level_unlock.h"
#include "economy/products_controller.h"
#include "ui/effect_ui_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sprite_container.h"
#include "ui/views/dialog.h"

namespace haulton {
namespace {

constexpr int IconsPerLine = 4;
constexpr float RewardsWidth = 760, UnlocksWidth = 900, UnlockWidth = 200;
constexpr ui::Skin LevelPlate = ui::Skin{theme::Blue, 56}.bordered(theme::White, 10);
constexpr ui::TextStyle LevelNumber{110, theme::White};

std::vector<const ProductProfile*> productsOf(const LevelUnlock& unlock) {
    const ProductsController& catalogue = *ProductsController::Instance;
    std::vector<const ProductProfile*> products;
    // addOnce works on the profile pointers, so a product that both loops lead to is listed once.
    for (const ProductType made : unlock.manufactures) engine::addOnce(products, catalogue.getProductProfile(made));
    for (const BuildingLevel& entry : unlock.buildings)
        engine::addOnce(products, catalogue.getProductProfile(entry.building, entry.map));
    // Nulls must go, because showProducts reads the icon and type through each pointer.
    std::erase(products, nullptr);
    return products;
}

} // namespace

void LevelupPopupUIController::build(ui::Builder& b) {
    panel = b.frame({.title = "levelUp_title", .color = theme::Orange}, [&] {
                 b.box().tall().gap(theme::Margin).row([&] {
                     b.box().grow().middle().column([&] {
                         const auto number = [&] { tmp_level = b.text("tmp_level", LevelNumber); };
                         dialog::prize(b, number).skin(LevelPlate);
                         list_rewards.in(b.row().gap(theme::GapSmall).center());
                     });
                     go_unlockProduct = b.well(theme::PaleBlue).padding(theme::Margin).center().column([&] {
                         b.label("levelUp_newGoods");
                         list_unlocks.in(t_unlockList =
                                             b.scroll("unlocks").hug().grow(0).grid(IconsPerLine).gap(theme::GapSmall));
                     });
                 });
                 b.popup().buttons = {dialog::ok(b, "collect")};
             }).panel;
}

void LevelupPopupUIController::updatePopup(const LevelUnlock& levelUnlock) {
    tmp_level->setText(std::to_string(levelUnlock.lv));
    // Copied into a field, because recieveAnimation needs the rewards after this call, when
    // levelUnlock may be gone.
    rewards = levelUnlock.currencies;
    list_rewards.show(rewards, [](RewardTile& row, CurrencyAmount reward) {
        row.setAmount(UISpriteContainer::Instance->getCurrencyIcon(reward.type), std::to_string(reward.amount));
    });
    showProducts(levelUnlock);
}

void LevelupPopupUIController::showProducts(const LevelUnlock& levelUnlock) {
    const auto products = productsOf(levelUnlock);
    engine::log::info("level up unlock product: {0}", products.size());
    list_unlocks.show(products, [](RewardTile& tile, const ProductProfile* product) {
        tile.setName(product->icon, engine::enumName(product->type));
    });
    go_unlockProduct->setActive(!products.empty());
    if (products.empty()) return;

    // The section is as wide as its fullest line, and the popup grows with it.
    const int columns = std::min(IconsPerLine, static_cast<int>(products.size()));
    // Two products give 2 columns and a spare of 2 * (200 + theme::GapSmall), so the panel becomes
    // 760 + 900 - spare = 1260 - 2 * theme::GapSmall wide. Six products give 4 columns, no spare
    // and a panel of 1660.
    const float spare = static_cast<float>(IconsPerLine - columns) * (UnlockWidth + theme::GapSmall);
    t_unlockList->changeLayout().columns = columns;
    // The well pads the list by theme::Margin on both sides, which comes off the list's own width.
    t_unlockList->changeLayout().size.x = UnlocksWidth - spare - 2 * theme::Margin;
    panel->changeLayout().size.x = RewardsWidth + UnlocksWidth - spare;
}

void LevelupPopupUIController::recieveAnimation() {
    UIController* shell = UIController::Instance;
    for (std::size_t row = 0; row < rewards.size(); ++row) {
        // Copied out of the vector so that the callback, which captures by value, still knows its
        // type if rewards has changed by then.
        const CurrencyType type = rewards[row].type;
        // The tile at an index belongs to the reward at the same index, because the list was shown
        // from this vector. A false result is only logged, and the loop goes on with the next
        // reward.
        if (!EffectUIController::Instance->showGetCurrencyEff(
                type, &list_rewards[row].img_icon->node(), shell->getCurrencyRT(type),
                shell->getCurrencyCollectEff(type), [=] { shell->updateCurrency(type); }))
            engine::log::warning("No target Currency: {0}", type);
    }
}

} // namespace haulton
