/*
 * Keeps each widget's links, cached sizes and place, and works them out again on demand. Changes
 * travel up: invalidate() clears the caches from a widget to its root. Layout travels down: a
 * parent measures its children and places them, each in its parent's units. transform() climbs to
 * the root, has the canvas lay it out, and then composes the transforms on the way back.
 */
#include "engine/widgets/widget.h"

#include "engine/scene/tween.h"
#include "engine/widgets/arranger.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painter.h"

namespace ui {
namespace {

// A node without a widget only groups those below it.
void collectWidgets(const engine::Node& node, std::vector<Widget*>& found) {
    // An inactive child is left out with all below it. A widget with a layer of its own is left
    // out too, being the root of another tree.
    for (const auto& child : node.children()) {
        if (!child->isActiveSelf()) continue;
        Widget* widget = child->get<Widget>();
        if (!widget)
            collectWidgets(*child, found);
        else if (!widget->layer())
            found.push_back(widget);
    }
}

} // namespace

void Widget::onCreate() {
    onMoved();
}

void Widget::onEnable() {
    // Nothing tells a widget of the changes below it while it is inactive.
    childrenKnown = false;
    invalidate();
    tellParent();
    if (ownLayer) canvas().add(*this);
}

void Widget::onDisable() {
    tellParent();
    if (ownLayer) canvas().remove(*this);
}

void Widget::onMoved() {
    // Called twice, as above changes in between: first the old parent learns of the loss, then the
    // new one of the gain.
    tellParent();
    above = !ownLayer && node().parent() ? node().parent()->getInParents<Widget>() : nullptr;
    tellParent();
}

void Widget::tellParent() {
    if (!above) return;
    above->childrenKnown = false;
    above->invalidate();
}

void Widget::setLayer(Layer to) {
    ownLayer = to;
    onMoved();
    // An inactive widget is added by onEnable() instead.
    if (isActiveAndEnabled()) canvas().add(*this);
}

Layout& Widget::changeLayout() {
    // Clearing before the caller writes works because nothing is measured until asked for. A
    // reference kept for a later change would leave the caches stale.
    invalidate();
    return rules;
}

void Widget::invalidate() {
    for (Widget* widget = this; widget; widget = widget->above.get()) {
        widget->knownWidth.reset();
        widget->knownHeight.reset();
        widget->arranged = false;
    }
}

void Widget::forgetLayout() {
    childrenKnown = false;
    invalidate();
    for (Widget* child : children()) child->forgetLayout();
}

const std::vector<Widget*>& Widget::children() {
    if (!std::exchange(childrenKnown, true)) {
        below.clear();
        collectWidgets(node(), below);
    }
    return below;
}

float Widget::contentWidth() {
    return Arranger(*this).width();
}

float Widget::contentHeight(float width) {
    return Arranger(*this).height(width);
}

void Widget::arrange(const Rect& inner) {
    Arranger(*this).arrange(inner);
}

float Widget::naturalWidth() {
    // A fixed size wins over the content, the padding and even minSize.
    if (rules.size.x > 0) return rules.size.x;
    if (!knownWidth) knownWidth = std::max(rules.minSize.x, contentWidth() + rules.padding.total().x);
    return *knownWidth;
}

float Widget::heightFor(float width) {
    if (rules.size.y > 0) return rules.size.y;
    // Only the last width is remembered, as the height of wrapped content depends on it.
    if (!knownHeight || knownHeight->x != width) {
        const Vec2 padding = rules.padding.total();
        const float height = contentHeight(std::max(0.f, width - padding.x)) + padding.y;
        knownHeight = Vec2(width, std::max(rules.minSize.y, height));
    }
    return knownHeight->y;
}

void Widget::place(const Rect& at) {
    const bool resized = at.size != placed.size;
    placed = at;
    // Children are placed relative to this widget, so a mere move leaves them as they are.
    if (std::exchange(arranged, true) && !resized) return;
    const Insets& padding = rules.padding;
    // A size of 200 by 100 with a padding of 10 all round gives the children (10, 10) to (190,
    // 90).
    arrange(Rect::between({padding.left, padding.top}, at.size - Vec2(padding.right, padding.bottom)));
}

Transform Widget::transformWithin(const Transform& outer) const {
    const engine::Node& own = node();
    Vec2 origin = placed.origin;
    // The pin gives pixels, so it is taken back into the parent's units. A pivot of (0.5, 1) then
    // puts the middle of the bottom edge there.
    if (pin && rules.floating)
        origin = unmapPoint(outer, pin()) - placed.size * rules.floating->pivot + rules.floating->offset;
    const Transform moved(outer[0], outer[1], mapPoint(outer, origin + Vec2(own.position)));
    if (own.scale == engine::Vec3(1) && own.rotation == engine::NoRotation) return moved;
    // This angle is right for a rotation about z alone, where z and w are the sine and cosine of
    // half of it.
    return turned(moved, placed.size / 2.f, 2 * std::atan2(own.rotation.z, own.rotation.w), Vec2(own.scale));
}

Transform Widget::transformForChildren(const Transform& own) const {
    return {own[0], own[1], mapPoint(own, contentShift())};
}

Transform Widget::transform() {
    if (above) return transformWithin(above->transformForChildren(above->transform()));
    canvas().layOut(*this);
    return transformWithin(canvas().transform());
}

Rect Widget::layoutRect() {
    // Called only for its effect: it brings the layout up to date before placed is read.
    transform();
    return placed;
}

Vec2 Widget::size() {
    return layoutRect().size;
}

Rect Widget::pixelRect() {
    // Kept as a step of its own, since bounds() has to be read after the layout that this may run.
    const Transform toPixels = transform();
    return mapRect(toPixels, bounds());
}

Rect Widget::canvasRect() {
    const Rect pixels = pixelRect();
    const float scale = canvas().scaler.pixelsPerUnit();
    return {pixels.origin / scale, pixels.size / scale};
}

void Widget::moveCenterTo(Vec2 canvasPoint) {
    const Transform outer = above ? above->transform() : canvas().transform();
    const Vec2 wanted = mapPoint(canvas().transform(), canvasPoint);
    // Both points are taken back through the same transform, so a scroll shift of the parent
    // cancels out.
    const Vec2 step = unmapPoint(outer, wanted) - unmapPoint(outer, pixelRect().center());
    // The sum is not finite if either part is not, and then the node stays where it is.
    if (std::isfinite(step.x + step.y)) node().position += engine::Vec3(step, 0);
}

engine::Tween& Widget::fadeTo(float to, float seconds) {
    engine::stop(fade);
    engine::Tween& made = tween(seconds, [this, from = alpha, to](float t) { alpha = glm::mix(from, to, t); });
    fade = made;
    return made.unscaled();
}

void Widget::paint(Painter& painter) {
    painter.plate(bounds(), skin);
}

} // namespace ui
