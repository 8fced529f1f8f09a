#include "ui/screens.h"

#include "engine/widgets/popup.h"
#include "tutorial/views/tutorial_ui_controller.h"

namespace haulton {

void addTutorialScreens(engine::Node& screens, ui::PopupDatabase&) {
    screens.spawn<TutorialUIController>("TutorialUIController");
}

} // namespace haulton
