/*
 * Declares the tab that selects a machine on the factory page and counts its finished jobs.
 */
#pragma once

#include "economy/manufacture_profile.h"
#include "engine/widgets/builder.h"

namespace haulton {

// The tab of one machine.
class FactoryPageTypeBtn : public engine::Component {
public:
    // Static, so that a tap also reaches the tab that loses the selection.
    static inline engine::Event<const FactoryPageTypeBtn&> OnChangedType;

    void build(ui::Builder& b);
    void updateBtn(const ManufactureLevelProfile& machine);

private:
    void onEnable() override;
    void ui_clicked();
    void updateMarks();

    // Set by updateBtn; updateMarks and taps depend on it.
    ManufactureType type = ManufactureType::None;
    ui::Button* button = nullptr;
    ui::Image* img_icon = nullptr;
    ui::Text* tmp_title = nullptr;
    ui::Chip* badge_finished = nullptr;
};

} // namespace haulton
