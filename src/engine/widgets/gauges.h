#pragma once

#include "engine/widgets/button.h"

namespace ui {

// Shows a share from 0 to 1.
class Progress : public Widget {
public:
    Color color = theme::Green;
    // Over the middle; empty until it is set.
    Text* label = nullptr;

    void setValue(float to);
    void animateTo(float to, float seconds = 0.4f);
    // Also writes "15/30" on the label.
    void setCount(int count, int outOf);
    // Where it stands, or is heading.
    float getValue() const { return target; }

protected:
    float shown = 0;

private:
    float target = 0;
    engine::Handle<engine::Task> animation;
};

class ProgressBar : public Progress {
public:
    Color ground = theme::Night;

private:
    void paint(Painter& painter) override;
};

// A ring that fills clockwise from the top.
class RadialProgress : public Progress {
    void paint(Painter& painter) override;
};

// From 0 to 1. Only the player's changes raise the event, here and on a toggle.
class Slider : public Control {
public:
    engine::Event<float> OnChanged;

    void setValue(float to) { value = glm::clamp(to, 0.f, 1.f); }
    float getValue() const { return value; }

private:
    void onHeld(Vec2 at) override;
    bool keepsDrags() const override { return true; }
    void paint(Painter& painter) override;

    float value = 0;
};

class Toggle : public Button {
public:
    engine::Event<bool> OnChanged;

    Toggle();

    void setOn(bool to);
    bool isOn() const { return on; }

private:
    void paint(Painter& painter) override;

    bool on = false;
    float knob = 0;
};

} // namespace ui
