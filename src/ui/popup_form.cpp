/*
 * Wraps a popup fetched by name, wires its buttons and hands it to the controller's open list
 * before it is shown or queued. Callers must test the form first, since the other methods use the
 * popup unchecked.
 */
#include "ui/popup_form.h"

#include "ui/popup_ui_controller.h"

namespace haulton {

PopupForm::PopupForm(std::string_view name, std::string_view warning) : popup(ui::PopupDatabase::Instance->get(name)) {
    if (!popup) engine::log::write(engine::log::Level::Warning, warning);
}

void PopupForm::closesAfter(std::initializer_list<engine::Action> actions) const {
    std::size_t index = 0;
    for (const engine::Action& action : actions) button(index++).onClick(closing(action));
}

engine::Action PopupForm::closing(engine::Action action) const {
    // The action runs first and may destroy the popup, hence the handle.
    return [action = std::move(action), shown = engine::Handle<ui::Popup>(popup)] {
        engine::run(action);
        if (shown) shown->hide();
    };
}

void PopupForm::show() const {
    PopupUIController::Instance->uiOpen(popup, true);
    popup->show();
}

void PopupForm::enqueue() const {
    PopupUIController::Instance->uiOpen(popup, true);
    popup->enqueue();
}

} // namespace haulton
