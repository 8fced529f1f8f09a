/*
 * A tab shows one machine, whether it is selected and how many finished jobs it holds. The
 * selection is not stored here: each tab compares its type with the page's current one, and does
 * so again when a tab is tapped or a job completes or is removed.
 */
#include "economy/views/factory_page_type_btn.h"

#include "economy/manufacture_controller.h"
#include "economy/views/factory_page_ui_controller.h"

namespace haulton {

void FactoryPageTypeBtn::build(ui::Builder& b) {
    button = b.card("btn_machine", [this] { ui_clicked(); }).padding(theme::GapSmall).gap(theme::GapSmall).row([&] {
        img_icon = b.image("img_icon", theme::IconMedium);
        tmp_title = b.text("tmp_title", theme::Caption).wrap(2).grow();
        badge_finished = b.badge("badge_finished");
    });
}

// Job events carry no filter here, so each tab recounts even when another machine's job has
// changed.
void FactoryPageTypeBtn::onEnable() {
    listen(OnChangedType, &FactoryPageTypeBtn::updateMarks);
    listen(ManufactureController::OnManufactureCompleted, &FactoryPageTypeBtn::updateMarks);
    listen(ManufactureController::OnManufactureRemoved, &FactoryPageTypeBtn::updateMarks);
}

void FactoryPageTypeBtn::updateBtn(const ManufactureLevelProfile& machine) {
    type = machine.type;
    img_icon->setSprite(machine.icon);
    tmp_title->setKey(engine::enumName(type));
    updateMarks();
}

void FactoryPageTypeBtn::updateMarks() {
    const bool selected = type == FactoryPageUIController::Instance->getCurrentType();
    button->setStyle(selected ? theme::SelectedCardButton : theme::CardButton);
    badge_finished->setCount(ManufactureController::Instance->getManufactureSlots(type, {ManufactureState::Completed}));
}

void FactoryPageTypeBtn::ui_clicked() {
    // The page must change first, because the event makes the tabs read the page's current type.
    // Raised earlier, it would leave the old tab marked.
    FactoryPageUIController::Instance->changedManufactureType(type);
    OnChangedType(*this);
}

} // namespace haulton
