/*
 * Lists the popups, controls and texts in view by walking the canvas as it would be drawn, and
 * asks the canvas's own hit test whether a control can be reached. The result copies names and
 * states and holds no widgets.
 */
#include "engine/widgets/inspection.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/text.h"

namespace ui {
namespace {

// A sliver at the edge of a list is not something that a finger can hit.
constexpr float ThinnestTarget = 4;

SeenButton seenButton(const Control& control, const std::string& name, const Rect& visible) {
    SeenButton seen{name, visible, control.isEnabled()};
    if (const auto* button = dynamic_cast<const Button*>(&control)) {
        // Refusing is reported only for an enabled button that is drawn grey, so one whose style
        // does not grey is not marked.
        seen.refusing = seen.enabled && button->looksDisabled();
        seen.settling = seen.enabled && button->isSettling();
    }
    return seen;
}

} // namespace

Inspection inspect() {
    Inspection seen;
    canvas().visit([&seen](Widget& widget, const Rect& visible) {
        const std::string& name = widget.node().name;
        if (dynamic_cast<Popup*>(&widget)) {
            seen.popups.push_back(name);
        } else if (auto* control = dynamic_cast<Control*>(&widget)) {
            // A control with a visible part 3 pixels wide is left out, and so is one whose visible
            // centre is covered by something else.
            if (std::min(visible.size.x, visible.size.y) >= ThinnestTarget &&
                canvas().controlAt(visible.center()) == control)
                seen.buttons.push_back(seenButton(*control, name, visible));
        } else if (auto* text = dynamic_cast<Text*>(&widget); text && !text->getText().empty()) {
            seen.texts.push_back({name, text->plainText(), visible, text->overflows(), text->isMissing()});
        }
    });
    return seen;
}

bool isOverUi(Vec2 pixel) {
    return canvas().widgetAt(pixel) != nullptr;
}

} // namespace ui
