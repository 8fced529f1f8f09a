#pragma once

#include "engine/widgets/button.h"

// What moves here moves only in the drawing, and costs a frame nothing.
namespace ui {

class Spinner : public Widget {
public:
    Color color = theme::Blue;

private:
    void paint(Painter& painter) override;
};

// A soft light behind a reward, with slowly turning rays unless their number is 0.
class Sunburst : public Widget {
public:
    Color color = theme::Gold;
    int rays = 12;

private:
    void paint(Painter& painter) override;
};

// The cross of a close button.
class Cross : public Widget {
    void paint(Painter& painter) override;
};

// The tail of a speech bubble, in the colour of its parent's skin.
class Tail : public Widget {
    void paint(Painter& painter) override;
};

// Darkens and blocks all that is behind it, but for a cut-out with a pulsing rim.
class Dimmer : public Widget {
public:
    Dimmer() { blocksInput = true; }

    Color color = theme::Dim;
    // Whether pointers in the cut-out reach what is there. A popup around it must not block them itself.
    bool passesTaps = false;

    // The cut-out follows the widget.
    void cutOut(Widget& target);
    // Or a rectangle of pixels, asked for at each drawing; an empty one cuts nothing.
    void cutOut(std::function<Rect()> pixels) { hole = std::move(pixels); }

private:
    void paint(Painter& painter) override;
    bool covers(Vec2 point) override;
    Rect opening();

    std::function<Rect()> hole;
};

} // namespace ui
