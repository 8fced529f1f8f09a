#pragma once

#include "engine/base/action.h"

namespace ui {
class Widget;
}

namespace haulton {

// Runs `ask`, which may start an ad, and keeps every control inside the widget from responding until
// that ad is over, however it ends: watched, failed, refused or closed early. Then it runs
// `unlocked`, at once if no ad started. It does nothing while the widget is locked already.
//     lockDuringAd(*frame.body, [&] { factory.instantCompleteManufacture(job, true); }, [this] { redraw(); });
void lockDuringAd(ui::Widget& widget, const engine::Action& ask, engine::Action unlocked = {});

} // namespace haulton
