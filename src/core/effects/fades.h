#pragma once

#include "core/effects/motions.h"

namespace ui {
class Widget;
}

namespace haulton {

// Components that keep widgets fading by themselves.

// Fades a picture and a text, either of which may be null, out and in for ever.
class AutoFadeInAndOut : public engine::Component {
public:
    AutoFadeInAndOut(ui::Widget* image, ui::Widget* words, float seconds = 1, float lowestAlpha = 0)
        : img_root(image), tmp_words(words), time(seconds), to(lowestAlpha) {}

private:
    void onCreate() override;

    ui::Widget *img_root, *tmp_words;
    float time, to;
};

// The shine behind a reward: it spins, and its picture comes and goes.
class AutoRotateAndBlink : public AutoRotate {
public:
    explicit AutoRotateAndBlink(ui::Widget& image, float fadeSeconds = 2.5f, float degreesPerSecond = -100)
        : AutoRotate(degreesPerSecond), img_root(image), fadeDuration(fadeSeconds) {}

private:
    void onCreate() override;

    ui::Widget& img_root;
    float fadeDuration;
};

} // namespace haulton
