/*
 * Builds buttons, tabs, sliders and toggles. The buttons all start in pressable, which makes one
 * with its style and click action; button and tile then add a hidden icon and caption for later
 * icon and key calls to fill. iconButton and tab start from button and overwrite its measures. A
 * tab also registers with the Tabs above it, so it has to be declared inside the content of tabs.
 */
#include "engine/widgets/builder.h"

namespace ui {
namespace {

constexpr float SquareButton = 84, SmallTile = 96, LargeTile = 130;
constexpr float CrossSize = 42, ToggleWidth = 124, ShortestSlider = 300;

// An icon and a caption that both stay out of the way until they are set.
void addFace(Builder& b, Button& button, const TextStyle& style, float iconSize) {
    // Both go to the container being filled, not to the button passed in, so this has to run
    // inside that button's own row or column.
    button.icon = b.image("img_icon", iconSize).hidden();
    button.caption = b.text("tmp_" + button.node().name, style).hidden();
}

} // namespace

Built<Button> Builder::pressable(std::string name, const ButtonStyle& style, engine::Action onClick) {
    auto made = make<Button>(std::move(name), style);
    made->onClick(std::move(onClick));
    return made;
}

Built<Button> Builder::tapArea(std::string name, engine::Action onClick) {
    return pressable(std::move(name), theme::Bare, std::move(onClick));
}

Built<Button> Builder::button(std::string name, const ButtonStyle& style, engine::Action onClick) {
    auto made = pressable(std::move(name), style, std::move(onClick));
    made.height(theme::ButtonHeight).minSize(theme::ButtonWidth, 0).padding(theme::Gap, 0).gap(10).center();
    return made.row([&] { addFace(*this, *made, theme::Body.colored(style.caption), theme::IconSmall); });
}

Built<Button> Builder::iconButton(std::string name, std::string glyph, const ButtonStyle& style,
                                  engine::Action onClick) {
    auto made = button(std::move(name), style, std::move(onClick));
    // The least width that button set is cleared here, so that it can't widen the 84 by 84 square.
    return made.size(SquareButton, SquareButton).minSize(0, 0).padding(0).icon(std::move(glyph));
}

Built<Button> Builder::tile(std::string name, std::string glyph, std::string_view key, engine::Action onClick) {
    // A tile with a key is 130 wide with a glyph of 70, one without is 96 with 62.
    const float side = key.empty() ? SmallTile : LargeTile;
    auto made = pressable(std::move(name), theme::Tile, std::move(onClick));
    made.size(side, side + theme::Tile.skin.lipDepth / 2).padding(theme::GapTiny, 0).gap(2).center();
    made.column([&] { addFace(*this, *made, theme::Caption, key.empty() ? 62 : 70); });
    return made.icon(std::move(glyph)).key(key);
}

Built<Button> Builder::closeButton(engine::Action onClick) {
    return pressable("btn_close", theme::Danger, std::move(onClick)).size(SquareButton, SquareButton).stack([&] {
        make<Cross>("cross").size(CrossSize, CrossSize);
    });
}

Built<Tabs> Builder::tabs(const Content& content) {
    return make<Tabs>("tabs").gap(16).row(content);
}

Built<Button> Builder::tab(std::string name, std::string_view key, engine::Action onClick) {
    Tabs* const all = parent->node().getInParents<Tabs>();
    // The index is read before the push_back below, so it is the button's own place: 0 for the
    // first tab, 1 for the second.
    auto made = button(std::move(name), theme::Tab, [all, index = all->buttons.size()] { all->select(index); });
    made->onClick(std::move(onClick));
    all->buttons.push_back(made);
    // Applied again after the push_back, so that the new button is already in the list.
    all->select(all->selected());
    return made.height(theme::TapHeight + 4).minSize(0, 0).padding(theme::Margin, 0).key(key);
}

Built<Slider> Builder::slider(std::string name, std::function<void(float)> onChanged) {
    auto made = make<Slider>(std::move(name)).height(theme::TapHeight).minSize(ShortestSlider, 0).stretch();
    // An empty function is not subscribed, because calling one would throw.
    if (onChanged) made->OnChanged.subscribe(&*made, std::move(onChanged));
    return made;
}

Built<Toggle> Builder::toggle(std::string name, std::function<void(bool)> onChanged) {
    auto made = make<Toggle>(std::move(name)).size(ToggleWidth, theme::TapHeight);
    if (onChanged) made->OnChanged.subscribe(&*made, std::move(onChanged));
    return made;
}

} // namespace ui
