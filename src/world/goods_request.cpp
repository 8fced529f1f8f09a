/*
 * Picks distinct goods for a request and turns a value into an amount. Random draws go through the
 * categories one at a time, and a request that cannot be filled gives an empty list.
 */
#include "world/goods_request.h"

#include "core/utils.h"
#include "economy/products_controller.h"
#include "engine/base/lists.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace haulton::goods_request {

namespace {

const ProductProfile* drawAnother(const ProductsController::Profiles& chosen) {
    // Each round removes a category from this local list, so the loop ends even if none has a good
    // left.
    for (auto goodsTypes = engine::enumValues<GoodsType>(); !goodsTypes.empty();) {
        auto candidates = ProductsController::Instance->getMissionableProductsUnlocked({takeGoodsType(goodsTypes)});
        // Dropping what is already chosen keeps the goods different.
        std::erase_if(candidates, [&](const ProductProfile* product) { return engine::contains(chosen, product); });
        if (!candidates.empty()) return engine::random().pick(candidates);
    }
    return nullptr;
}

} // namespace

std::vector<const ProductProfile*> drawProducts(int count) {
    ProductsController::Profiles chosen;
    while (std::ssize(chosen) < count) {
        const ProductProfile* product = drawAnother(chosen);
        // All or nothing: if two of three are found, the result is empty.
        if (!product) return {};
        chosen.push_back(product);
    }
    return chosen;
}

std::vector<const ProductProfile*> mostValuableProducts(int count) {
    return ProductsController::Instance->getHighestMissionValueMissionableProducts(count, true)
        .value_or(ProductsController::Profiles{});
}

GoodsType takeGoodsType(std::vector<GoodsType>& goodsTypes) {
    const GoodsType taken = Tembro::Utils::RandomGetFromListExcept(goodsTypes);
    goodsTypes.erase(std::ranges::find(goodsTypes, taken));
    return taken;
}

int amountWorth(float value, const ProductProfile& product) {
    // Rounds up, so a value of 100 at 30 apiece asks for 4.
    return engine::ceilToInt(value / product.missionValue());
}

} // namespace haulton::goods_request
