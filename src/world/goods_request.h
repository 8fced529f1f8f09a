#pragma once

#include "economy/product_type.h"

namespace haulton {

struct ProductProfile;

// What building upgrades and event missions share: both ask for a few different goods that the
// player can obtain, in amounts that add up to a value.
namespace goods_request {

// How many random sets are tried before the most valuable goods, which ask the least, are taken.
inline constexpr int RandomAttempts = 11;

// Each good is drawn by category first, so a category of few goods is as likely as one of many.
// Both of these are empty when there are not that many.
std::vector<const ProductProfile*> drawProducts(int count);
std::vector<const ProductProfile*> mostValuableProducts(int count);

// Takes one of the categories out of the list, at random.
GoodsType takeGoodsType(std::vector<GoodsType>& goodsTypes);

// How many of a good make up the value.
int amountWorth(float value, const ProductProfile& product);

} // namespace goods_request

} // namespace haulton
