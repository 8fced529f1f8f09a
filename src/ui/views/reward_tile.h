#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

// A card with an icon above an amount or a name, for rows and grids of what the player gets.
class RewardTile : public engine::Component {
public:
    void build(ui::Builder& b);

    void setAmount(const engine::Sprite& icon, std::string_view amount);
    void setName(const engine::Sprite& icon, std::string_view key);

    ui::Image* img_icon = nullptr;
    ui::Text* tmp_amount = nullptr;
};

} // namespace haulton
