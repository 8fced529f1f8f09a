/*
 * Fills the shared icon set once from its document and maps currencies and goods types to their
 * icons with plain switches.
 */
#include "ui/ui_sprite_container.h"

#include "engine/assets/data_folder.h"

namespace haulton {

void UISpriteContainer::onCreate() {
    // The cast limits the assignment to the UISprites part, leaving the singleton part of the
    // object as it is.
    static_cast<UISprites&>(*this) = engine::document<UISprites>();
}

engine::Sprite UISpriteContainer::getCurrencyIcon(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Coin: return spr_coins;
    case CurrencyType::Diamond: return spr_diamonds;
    case CurrencyType::Key: return spr_keys;
    case CurrencyType::Blueprint: return spr_blueprint;
    case CurrencyType::Research: return spr_research;
    case CurrencyType::Ticket: return spr_ticket;
    default: return {};
    }
}

// A new goods type needs its own case here, or it falls through to the empty sprite.
engine::Sprite UISpriteContainer::getGoodsTypeIcon(GoodsType type) const {
    switch (type) {
    case GoodsType::Material: return spr_goodsType_material;
    case GoodsType::Product: return spr_goodsType_product;
    case GoodsType::Currency: return spr_goodsType_currency;
    case GoodsType::Food: return spr_goodsType_food;
    case GoodsType::Drink: return spr_goodsType_drink;
    case GoodsType::Farm: return spr_goodsType_farm;
    default: return {};
    }
}

} // namespace haulton
