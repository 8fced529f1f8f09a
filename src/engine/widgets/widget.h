#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/theme.h"

namespace ui {

class Painter;

// From back to front. Within a layer, what was shown last is on top.
enum class Layer { World, Hud, Pages, Popups, Tutorial, Effects, Toasts, System };

// Maps a widget's own units, from its top left, to pixels.
using Transform = glm::mat3x2;

// A rectangle of the UI: a plate, a container, and the base of all controls. Its node's position,
// scale and rotation about z act on top of the layout, in canvas units and about its centre, so any
// tween works on it. An inactive node takes no room.
//
// Layout is worked out when something first needs it after a change: a pointer, a drawing, or a
// question below. A run that nobody looks at pays for none.
class Widget : public engine::Component {
public:
    // May be changed at any time.
    Skin skin;
    float alpha = 1;           // of the children too
    bool blocksInput = false;  // a pointer that lands here reaches nothing behind
    bool ignoresInput = false; // pointers pass through it and its children
    bool interactive = true;   // when false, no control inside it responds
    bool clipsChildren = false;
    // Fades out, and takes no taps, as it slides under what a later layer draws solid: a bubble over
    // the city under the HUD's buttons, say.
    std::optional<Layer> fadesUnder;
    // Keeps a floating widget's pivot on a pixel that moves, such as a point of the city.
    std::function<Vec2()> pin;

    const Layout& layout() const { return rules; }
    Layout& changeLayout();

    // Makes this the root of a screenful of widgets. Its node may be anywhere in the tree.
    void setLayer(Layer to);
    std::optional<Layer> layer() const { return ownLayer; }
    Widget* parentWidget() const { return above.get(); }

    // On unscaled time; replaces a fade under way.
    engine::Tween& fadeTo(float to, float seconds);

    Vec2 size();
    // Within its parent, without tweens and scrolling.
    Rect layoutRect();
    // Where it is seen now, tweens included.
    Rect pixelRect();
    Rect canvasRect();
    // Sets the node's position so that the widget's centre is at this point of the canvas.
    void moveCenterTo(Vec2 canvasPoint);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void onDestroy() override { tellParent(); }

    // Its size or its children's places may have changed.
    void invalidate();
    Rect bounds() const { return {Vec2(0), placed.size}; }
    const std::vector<Widget*>& children();

    // Without the padding.
    virtual float contentWidth();
    virtual float contentHeight(float width);
    virtual void arrange(const Rect& inner);
    // How far the children are drawn from their places.
    virtual Vec2 contentShift() const { return Vec2(0); }
    virtual void paint(Painter& painter);
    virtual void paintOverChildren(Painter&) {}
    virtual bool covers(Vec2 point) { return blocksInput && bounds().contains(point); }
    virtual Rect clipBounds() const { return bounds(); }
    virtual void onTapped() {}

private:
    friend class Arranger;
    friend class Canvas;

    float naturalWidth();
    float heightFor(float width);
    void place(const Rect& at);
    void forgetLayout();
    void tellParent();
    Transform transformWithin(const Transform& outer) const;
    Transform transformForChildren(const Transform& own) const;
    Transform transform();

    Layout rules;
    Rect placed;
    engine::Handle<Widget> above;
    std::vector<Widget*> below;
    std::optional<Layer> ownLayer;
    engine::Handle<engine::Task> fade;
    std::optional<float> knownWidth;
    std::optional<Vec2> knownHeight; // a width and the height at it
    bool childrenKnown = false, arranged = false;
};

} // namespace ui
