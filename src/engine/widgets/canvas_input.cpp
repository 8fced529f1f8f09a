/*
 * Turns pointers and the wheel into presses, taps and scrolling. On each input event takeInput
 * steps through the pointers: beginTouch notes what was hit, continueTouch decides between
 * pressing and scrolling, and endTouch delivers the tap that is left. One touch is followed at a
 * time, and once its mayTap turns false it stays false. A claimed pointer is one that the UI keeps
 * for itself.
 */
#include "engine/scene/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/scroll_view.h"

namespace ui {
namespace {

// The widget itself or the nearest one around it that is a T and passes the test.
template <class T, class Test> T* enclosing(Widget* widget, Test test) {
    for (; widget; widget = widget->parentWidget())
        if (auto* found = dynamic_cast<T*>(widget); found && test(*found)) return found;
    return nullptr;
}

bool isInteractive(Widget* widget) {
    // One widget that is not interactive switches off everything inside it, however deep.
    return widget && !enclosing<Widget>(widget, [](Widget& around) { return !around.interactive; });
}

Control* controlAround(Widget* widget) {
    return enclosing<Control>(widget, [](Control&) { return true; });
}

bool letsDragsThrough(Widget* widget) {
    const Control* control = controlAround(widget);
    return control && control->passesDrags;
}

} // namespace

Widget* Canvas::hit(Widget& widget, const Transform& outer, Vec2 pixel) {
    // A view that has only just begun to fade in already takes its taps.
    if (widget.ignoresInput || (widget.alpha <= 0 && !widget.layer())) return nullptr;
    const Transform own = widget.transformWithin(outer);
    // A widget that has faded away completely lets the pointer through to what lies behind,
    // together with its children.
    if (widget.fadesUnder && clearance(mapRect(own, widget.bounds()), *widget.fadesUnder) <= 0) return nullptr;
    const Vec2 point = unmapPoint(own, pixel);
    if (widget.clipsChildren && !widget.clipBounds().contains(point)) return nullptr;
    const Transform inner = widget.transformForChildren(own);
    const auto& children = widget.children();
    // Children are painted first to last, so the topmost is found by going backwards. They come
    // before the widget itself and are tried even where they reach outside it, unless it clips
    // them.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Widget* found = hit(**child, inner, pixel)) return found;
    return widget.covers(point) ? &widget : nullptr;
}

Widget* Canvas::widgetAt(Vec2 pixel) {
    layOut();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (Widget* found = hit(**root, transform(), pixel)) return found;
    return nullptr;
}

Control* Canvas::controlAt(Vec2 pixel) {
    Control* control = controlAround(widgetAt(pixel));
    return isInteractive(control) ? control : nullptr;
}

void Canvas::takeInput() {
    for (engine::Pointer& pointer : engine::input().pointers) {
        if (pointer.began) beginTouch(pointer);
        // The three steps run in order within one pass, so a pointer that begins and ends in the
        // same frame still makes a tap.
        if (!touch || touch->pointer != pointer.id) continue;
        continueTouch(pointer);
        if (pointer.ended) endTouch(pointer);
    }
    if (engine::input().wheel != 0) turnWheel();
}

// Every finger that lands on the UI is claimed, but only the first one works it.
void Canvas::beginTouch(engine::Pointer& pointer) {
    Widget* widget = widgetAt(pointer.position);
    if (!widget) return;
    // This comes before the test for a running touch, so further fingers are claimed too. Over a
    // control that passes drags the pointer stays unclaimed, until endTouch claims it for a tap.
    pointer.claimed = !letsDragsThrough(widget);
    if (touch) return;
    touch = Touch{.pointer = pointer.id, .landedOn = widget, .mayTap = isInteractive(widget)};
    touch->control = controlAround(widget);
    // A finger that lands on a gliding list takes hold of it, and lifting that finger again taps
    // nothing.
    if (auto* gliding = enclosing<ScrollView>(widget, [](ScrollView& list) { return list.isGliding(); })) {
        gliding->grab();
        touch->list = gliding;
        touch->mayTap = false;
    }
}

void Canvas::continueTouch(engine::Pointer& pointer) {
    Control* control = touch->control.get();
    const bool follows = control && control->keepsDrags();
    if (!touch->list && !follows && pointer.travel > engine::Input::tapSlop(engine::screen())) {
        const Vec2 way = glm::abs(pointer.position - pointer.start);
        // Axis 1 is vertical: a move of 3 across and 12 down looks for the nearest vertical list.
        // If none encloses the widget, the nearest list of either axis is taken.
        const auto along = [axis = way.y > way.x ? 1 : 0](ScrollView& list) { return list.axis() == axis; };
        ScrollView* list = enclosing<ScrollView>(touch->landedOn.get(), along);
        if (!list) list = enclosing<ScrollView>(touch->landedOn.get(), [](ScrollView&) { return true; });
        if (list) list->grab();
        touch->list = list;
        // Without a list, an ordinary control keeps its chance of a tap however far the finger
        // strays. A plain widget, or a control that passes drags, loses it here.
        if (list || !control || control->passesDrags) touch->mayTap = false;
    }
    if (pointer.pinched && !pointer.claimed) touch->mayTap = false;
    // Lists move in canvas units, so 10 pixels at a scale of 2 scroll by 5.
    if (touch->list) touch->list->drag((pointer.position - pointer.previous) / scaler.pixelsPerUnit());
    if (!control) return;
    // Worked out anew each frame, so sliding off a control releases it and sliding back presses it
    // again. One that follows the pointer stays pressed outside its bounds.
    control->pressed = touch->mayTap && control->usable && (follows || controlAt(pointer.position) == control);
    if (control->pressed) control->onHeld(unmapPoint(control->transform(), pointer.position));
}

void Canvas::endTouch(engine::Pointer& pointer) {
    // The touch is emptied before any handler runs, so the rest works on a copy.
    const Touch ended = *std::exchange(touch, std::nullopt);
    if (ended.list) ended.list->letGo();
    if (!ended.mayTap) return;
    pointer.claimed = true;
    Widget* tapped = nullptr;
    if (!ended.control)
        tapped = ended.landedOn.get();
    else if (std::exchange(ended.control->pressed, false))
        tapped = ended.control.get();
    if (!isInteractive(tapped)) return;
    tapped->onTapped();
    // Stored after onTapped, because Button::isSettling compares the present tap with the one
    // before it.
    previousTap = {tapped, engine::time().unscaledElapsed};
}

void Canvas::turnWheel() {
    Widget* widget = widgetAt(engine::input().cursor);
    if (!widget || letsDragsThrough(widget)) return;
    // Taking the notches sets the wheel to zero, even if no list here has room to scroll. Over the
    // city or a control that passes drags they are left in place.
    const float notches = std::exchange(engine::input().wheel, 0.f);
    if (auto* list = enclosing<ScrollView>(widget, [](ScrollView& around) { return around.range > 0; }))
        list->turnWheel(notches);
}

} // namespace ui
