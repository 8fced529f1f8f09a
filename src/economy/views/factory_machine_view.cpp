/*
 * Shows the jobs of one machine, sorted by state into a waiting row, a running place and a ready
 * row. show() reads everything afresh from ManufactureController and picks the job to follow;
 * update() then moves only that job's time, bar and price until it completes, and calls show()
 * again for the next one. Taps are handed to the page, which changes the jobs and calls show() in
 * turn. build() has to run first, as it sets the widgets that the rest writes to.
 */
#include "economy/views/factory_machine_view.h"

#include "core/utils.h"
#include "economy/manufacture_controller.h"
#include "economy/products_controller.h"
#include "economy/views/factory_page_ui_controller.h"
#include "engine/base/numbers.h"
#include "engine/scene/tween.h"
#include "ui/ui_controller.h"
#include "ui/views/counter.h"
#include "ui/views/prices.h"

namespace haulton {
namespace {

using Jobs = std::vector<const ManufactureStatus*>;

FactoryPageUIController& page() {
    return *FactoryPageUIController::Instance;
}

// Collects pointers, not copies, in the controller's own order; show() relies on that order when
// it takes the front job.
Jobs jobsOf(ManufactureType machine, ManufactureState state) {
    Jobs jobs;
    for (const ManufactureStatus& job : ManufactureController::Instance->getAllManufactureStatus(machine))
        if (job.state == state) jobs.push_back(&job);
    return jobs;
}

template <class Slot> void fillSlots(ui::List<Slot>& slots, Jobs jobs, int count) {
    // Brings the row to exactly count entries. Two jobs in three slots become job, job, null, and
    // the null draws an empty slot; jobs beyond the count are not shown. The list is passed by
    // value, so the caller's stays as it was.
    jobs.resize(static_cast<std::size_t>(count));
    slots.show(jobs, [](Slot& slot, const ManufactureStatus* job) { slot.updateBtn(job); });
}

template <class Slot> void buildSlots(ui::Builder& b, std::string_view caption, ui::List<Slot>& slots) {
    b.row([&] {
        b.label(caption, theme::Hint).width(theme::IconLarge);
        slots.in(b.row().gap(theme::GapSmall).height(theme::ButtonHeight));
    });
}

} // namespace

void FactoryMachineView::build(ui::Builder& b) {
    b.card().gap(theme::GapLarge).tall().row([&] {
        b.tapArea("btn_cancelSelected", [] { page().ui_clicked_cancelSelected(); }).cover();
        buildMachine(b);
        b.box().grow().column([&] {
            b.box().height(theme::IconLarge).stack([&] {
                buildRunningJob(b);
                // Shares one stack with the running job. showRunningJob turns one of the two on
                // and the other off.
                go_idle = b.well().center().column([&] { b.label("factory_idle", theme::Body.colored(theme::Muted)); });
            });
            buildSlots(b, "factory_waiting", queuingBtns);
            buildSlots(b, "factory_ready", completedBtns);
        });
    });
}

void FactoryMachineView::buildMachine(ui::Builder& b) {
    b.box().width(theme::CardMedium).gap(theme::GapSmall).column([&] {
        b.well(theme::PaleGold).grow().center().stack([&] {
            go_upgradeEffect = addArrivalEffect(b);
            img_machine = b.image("img_machine", theme::IconHuge + theme::Gap);
        });
        go_upgrade =
            b.button("btn_upgrade", theme::Primary, [] { page().ui_clicked_upgrade(); }).key("upgrade").icon("🔨");
    });
}

void FactoryMachineView::buildRunningJob(ui::Builder& b) {
    go_running = b.row([&] {
        img_product = b.image("img_product", theme::IconLarge);
        b.box().grow().gap(theme::GapSmall).column([&] {
            b.row([&] {
                 tmp_amount = b.text("tmp_amount", theme::Number);
                 tmp_product = b.text("tmp_product").grow();
             }).gap(theme::GapSmall);
            progress = b.progressBar("progress_job");
            go_cannotProgress = b.label("factory_stalled", theme::Caption.colored(theme::Red)).left();
        });
        // Both ways of hurrying sit in one node, so that a stalled job hides them with a single
        // switch.
        go_hurry = b.row([&] {
                        b.button("btn_instantFinishAds", theme::Offer, [] { page().ui_clicked_instantFinishAds(); })
                            .key("finishNow")
                            .icon("🎬");
                        btn_instantFinish = b.button("btn_instantFinish", theme::Primary, [] {
                                                 page().ui_clicked_instantFinish();
                                             }).minSize(theme::ButtonWide / 2, theme::ButtonHeight);
                    }).gap(theme::GapSmall);
    });
}

void FactoryMachineView::punch() {
    engine::punchScale(*this, img_machine->node(), engine::Vec3(0.1f), 0.6f, 5).unscaled();
}

void FactoryMachineView::show(ManufactureType machine) {
    type = machine;
    const auto& factory = *ManufactureController::Instance;
    Jobs waiting = jobsOf(type, ManufactureState::Idle), running = jobsOf(type, ManufactureState::Working);
    // A stalled machine has no working job, only waiting ones that cannot start because the ready
    // row is full. Its first waiting job moves to the running place, where it is marked as
    // stalled: with A and B waiting, A is shown there and B alone stays in the waiting row.
    if (running.empty() && !waiting.empty() && !factory.isEnoughCompletionSlots(type)) {
        running.push_back(waiting.front());
        waiting.erase(waiting.begin());
    }
    const int slots = factory.getManufactureSlots(type);
    // One slot fewer than the machine has, since the job in the running place takes one. The
    // machine must have at least one slot, or the count would be negative.
    fillSlots(queuingBtns, waiting, slots - 1);
    fillSlots(completedBtns, jobsOf(type, ManufactureState::Completed), slots);
    showRunningJob(running.empty() ? nullptr : running.front());
    img_machine->setSprite(factory.getManufactureLevelProfile(type).display);
    go_upgrade->setActive(!factory.isUpgradeMax(type));
}

void FactoryMachineView::showRunningJob(const ManufactureStatus* job) {
    // The ready row is tested here once more, because a job can be passed in that is only waiting
    // for room.
    const bool canProgress = job && ManufactureController::Instance->isEnoughCompletionSlots(type);
    // Null for a stalled job keeps update() from counting down and gives the page's instant finish
    // nothing to act on.
    progressing = canProgress ? job : nullptr;
    go_running->setActive(job);
    go_idle->setActive(!job);
    // The widgets filled below all lie inside go_running, which is now off, so they may keep their
    // old contents.
    if (!job) return;

    img_product->setSprite(ProductsController::Instance->getProductProfile(job->product)->icon);
    tmp_product->setKey(engine::enumName(job->product));
    tmp_amount->setText(
        fmt::format("{0}x", ManufactureController::Instance->getManufactureProfile(job->product)->output.amount));
    go_hurry->setActive(canProgress);
    progress->setActive(canProgress);
    go_cannotProgress->setActive(!canProgress);
    if (canProgress) updateProgress();
}

void FactoryMachineView::update() {
    if (!progressing) return;
    // The finished job is no longer in the working state, so show() follows another job or none,
    // and this branch is not taken again for the same one.
    if (progressing->state != ManufactureState::Completed) return updateProgress();
    engine::log::info("FPUC - Finished Progress");
    show(type);
}

void FactoryMachineView::updateProgress() {
    const auto& factory = *ManufactureController::Instance;
    // Stops at 0, because the due time can pass before the state turns to Completed.
    const int left =
        std::max(0, engine::toInt((progressing->completeDate - Tembro::Utils::GetLocalDateTime()).totalSeconds()));
    const float whole = factory.getTimeToManufacture(progressing->product);
    UIController::updateTime(left, *progress->label, "", true);
    // The share already done: with 15 of 60 seconds left the bar stands at 0.75.
    progress->setValue((whole - static_cast<float>(left)) / whole);
    showPrice(*btn_instantFinish, {CurrencyType::Diamond, factory.getInstantCompleteManufacturePrice(*progressing)});
}

} // namespace haulton
