/*
 * Plays at random: each action draws a deed by weight, notes it and carries it out through the
 * hand or the rig. At fixed intervals, and after the last action, the save is audited and the
 * monkey must get back to a usable city or tutorial step. Whatever is thrown on the way is
 * rethrown with the number of the action and the latest deeds, which is what makes a failure
 * traceable. Any deed that runs a frame may end the game, so code that goes on afterwards checks
 * for that.
 */
#include "driver/monkey.h"

#include "core/game_controller.h"
#include "driver/audit.h"
#include "driver/sight.h"
#include "economy/fragment_controller.h"
#include "economy/products_controller.h"
#include "economy/storage_controller.h"
#include "engine/base/lists.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/world3d/camera.h"
#include "engine/world3d/selectable.h"
#include "tutorial/tutorial_controller.h"

namespace driver {
namespace {

using engine::Vec2;

constexpr int ActionsBetweenAudits = 250;
constexpr int ActionsBetweenWaysOut = 500;
constexpr std::size_t DeedsRemembered = 12;

// Game seconds in which nothing could be closed, added up a glance at a time.
constexpr double Patience = 60;
constexpr double Glance = 0.5;
// Stops a chain of popups that keep opening one another, which would never use up the patience.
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

// The same seed and clock give the same run, while a second monkey at a later moment of a script
// acts differently.
Monkey::Monkey(Rig& game) : rig(game), hand(game), random(game.options.seed ^ game.clock.now().ticks) {}

void Monkey::run(int actions) {
    int done = 0;
    try {
        // Inside the loop done counts from 1, so 1000 actions are audited after 250, 500, 750 and
        // 1000, and a way out is sought after 500 and 1000.
        while (done++ < actions) {
            act();
            // It may have answered yes to the question whether to quit.
            if (!rig.isRunning()) rig.start();
            if (audits && (done % ActionsBetweenAudits == 0 || done == actions)) audit();
            if (done % ActionsBetweenWaysOut == 0 || done == actions) findTheWayOut();
        }
    } catch (const std::exception& failure) {
        throw Failure("at action {0}: {1}; the last were: {2}", done, failure.what(), fmt::join(lastDeeds, ", "));
    }
}

void Monkey::act() {
    static constexpr Deed Deeds[] = {
        {1480, &Monkey::tapSomething}, {80, &Monkey::tapAnywhere}, {70, &Monkey::drag},    {8, &Monkey::pinch},
        {20, &Monkey::back},           {240, &Monkey::linger},     {50, &Monkey::doze},    {24, &Monkey::pause},
        {3, &Monkey::leave},           {1, &Monkey::crash},        {2, &Monkey::openLink}, {22, &Monkey::inherit},
    };
    // The weights add up to 2000, so a crash comes about once in 2000 actions. A draw of 1500 is
    // 20 after the first deed and below zero after the second, which makes it a tap anywhere.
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

// One tap in three tries the city first. If nothing there can be tapped a control is tried, and if
// there is none, time passes instead.
void Monkey::tapSomething() {
    if (random.range(0, 3) == 0 && tapCity()) return;
    if (!tapControl()) linger();
}

// The less often a name has been tapped, the likelier it is. That keeps the monkey off the closing
// buttons, which every page has, and leads it to whatever lies deep.
bool Monkey::tapControl() {
    struct Candidate {
        const ui::Control* control;
        Vec2 point;
        float turn;
    };
    std::vector<Candidate> candidates;
    ui::canvas().visit([&](ui::Widget& widget, const ui::Rect& visible) {
        const auto* control = dynamic_cast<ui::Control*>(&widget);
        if (!control) return;
        // Grows with the root of the count: a name tapped 99 times gets 10, one never tapped gets
        // 1.
        const float staleness = std::sqrt(1.f + static_cast<float>(timesTapped[widget.node().name]));
        // An exponential draw stretched by the staleness; the lowest turn goes first. A control's
        // chance of that is in proportion to one over its factor, so disabled ones are still
        // tried, but as if eight times as stale.
        const float turn = -std::log(1 - random.value()) * staleness * (control->isEnabled() ? 1 : 8);
        candidates.push_back({control, visible.center(), turn});
    });
    std::ranges::stable_sort(candidates, {}, &Candidate::turn);
    for (const auto& [control, point, turn] : candidates) {
        // Something else lies on top at that point and would get the tap, so the next in turn is
        // tried.
        if (ui::canvas().controlAt(point) != control) continue;
        ++timesTapped[control->node().name];
        tap(control->node().name, point);
        return true;
    }
    return false;
}

bool Monkey::tapCity() {
    const auto things = engine::Selectable::allActive();
    // Four picks at most, perhaps of the same thing twice, since those out of view have no
    // rectangle.
    for (int tries = 0; tries < 4 && !things.empty(); ++tries) {
        const engine::Selectable* thing = random.pick(things);
        const auto area = thing->screenRect();
        if (!area) continue;
        // The rectangle holds its corner in x and y and its size in z and w.
        const Vec2 middle = Vec2(*area) + Vec2(area->z, area->w) / 2.f;
        if (ui::isOverUi(middle)) return false;
        tap(thing->name, middle);
        return true;
    }
    return false;
}

// A third of its taps come so fast that whatever the last one started is still under way.
void Monkey::tap(const std::string& name, Vec2 point) {
    // Comes before the tap, which may destroy the control that owns this name, and so that a tap
    // that throws is among the last deeds.
    note(name);
    hand.tapAt(point);
    // Now and then the same point is hit twice in a row, as by an impatient player.
    if (random.range(0, 10) == 0 && rig.isRunning()) hand.tapAt(point);
    if (random.range(0, 3) > 0 && rig.isRunning()) rig.frame(random.range(0.05f, 0.8f));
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
    // Drawn by exponent, from 0.01 to about 5 seconds, so that short frames are as common as long
    // ones.
    for (int left = random.range(1, 5); left > 0 && rig.isRunning(); --left)
        rig.frame(std::pow(10.f, random.range(-2.f, 0.7f)));
}

void Monkey::doze() {
    note("long frame");
    rig.frame(random.range(1.f, 120.f));
}

void Monkey::pause() {
    note("background");
    rig.background(std::pow(10.f, random.range(0.f, 5.f)));
}

// From a second to about a week (10 to the 5.8 is some 631,000 seconds). One time in ten the clock
// goes backwards, as when a player sets it back.
void Monkey::leave() {
    note("away");
    const float seconds = std::pow(10.f, random.range(0.f, 5.8f));
    rig.away(random.range(0, 10) == 0 ? -seconds : seconds);
}

// Nothing is saved on the way out, so the new start has to cope with what the folder held at that
// moment; it is audited at once rather than at the next interval.
void Monkey::crash() {
    note("kill");
    rig.kill();
    rig.start();
    if (audits) audit();
}

void Monkey::openLink() {
    note("link");
    rig.application().receiveLink(random.range(0, 2) == 0 ? "haulton://code/MONKEY" : "haulton://nothing");
    rig.frame();
}

// Left to itself it would be penniless within a hundred taps, and never see what things cost.
void Monkey::inherit() {
    using namespace haulton;
    // Gifts during the tutorial could upset its steps, so there the deed does nothing.
    if (!TutorialController::Instance->isTutorialDone()) return;
    note("windfall");
    GameController& hub = *GameController::Instance;
    const CurrencyType currency = random.pick(StoredCurrencies);
    hub.addCurrency(hub.playerLv() * random.range(1, currency == CurrencyType::Coin ? 3000 : 40), currency);
    FragmentController::Instance->addFrags(random.pick(engine::table<FragmentProfile>()).ID, random.range(1, 20));

    ProductsController& products = *ProductsController::Instance;
    for (const ProductProfile* good : products.getMissionableProductsUnlocked()) {
        // Mostly not positive, so a windfall brings only some of the goods, and just those that
        // fit into the storage.
        const int amount = random.range(-20, 10);
        if (amount > 0 && StorageController::Instance->isStorageEnough(products.getStorageNeeded(good->type, amount)))
            products.addProductsOwned(good->type, amount);
    }
    // Adds exactly what is missing to the next level, and nothing if the experience is already
    // beyond it.
    if (random.range(0, 20) == 0) hub.addExp(std::max(0, hub.getNextLvExp() - hub.exp()), true);
    rig.frame();
}

void Monkey::findTheWayOut() {
    int closed = 0;
    // Only a glance that closes nothing uses up patience; closings are limited by their number
    // instead.
    for (double waited = 0; waited <= Patience && closed <= MostThingsToClose; rig.frames(1)) {
        if (!rig.isRunning()) rig.start();
        const Sight sight = Sight::take();
        if (canTap(sight, TutorialButton) || isCityFree(sight)) return;
        if (closeSomething(sight))
            ++closed;
        else
            waited += Glance;
        if (rig.isRunning()) rig.frame(Glance);
    }
    const Sight sight = Sight::take();
    throw Failure("a dead end in the state {0}, with the popups [{1}]", sight.state, fmt::join(sight.popups, ", "));
}

// Not a mere query: the last check drags the camera. It stands last so that the drag happens only
// when all else allows it.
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

// Closes one thing at most, because the tap may change the page and make this sight stale.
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
