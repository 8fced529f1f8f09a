#pragma once

#include "economy/manufacture_type.h"
#include "economy/views/factory_page_job_btn.h"

namespace haulton {

// The machine on the factory page: what it is making, what waits and what is ready.
class FactoryMachineView : public engine::Component {
public:
    void build(ui::Builder& b);
    void show(ManufactureType machine);
    void punch();

    // The job that is shown as running; null too while the machine is stalled.
    engine::Handle<const ManufactureStatus> progressing;
    ui::List<FactoryPageCompletedBtn> completedBtns;
    engine::Node* go_upgradeEffect = nullptr;

private:
    void buildMachine(ui::Builder& b);
    void buildRunningJob(ui::Builder& b);
    void update() override;
    void showRunningJob(const ManufactureStatus* job);
    void updateProgress();

    ManufactureType type = ManufactureType::None;
    ui::List<FactoryPageQueuingBtn> queuingBtns;
    ui::Image *img_machine = nullptr, *img_product = nullptr;
    ui::Text *tmp_product = nullptr, *tmp_amount = nullptr;
    ui::ProgressBar* progress = nullptr;
    ui::Button* btn_instantFinish = nullptr;
    engine::Node *go_running = nullptr, *go_idle = nullptr, *go_hurry = nullptr, *go_cannotProgress = nullptr;
    engine::Node* go_upgrade = nullptr;
};

} // namespace haulton
