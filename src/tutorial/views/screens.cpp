/*
 * Registers the two popups that a step's popupName may name, one as a class and one through a
 * builder function, and spawns the controller that shows them.
 */
#include "ui/screens.h"

#include "tutorial/views/tutorial_popup.h"
#include "tutorial/views/tutorial_ui_controller.h"

namespace haulton {

void addTutorialScreens(engine::Node& screens, ui::PopupDatabase& popups) {
    popups.add<TutorialPopup>(TutorialProfile::GuidePopup);
    popups.add(TutorialProfile::WelcomePopup, buildTutorialWelcome);
    screens.spawn<TutorialUIController>("TutorialUIController");
}

} // namespace haulton
