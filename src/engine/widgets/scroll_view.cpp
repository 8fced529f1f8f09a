/*
 * Scrolls its children along one axis by shifting them by offset, which rests between 0 and range.
 * Drags move the offset directly, while the wheel and animated jumps set a goal for update() to
 * approach. update() also measures the speed of a held list, lets it glide after release and
 * springs it back from beyond an end. arrange() works out range from the content's length, so the
 * other methods depend on the last layout.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/engine.h"
#include "engine/widgets/painter.h"

namespace ui {
namespace {

constexpr float UnitsPerNotch = 170;
constexpr float Friction = 3.5f, Spring = 14; // a second
constexpr float RestingSpeed = 20, GlidingSpeed = 250;
constexpr float PullPastEnd = 0.35f;
constexpr float ClipMargin = 10; // lets badges and rims reach out of the list
constexpr float ThumbWidth = 8, ShortestThumb = 60;

} // namespace

ScrollView::ScrollView() {
    blocksInput = clipsChildren = true;
}

void ScrollView::scrollToStart() {
    offset = speed = 0;
    goal.reset();
}

void ScrollView::scrollTo(engine::Node& item, bool animated) {
    Widget* widget = item.getInChildren<Widget>();
    if (!widget || !item.isInside(node())) return;
    // Sums the origins up through the parents to get the item's middle within the content. An item
    // 100 long at 900 in a view of 600 has its middle at 950, so the goal is 650, or range if that
    // is less.
    float middle = widget->size()[axis()] / 2;
    for (; widget && widget != this; widget = widget->parentWidget()) middle += widget->layoutRect().origin[axis()];
    speed = 0;
    goal = glm::clamp(middle - bounds().size[axis()] / 2, 0.f, range);
    if (!animated) offset = *std::exchange(goal, std::nullopt);
}

bool ScrollView::isGliding() const {
    return !held && std::abs(speed) > GlidingSpeed;
}

void ScrollView::grab() {
    held = true;
    // Dropping the goal keeps the spring from pulling against the finger.
    speed = dragged = 0;
    goal.reset();
}

void ScrollView::drag(Vec2 units) {
    if (range <= 0) return;
    // Content follows the finger, so the offset goes the other way. Beyond an end a drag of 100
    // moves it just 35.
    const float step = -units[axis()] * (offset < 0 || offset > range ? PullPastEnd : 1);
    offset += step;
    dragged += step;
}

void ScrollView::letGo() {
    held = false;
}

void ScrollView::turnWheel(float notches) {
    speed = 0;
    // Notches add to a goal not yet reached: two quick ones downwards from 0 aim at 340, not at
    // 170 plus the way already gone.
    goal = glm::clamp(goal.value_or(offset) - notches * UnitsPerNotch, 0.f, range);
}

void ScrollView::update() {
    const float seconds = engine::time().unscaledDelta;
    if (held) {
        // Blends in 40% of this frame's speed. Holding still feeds in zeros, so a pause before
        // release kills the fling. A frame without duration leaves the drag for the next one.
        if (seconds > 0) speed = glm::mix(speed, std::exchange(dragged, 0.f) / seconds, 0.4f);
        return;
    }
    // A glide may overshoot an end; the goal set here stops it and brings the list back.
    if (!goal && (offset < 0 || offset > range)) goal = glm::clamp(offset, 0.f, range);
    if (goal) {
        speed = 0;
        // The exponential makes the approach independent of frame rate: two frames of 1/60 second
        // cover as much as one of 1/30.
        offset = glm::mix(*goal, offset, std::exp(-Spring * seconds));
        if (std::abs(offset - *goal) < 0.5f) offset = *std::exchange(goal, std::nullopt);
    } else if (speed != 0) {
        const float left = std::exp(-Friction * seconds);
        // The exact distance covered while the speed decays over the frame. A glide that starts at
        // 1000 units a second runs about 280 units before it drops to the resting speed.
        offset += speed * (1 - left) / Friction;
        speed = std::abs(speed * left) > RestingSpeed ? speed * left : 0;
    }
}

void ScrollView::onDisable() {
    Widget::onDisable();
    speed = 0;
}

void ScrollView::arrange(const Rect& inner) {
    Rect content = inner;
    const float length = axis() == 0 ? contentWidth() : contentHeight(inner.size.x);
    // Short content is stretched to the view's length, which makes the range 0.
    content.size[axis()] = std::max(inner.size[axis()], length);
    // An excess of less than one unit counts as none, so that a rounding remainder does not make
    // the list scrollable.
    const float now = content.size[axis()] - inner.size[axis()];
    if (std::exchange(range, now < 1 ? 0 : now) > range) {
        offset = std::min(offset, range);
        if (goal) goal = std::min(*goal, range);
    }
    Widget::arrange(content);
}

Vec2 ScrollView::contentShift() const {
    Vec2 shift(0);
    shift[axis()] = -offset;
    return shift;
}

Rect ScrollView::clipBounds() const {
    return bounds().grown(ClipMargin);
}

// The thumb runs just outside the list, in its container's padding.
void ScrollView::paintOverChildren(Painter& painter) {
    if (range <= 0) return;
    const int along = axis(), beside = 1 - along;
    const float length = bounds().size[along];
    Rect thumb;
    // The thumb's share of the track is the view's share of the content: a view of 600 with a
    // range of 600 gets a thumb of 300.
    thumb.size[along] = std::max(ShortestThumb, length * length / (length + range));
    thumb.size[beside] = ThumbWidth;
    // Clamped, as a pull beyond an end would push the thumb off its track.
    thumb.origin[along] = (length - thumb.size[along]) * glm::clamp(offset / range, 0.f, 1.f);
    thumb.origin[beside] = bounds().size[beside] + ThumbWidth;
    painter.shape({thumb, theme::Round, theme::Ink.withAlpha(0.22f)});
}

} // namespace ui
