#pragma once

#include "engine/widgets/layout.h"

namespace ui {
class Button;
class Widget;
class View;
} // namespace ui

// What a step is about, as the screen shows it now.
namespace haulton {

struct TutorialProfile;

// The step's page or popup is shown.
bool isOnStage(const TutorialProfile& step);
// That page or popup; null while it is not shown, and for a step in the city.
const ui::View* findStage(const TutorialProfile& step);

// A reward, a level-up or some other popup that is not the step's own wants the player first.
bool isInterrupted(const TutorialProfile& step);

bool hasTarget(const TutorialProfile& step);

// The pixels of the step's widget, or of its building with the bubble above; empty while out of sight,
// and while the widget is a button that cannot be pressed yet.
ui::Rect findTarget(const TutorialProfile& step);

// The step's widget is there, but is a button that cannot be pressed yet.
bool isTargetDisabled(const TutorialProfile& step);

// The step's widget on its page; null while it is not there, and for a building.
ui::Widget* findTargetWidget(const TutorialProfile& step);
// The step's widget, when it is a button on the step's page; null otherwise.
ui::Button* findTargetButton(const TutorialProfile& step);

// The text names the target: it stands beside it in the same group, such as a box's name above its
// price, and belongs to no other button there.
bool isLabelOf(const ui::Widget& text, const ui::Widget& target);

} // namespace haulton
