#include "driver/monkey.h"

#include "core/game_controller.h"
#include "driver/audit.h"
#include "driver/sight.h"
#include "engine/base/lists.h"
#include "engine/world3d/camera.h"

namespace driver {
namespace {

using engine::Vec2;

constexpr int ActionsBetweenAudits = 25;
constexpr int ActionsBetweenWaysOut = 150;
constexpr std::size_t DeedsRemembered = 12;

constexpr double Patience = 60;
constexpr double Glance = 0.5;
constexpr int MostThingsToClose = 80;
// In the order that a player who wants to leave would try them.
constexpr std::string_view ClosingButtons[] = {"btn_close", "btn_collect", "btn_cancel",
                                               "btn_ok",    "btn_claim",   "btn_confirm"};
constexpr std::string_view TutorialButton = "btn_tutorialNext";

bool canTap(const Sight& sight, std::string_view name) {
    const Target* target = sight.find(name);
    return target && target->enabled;
}

} // namespace

Monkey::Monkey(Rig& game) : rig(game), hand(game), random(game.options.seed ^ game.clock.now().ticks) {}

void Monkey::run(int actions) {
    int done = 0;
    try {
        while (done++ < actions) {
            act();
            // It may have answered yes to the question whether to quit.
            if (!rig.isRunning()) rig.start();
            if (done % ActionsBetweenAudits == 0 || done == actions) audit();
            if (done % ActionsBetweenWaysOut == 0 || done == actions) findTheWayOut();
        }
    } catch (const std::exception& failure) {
        throw Failure("at action {0}: {1}; the last were: {2}", done, failure.what(), fmt::join(lastDeeds, ", "));
    }
}

void Monkey::act() {
    static constexpr Deed Deeds[] = {
        {660, &Monkey::tapSomething}, {50, &Monkey::tapAnywhere}, {80, &Monkey::drag}, {15, &Monkey::pinch},
        {10, &Monkey::back},          {140, &Monkey::linger},     {25, &Monkey::doze}, {12, &Monkey::pause},
        {6, &Monkey::leave},          {2, &Monkey::crash},
    };
    int total = 0;
    for (const Deed& deed : Deeds) total += deed.weight;
    int drawn = random.range(0, total);
    for (const Deed& deed : Deeds)
        if ((drawn -= deed.weight) < 0) return (this->*deed.act)();
}

void Monkey::note(std::string deed) {
    lastDeeds.push_back(std::move(deed));
    if (lastDeeds.size() > DeedsRemembered) lastDeeds.pop_front();
}

Vec2 Monkey::anyPoint() {
    const float x = random.value();
    return Vec2(x, random.value()) * Vec2(rig.options.size);
}

// Half of its taps come so fast that whatever the last one started is still under way.
void Monkey::tapSomething() {
    const Sight sight = Sight::take();
    if (sight.targets.empty()) return linger();
    const Target& target = random.pick(sight.targets);
    note(target.name);
    hand.tapAt(target.tapPoint);
    if (random.range(0, 8) == 0 && rig.isRunning()) hand.tapAt(target.tapPoint);
    if (random.range(0, 2) == 0) rig.frames(random.range(0, 30));
}

void Monkey::tapAnywhere() {
    note("tap-at");
    hand.tapAt(anyPoint());
}

void Monkey::drag() {
    note("drag");
    const Vec2 from = anyPoint();
    hand.drag(from, anyPoint());
}

void Monkey::pinch() {
    note("pinch");
    hand.pinch(random.range(0.4f, 2.5f));
}

void Monkey::back() {
    note("back");
    hand.back();
}

void Monkey::linger() {
    note("wait");
    rig.frames(random.range(1, 90));
}

void Monkey::doze() {
    note("long frame");
    rig.frame(random.range(1.f, 120.f));
}

void Monkey::pause() {
    note("background");
    rig.background(std::pow(10.f, random.range(0.f, 5.f)));
}

void Monkey::leave() {
    note("away");
    const float seconds = std::pow(10.f, random.range(0.f, 5.8f));
    rig.away(random.range(0, 10) == 0 ? -seconds : seconds);
}

void Monkey::crash() {
    note("kill");
    rig.kill();
    rig.start();
    audit();
}

void Monkey::findTheWayOut() {
    int closed = 0;
    for (double waited = 0; waited <= Patience && closed <= MostThingsToClose; rig.wait(Glance)) {
        if (!rig.isRunning()) rig.start();
        const Sight sight = Sight::take();
        if (canTap(sight, TutorialButton) || isCityFree(sight)) return;
        if (closeSomething(sight))
            ++closed;
        else
            waited += Glance;
    }
    const Sight sight = Sight::take();
    throw Failure("a dead end in the state {0}, with the popups [{1}]", sight.state, fmt::join(sight.popups, ", "));
}

bool Monkey::isCityFree(const Sight& sight) {
    const auto& hub = *haulton::GameController::Instance;
    return sight.state == "Game" && sight.popups.empty() && hub.canNavigate() && hub.canInspect() && cityPans();
}

// Both ways, because the camera may stand at the edge of the map.
bool Monkey::cityPans() {
    const auto place = [] { return engine::Camera::main()->node().worldPosition(); };
    const Vec2 middle = Vec2(rig.options.size) / 2.f;
    for (const Vec2 way : {Vec2(90, 40), Vec2(-90, -40)}) {
        const engine::Vec3 before = place();
        hand.drag(middle, middle + way);
        if (glm::distance(before, place()) > 0.1f) return true;
    }
    return false;
}

bool Monkey::closeSomething(const Sight& sight) {
    for (std::string_view name : ClosingButtons) {
        if (!canTap(sight, name)) continue;
        note(fmt::format("closing with {0}", name));
        hand.tapAt(sight.find(name)->tapPoint);
        return true;
    }
    return false;
}

} // namespace driver
