#pragma once

#include "engine/widgets/widget.h"

#include <array>
#include <limits>

namespace engine {
struct Pointer;
}

namespace ui {

class Control;
class ScrollView;

// Fits the reference size to a screen by matching its width, its height or a blend of the two; the
// canvas then grows or shrinks in the other direction.
struct CanvasScaler {
    Vec2 referenceResolution{1920, 1080};
    // 1 when the height is matched, 0 when the width is.
    float matchWidthOrHeight = 0;

    float match() const { return matchWidthOrHeight; }
    float pixelsPerUnit() const;
    Vec2 canvasSize() const;
};

// Holds the root widgets in order, lays them out, draws them and hands them the pointers.
class Canvas : public engine::Object {
public:
    // A widget that can be seen, and the part of it that no list cuts off, in pixels.
    using Visitor = std::function<void(Widget&, const Rect& visible)>;

    Canvas();

    CanvasScaler scaler;

    void layOut();
    void paint(Painter& painter);
    // The root widgets that are active, back to front.
    const std::vector<Widget*>& screens() const { return roots; }
    // Back to front.
    void visit(const Visitor& visitor);
    // What a pointer at this pixel lands on; null for the city.
    Widget* widgetAt(Vec2 pixel);
    // The control that would respond there, if any.
    Control* controlAt(Vec2 pixel);
    // 1 while a rectangle of pixels is clear of what a layer draws solid, falling to 0 as it reaches
    // further under.
    float clearance(const Rect& pixels, Layer under);

    // What the last tap on the UI reached, and when, in unscaled seconds.
    struct Tap {
        engine::Handle<Widget> on;
        double at = -std::numeric_limits<double>::infinity();
    };
    const Tap& lastTap() const { return previousTap; }

private:
    friend class Widget;

    struct Touch {
        int pointer = 0;
        engine::Handle<Widget> landedOn;
        engine::Handle<Control> control;
        engine::Handle<ScrollView> list; // once it scrolls one
        bool mayTap = true;
    };

    void add(Widget& root);
    void remove(Widget& root);
    Transform transform() const;
    void layOut(Widget& root);
    void paint(Widget& widget, Transform outer, Painter& painter);
    void visit(Widget& widget, const Transform& outer, Rect clip, const Visitor& visitor);
    Widget* hit(Widget& widget, const Transform& outer, Vec2 pixel);
    void takeInput();
    void beginTouch(engine::Pointer& pointer);
    void continueTouch(engine::Pointer& pointer);
    void endTouch(engine::Pointer& pointer);
    void turnWheel();
    void collectSolids(Widget& widget, const Transform& outer, std::vector<Rect>& found);

    // Of a layer, in pixels, as they stood in a frame.
    struct Solids {
        int frame = -1;
        std::vector<Rect> rects;
    };

    std::vector<Widget*> roots;
    std::array<Solids, static_cast<std::size_t>(Layer::System) + 1> solids;
    std::optional<Touch> touch;
    Tap previousTap;
    int language = 0;
};

// The one of this run, made on first use.
Canvas& canvas();

} // namespace ui
