#pragma once

#include "economy/manufacture_data.h"
#include "engine/widgets/builder.h"

namespace haulton {

// One slot of a machine, with a job in it or empty.
class FactoryPageJobBtn : public engine::Component {
public:
    // Null for an empty slot.
    void updateBtn(const ManufactureStatus* status);
    void click() { button->click(); }

protected:
    using JobAction = std::function<void(const ManufactureStatus&)>;
    void buildSlot(ui::Builder& b, std::string name, const ui::ButtonStyle& style, JobAction action);

    ui::Image* img_icon = nullptr;

private:
    engine::Handle<const ManufactureStatus> job;
    ui::ButtonStyle filled;
    ui::Button* button = nullptr;
    ui::Text* tmp_amount = nullptr;
};

// A tap cancels the job.
class FactoryPageQueuingBtn : public FactoryPageJobBtn {
public:
    void build(ui::Builder& b);
};

// A tap harvests the job.
class FactoryPageCompletedBtn : public FactoryPageJobBtn {
public:
    void build(ui::Builder& b);
};

} // namespace haulton
