/*
 * Shows an icon over a single text, which the two setters reuse for either a literal amount or a
 * text key. build() must come first, since the setters use the pointers that it fills.
 */
#include "ui/views/reward_tile.h"

namespace haulton {

void RewardTile::build(ui::Builder& b) {
    b.card()
        .padding(theme::GapSmall, theme::Gap)
        .minSize(theme::IconLarge + theme::GapLarge, 0)
        .gap(theme::GapTiny)
        .center()
        .column([&] {
            img_icon = b.image("img_icon", theme::IconMedium + theme::Gap);
            tmp_amount = b.text("tmp_amount", theme::Number).center();
        });
}

void RewardTile::setAmount(const engine::Sprite& icon, std::string_view amount) {
    img_icon->setSprite(icon);
    // A tile that showed a name before would otherwise keep the caption style.
    tmp_amount->setStyle(theme::Number);
    tmp_amount->setText(amount);
}

void RewardTile::setName(const engine::Sprite& icon, std::string_view key) {
    img_icon->setSprite(icon);
    tmp_amount->setStyle(theme::Caption);
    tmp_amount->setKey(key);
}

} // namespace haulton
