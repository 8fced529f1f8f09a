/*
 * Supplies the shared parts that popup builders assemble: frames, messages, icons and buttons.
 * Most hand back the widget they made, so that the caller can go on styling it or keep it for
 * later filling.
 */
#include "ui/views/dialog.h"

#include "core/effects/fades.h"
#include "engine/scene/tween.h"

namespace haulton::dialog {

ui::Frame closable(ui::Builder& b, std::string_view title, const ui::Content& content) {
    return b.frame({.title = title, .onClose = [] {}}, content);
}

ui::Built<ui::Text> message(ui::Builder& b, std::string_view key) {
    return b.text("tmp_message").key(key).wrap().center();
}

ui::Built<ui::Image> showcase(ui::Builder& b, engine::Color ground) {
    ui::Image* icon = nullptr;
    b.well(ground).padding(theme::Gap).hug().stack([&] {
        icon = b.image("img_icon", theme::IconLarge + theme::GapLarge);
    });
    // The builder goes back along with the image, so that callers can chain a sprite onto it.
    return {b, *icon, *icon};
}

ui::Built<ui::Image> prize(ui::Builder& b, const ui::Content& over) {
    ui::Image* icon = nullptr;
    b.box().center().padding(theme::GapLarge).stack([&] {
        b.sunburst(2 * theme::IconHuge);
        ui::Widget* shine = b.sunburst(1.6f * theme::IconHuge, theme::White);
        // The smaller white rays turn over the larger, still ones.
        shine->node().add<AutoRotateAndBlink>(*shine, 1.2f, -45.f);
        icon = b.image("img_icon", theme::IconHuge).center().stack(over);
    });
    // Starts the icon at a fifth of its size each time the popup begins to show, then grows it to
    // full size with a slight overshoot.
    b.popup().OnShowStarted.subscribe(icon, [icon] {
        icon->node().scale = engine::Vec3(0.2f);
        engine::tweenScale(*icon, icon->node(), engine::Vec3(1), 0.5f).ease(engine::Ease::OutBack).unscaled();
    });
    return {b, *icon, *icon};
}

void buttons(ui::Builder& b, const ui::Content& content) {
    b.row(content).gap(theme::GapLarge).center();
}

ui::Built<ui::Button> button(ui::Builder& b, std::string name, const ui::ButtonStyle& style, std::string_view key) {
    return b.button(std::move(name), style).width(theme::ButtonWide).key(key);
}

ui::Button* ok(ui::Builder& b, std::string_view key) {
    return button(b, "btn_close", theme::Go, key).hug();
}

void liftShade(ui::Popup& popup) {
    // Copies the fill at the start, so each step blends from the original colour to the same
    // colour at zero alpha, and the hue stays put.
    const auto fade = [&popup, from = popup.skin.fill](float t) { popup.skin.fill = from.mixed(from.withAlpha(0), t); };
    popup.tween(0.3f, fade).unscaled();
}

} // namespace haulton::dialog
