/*
 * Keeps the root widgets sorted by layer and walks their trees to lay them out, draw them or
 * report what is visible. Each walk carries a transform and a clip rectangle in screen pixels from
 * parent to child, and both paint and visit lay out first, so that they work on current places.
 * Widgets that fade under a layer ask clearance, which gathers that layer's solid rectangles once
 * a frame.
 */
#include "engine/widgets/canvas.h"

#include "engine/assets/localization.h"
#include "engine/base/run_local.h"
#include "engine/scene/engine.h"
#include "engine/widgets/painter.h"

#include <algorithm>

namespace ui {
namespace {

engine::RunLocal<Canvas> theCanvas;

// How far badges, tails and the like may reach out of a widget that is itself out of view.
constexpr float Overhang = 80;
// How far under something solid a widget that fades there is gone.
constexpr float FadeDepth = 40;

Vec2 screenSize() {
    // At least one pixel each way, so that a window without area does not give a scale of zero, by
    // which canvasSize would divide.
    return glm::max(Vec2(engine::screen().size), Vec2(1));
}

} // namespace

Canvas& canvas() {
    return *theCanvas;
}

float CanvasScaler::pixelsPerUnit() const {
    const Vec2 scales = screenSize() / referenceResolution;
    // A screen of 2400 by 1080 against the default reference gives scales of 1.25 and 1. Matching
    // the width makes the canvas 1920 by 864 units, matching the height 2400 by 1080.
    return glm::mix(scales.x, scales.y, match());
}

Vec2 CanvasScaler::canvasSize() const {
    return screenSize() / pixelsPerUnit();
}

Canvas::Canvas() {
    engine::Engine::current().OnInput.subscribe(this, &Canvas::takeInput);
}

void Canvas::add(Widget& root) {
    remove(root);
    // Behind its equals, so the root added last is drawn over the others of its layer and is hit
    // first. Removing it beforehand keeps a root from being listed twice.
    roots.insert(std::ranges::upper_bound(roots, root.layer(), {}, &Widget::layer), &root);
}

void Canvas::remove(Widget& root) {
    std::erase(roots, &root);
}

Transform Canvas::transform() const {
    return Transform(scaler.pixelsPerUnit());
}

void Canvas::layOut() {
    for (Widget* root : roots) layOut(*root);
}

void Canvas::layOut(Widget& root) {
    // The exchange stores the new language at once, so the first root laid out after a change
    // makes all of them forget their layout, and the roots that follow do not repeat it.
    if (std::exchange(language, engine::Localization::selected()) != engine::Localization::selected())
        for (Widget* shown : roots) shown->forgetLayout();
    if (!root.node().isActive()) root.forgetLayout();
    root.place({Vec2(0), scaler.canvasSize()});
}

void Canvas::paint(Painter& painter) {
    layOut();
    painter.alpha = 1;
    painter.clip = {Vec2(0), screenSize()};
    for (Widget* root : roots) paint(*root, transform(), painter);
}

void Canvas::paint(Widget& widget, Transform outer, Painter& painter) {
    if (widget.alpha <= 0) return;
    const Transform own = widget.transformWithin(outer);
    const Rect clip = painter.clip;
    // This drops the children as well: a child that reaches further out than Overhang disappears
    // once its parent's grown bounds leave the clip.
    if (mapRect(own, widget.bounds().grown(Overhang)).clipped(clip).isEmpty()) return;

    const float alpha = painter.alpha;
    // Alpha multiplies down the tree, so a half transparent widget inside another is drawn at
    // 0.25. Every way out from here has to put the old value back for the siblings.
    painter.alpha *= std::min(widget.alpha, 1.f);
    if (widget.fadesUnder) painter.alpha *= clearance(mapRect(own, widget.bounds()), *widget.fadesUnder);
    if (painter.alpha <= 0) {
        painter.alpha = alpha;
        return;
    }
    painter.transform = own;
    widget.paint(painter);
    if (widget.clipsChildren) painter.clip = mapRect(own, widget.clipBounds()).clipped(clip);
    const Transform inner = widget.transformForChildren(own);
    for (Widget* child : widget.children()) paint(*child, inner, painter);
    // The children have moved the transform, and this widget may have narrowed the clip. Both are
    // put back first, so what is painted over the children may reach beyond the widget's own clip.
    painter.clip = clip;
    painter.transform = own;
    widget.paintOverChildren(painter);
    painter.alpha = alpha;
}

float Canvas::clearance(const Rect& pixels, Layer under) {
    Solids& cached = solids[static_cast<std::size_t>(under)];
    // The first question about a layer in a frame collects its rectangles, and later ones in that
    // frame reuse them, even if a widget has moved since.
    if (const int frame = engine::time().frameCount; std::exchange(cached.frame, frame) != frame) {
        cached.rects.clear();
        for (Widget* root : roots)
            if (root->layer() == under) collectSolids(*root, transform(), cached.rects);
    }
    // The shorter side of an overlap counts as its depth, so one of 200 by 10 pixels is 10 deep.
    // The deepest overlap decides; they are not added up.
    float depth = 0;
    for (const Rect& solid : cached.rects)
        if (const Rect overlap = pixels.clipped(solid); !overlap.isEmpty())
            depth = std::max(depth, std::min(overlap.size.x, overlap.size.y));
    // At one pixel per unit, a depth of 20 gives 0.5, and 40 or more gives 0.
    return 1 - glm::smoothstep(0.f, FadeDepth * scaler.pixelsPerUnit(), depth);
}

// The outermost that paint a ground of their own; what lies on them is covered by them.
void Canvas::collectSolids(Widget& widget, const Transform& outer, std::vector<Rect>& found) {
    if (widget.alpha <= 0) return;
    const Transform own = widget.transformWithin(outer);
    if (widget.skin.fill.a > 0) return found.push_back(mapRect(own, widget.bounds()));
    const Transform inner = widget.transformForChildren(own);
    for (Widget* child : widget.children()) collectSolids(*child, inner, found);
}

void Canvas::visit(const Visitor& visitor) {
    layOut();
    for (Widget* root : roots) visit(*root, transform(), {Vec2(0), screenSize()}, visitor);
}

void Canvas::visit(Widget& widget, const Transform& outer, Rect clip, const Visitor& visitor) {
    const Transform own = widget.transformWithin(outer);
    // A widget out of view is not reported, but its children are still visited, as they may lie
    // outside its bounds.
    if (const Rect visible = mapRect(own, widget.bounds()).clipped(clip); !visible.isEmpty()) visitor(widget, visible);
    if (widget.clipsChildren) clip = mapRect(own, widget.clipBounds()).clipped(clip);
    const Transform inner = widget.transformForChildren(own);
    for (Widget* child : widget.children())
        if (child->alpha > 0) visit(*child, inner, clip, visitor);
}

} // namespace ui
