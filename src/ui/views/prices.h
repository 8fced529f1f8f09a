#pragma once

#include "core/currency.h"
#include "engine/assets/sprite.h"
#include "engine/base/action.h"

namespace ui {
class Button;
}

namespace haulton {

// The number, in red unless the player has enough. Red wants a dark pill or a pale card to stand on.
std::string amountText(int amount, bool isEnough);

// Makes a button show a price, in the colour of its kind: an amount of a stored currency, which is
// red on a button drawn as refusing while the player is short of it, "Watch" for an ad, or "Free".
void showPrice(ui::Button& button, CurrencyAmount price);

// The same look for an amount of goods.
void showPrice(ui::Button& button, const engine::Sprite& icon, int amount, bool isEnough);

// Says that the player cannot pay this, and offers the shop. `toShop` replaces the usual way there,
// for a caller that must close something first or is the shop itself.
void showNotEnough(CurrencyAmount price, engine::Action toShop = {});

} // namespace haulton
