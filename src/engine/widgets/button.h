#pragma once

#include "engine/assets/sprite.h"
#include "engine/widgets/widget.h"

namespace ui {

class Image;
class Text;

// A widget that a pointer can press. Disabled, it stays in its place and still swallows taps.
class Control : public Widget {
public:
    Control() { blocksInput = true; }

    // For what floats over the city: a drag that begins here pans, and the wheel zooms.
    bool passesDrags = false;

    void setEnabled(bool on) { usable = on; }
    bool isEnabled() const { return usable; }
    bool isPressed() const { return pressed; }

private:
    friend class Canvas;

    // With the pointer's place in the widget's own units, on every frame of a press.
    virtual void onHeld(Vec2) {}
    // True for one that follows the pointer itself, so that no list scrolls instead.
    virtual bool keepsDrags() const { return false; }

    bool usable = true, pressed = false;
};

class Button : public Control {
public:
    static inline engine::Event<Button&> OnAnyClick;
    engine::Event<> OnClick;

    explicit Button(const ButtonStyle& style) { setStyle(style); }

    // Those of Builder::button, tile and tab; null on cards and tap areas.
    Text* caption = nullptr;
    Image* icon = nullptr;

    // Adds to what the button already does.
    void onClick(engine::Action action);
    // As if tapped, unless it is disabled.
    void click();

    // For one whose action the game will refuse, and say why: drawn as if disabled, it still takes
    // the tap that hears the reason.
    void setRefusing(bool on) { refusing = on; }
    bool isRefusing() const { return refusing; }
    bool looksDisabled() const { return (!isEnabled() || refusing) && look.greys; }

    // For one whose tap spends what the player holds, or cannot be taken back. For a moment after it
    // comes into view or turns costly, a tap does nothing, so that the second click of a double
    // click on what was there before costs nothing.
    void setCostly(bool on);
    bool isSettling() const;

    void setStyle(const ButtonStyle& style);
    // A caption or icon that is empty takes no room.
    void setKey(std::string_view key);
    void setText(std::string_view text);
    void setIcon(const engine::Sprite& sprite);

private:
    void onEnable() override;
    void onTapped() override;
    void paint(Painter& painter) override;
    Vec2 contentShift() const override;

    ButtonStyle look;
    bool refusing = false, costly = false;
    double settlesAt = 0; // unscaled seconds
};

// A row of tabs, of which one is chosen. A tap selects the tab and then runs its action.
class Tabs : public Widget {
public:
    std::vector<Button*> buttons;

    // Changes only the look.
    void select(std::size_t index);
    std::size_t selected() const { return chosen; }

private:
    std::size_t chosen = 0;
};

} // namespace ui
