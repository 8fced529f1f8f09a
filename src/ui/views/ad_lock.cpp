#include "ui/views/ad_lock.h"

#include "engine/widgets/widget.h"
#include "services/watch_ad_controller.h"

namespace haulton {
namespace {

engine::Routine unlockAfterAd(engine::Handle<ui::Widget> widget, engine::Action unlocked) {
    const auto isOver = [] { return !WatchAdController::Instance->isAdRunning(); };
    if (!isOver()) co_await engine::until(isOver);
    if (!widget) co_return;
    widget->interactive = true;
    engine::run(unlocked);
}

} // namespace

void lockDuringAd(ui::Widget& widget, const engine::Action& ask, engine::Action unlocked) {
    if (!std::exchange(widget.interactive, false)) return;
    ask();
    // Not the widget's own routine, which would stop when its page is closed.
    WatchAdController::Instance->startRoutine(unlockAfterAd(widget, std::move(unlocked)));
}

} // namespace haulton
