#include "session.h"

#include "driver/bot/moves.h"
#include "driver/hand.h"
#include "driver/sight.h"
#include "engine/base/log.h"

namespace bench {
namespace {

// The game draws from the moment the city shows, and a still view starts with a few frames of its
// own before it is drawn in the usual way.
constexpr int FirstFrames = 10;

} // namespace

Session::Session(const Save& save) : rig({.saveFolder = folder.path, .clock = save.clock}) {
    save.copyTo(folder);
    engine::log::openFile(folder / "haulton.log");
    rig.start();
    // Its popup would not close until then.
    if (driver::bot::claimCalendar()) rig.away(0);
    closeAll();
    for (int drawn = 0; drawn < FirstFrames; ++drawn) frame();
}

Session::Frame Session::frame(const engine::Action& deed) {
    Frame took;
    took.whole = Cost::of([&] {
        took.logic = Cost::of([&] {
            engine::run(deed);
            rig.frame();
        });
        renderer.draw();
        window.present();
    });
    return took;
}

void Session::closeAll() {
    constexpr int MostSteps = 10;
    driver::Hand hand(rig);
    for (int steps = 0; steps < MostSteps; ++steps) {
        rig.wait(1);
        const driver::Sight sight = driver::Sight::take();
        // A reward stays until it is collected, which its button allows once the reward is shown, and
        // its popup stays while what was collected flies to the counters, with the button held down.
        const driver::Target* close = sight.find("btn_close");
        const driver::Target* collect = sight.find("btn_collect");
        if (close && close->enabled)
            hand.tap("btn_close");
        else if (collect && collect->enabled)
            hand.tap("btn_collect");
        else if (close || collect)
            continue;
        else if (!sight.popups.empty() || sight.state != "Game")
            hand.back();
        else
            return;
    }
    throw driver::Failure("this does not close: {0}", driver::Sight::take().toJson());
}

} // namespace bench
