/*
 * Decides when a tap on a button runs its action and how the button looks meanwhile. Canvas
 * delivers a tap to onTapped, which drops it while a costly button settles and otherwise passes it
 * to click, the entry that other code can call directly. Painting works on a copy of the skin, so
 * the grey and pressed looks leave the style as it was set.
 */
#include "engine/widgets/button.h"

#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/text.h"

namespace ui {
namespace {

constexpr float Sink = 5;
constexpr float PressedShade = 0.07f;
// Longer than the gap between the two clicks of a double click.
constexpr double SettleSeconds = 0.5;

double now() {
    return engine::time().unscaledElapsed;
}

} // namespace

void Button::onClick(engine::Action action) {
    if (action) OnClick.subscribe(this, std::move(action));
}

void Button::click() {
    if (!isEnabled()) return;
    // Listeners to all buttons hear of the click before the button's own actions can change
    // anything.
    OnAnyClick(*this);
    OnClick();
}

void Button::onEnable() {
    Control::onEnable();
    if (costly) settlesAt = now() + SettleSeconds;
}

void Button::onTapped() {
    if (!isSettling()) click();
}

void Button::setCostly(bool on) {
    // Only the change to costly starts the wait, so passing true again on later frames does not
    // prolong it.
    if (on && !costly) settlesAt = now() + SettleSeconds;
    costly = on;
}

bool Button::isSettling() const {
    if (!costly) return false;
    // Also where a list has moved another costly button under the finger.
    const Canvas::Tap& last = canvas().lastTap();
    // The last tap is still the one before this, as Canvas records a tap after delivering it. A
    // tap elsewhere at 10.0 blocks this button until 10.5, while repeated taps on the button
    // itself do not block each other.
    return now() < settlesAt || (last.on.get() != this && now() < last.at + SettleSeconds);
}

void Button::setStyle(const ButtonStyle& style) {
    look = style;
    skin = style.skin;
    if (caption) caption->setColor(style.caption);
}

void Button::setKey(std::string_view key) {
    caption->setKey(key);
    caption->setActive(!key.empty());
}

void Button::setText(std::string_view text) {
    caption->setText(text);
    caption->setActive(!text.empty());
}

void Button::setIcon(const engine::Sprite& sprite) {
    icon->setSprite(sprite);
    icon->setActive(bool(sprite));
}

Vec2 Button::contentShift() const {
    // With a lip of 8 the content sits 4 units up at rest and 1 unit down when pressed.
    return {0, (isPressed() ? Sink : 0) - skin.lipDepth / 2};
}

void Button::paint(Painter& painter) {
    const bool grey = looksDisabled();
    Skin plate = grey ? theme::Disabled.skin : skin;
    if (caption && look.greys) caption->setColor(grey ? theme::Disabled.caption : look.caption);
    Rect rect = bounds();
    if (isPressed()) {
        // The top edge drops by Sink while the bottom edge stays, and the lip gives up the same
        // depth: one of 8 becomes 3, one of 4 becomes 0.
        rect = Rect::between({0, Sink}, rect.size);
        plate.lipDepth = std::max(0.f, plate.lipDepth - Sink);
        plate.fill = plate.fill.mixed(theme::Night.withAlpha(plate.fill.a), PressedShade);
    }
    painter.plate(rect, plate);
}

void Tabs::select(std::size_t index) {
    chosen = index;
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setStyle(i == index ? theme::SelectedTab : theme::Tab);
}

} // namespace ui
