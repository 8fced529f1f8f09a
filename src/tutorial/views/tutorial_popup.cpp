#include "tutorial/views/tutorial_popup.h"

#include "engine/scene/engine.h"
#include "engine/scene/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/view.h"
#include "tutorial/tutorial_profile.h"
#include "tutorial/views/tutorial_parts.h"
#include "tutorial/views/tutorial_target.h"
#include "ui/page.h"
#include "ui/views/dialog.h"

namespace haulton {
namespace {

using engine::Vec2;

constexpr float SpeechWidth = 1040, NarrowSpeechWidth = 860, NarrowestSpeechWidth = 560, PortraitSize = 170,
                WelcomePortraitSize = 260;
constexpr float WelcomeTextHeight = 150;
constexpr float HandSize = 128, HandSwing = 26, HandSeconds = 0.45f;
constexpr float PageShade = 0.35f;
// Longer than any page takes to open.
constexpr float PatienceSeconds = 1.5f;
// Longer than the first recipe takes, for a target that is there but not ready.
constexpr float ReadinessPatienceSeconds = 30;
// A long frame gives a page no time to open.
constexpr float LongestFrame = 0.1f;
constexpr float ReplaceSeconds = 0.5f;

bool isInCity(const TutorialProfile& step) {
    return step.over == viewNameOf(SceneState::Game);
}

// The speech stands at one of these spots, tried in the order that the step prefers.
enum class Spot { BottomCenter, BottomLeft, BottomRight, TopCenter, TopLeft, TopRight, MiddleLeft, MiddleRight };
using enum Spot;
constexpr Spot PreferredSpots[][8] = {
    {BottomCenter, BottomLeft, BottomRight, TopCenter, TopLeft, TopRight, MiddleLeft, MiddleRight},
    {TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, MiddleLeft, MiddleRight},
    {BottomLeft, TopLeft, MiddleLeft, BottomRight, TopRight, MiddleRight, BottomCenter, TopCenter},
    {BottomRight, TopRight, MiddleRight, BottomLeft, TopLeft, MiddleLeft, BottomCenter, TopCenter},
};

// The hand points at the target from one of its sides, never over it: at the middle of that side, or
// nearer one end where something beside the middle would be covered.
enum class Side { Below, Above, Left, Right };
struct Pointing {
    Side side;
    float along;
};
constexpr Pointing Pointings[] = {
    {Side::Below, 0.5f}, {Side::Below, 0.3f}, {Side::Below, 0.7f}, {Side::Above, 0.5f},
    {Side::Above, 0.3f}, {Side::Above, 0.7f}, {Side::Left, 0.5f},  {Side::Left, 0.3f},
    {Side::Left, 0.7f},  {Side::Right, 0.5f}, {Side::Right, 0.3f}, {Side::Right, 0.7f},
};

bool isAside(GuidePlace place) {
    return place == GuidePlace::Left || place == GuidePlace::Right;
}

float overlap(const ui::Rect& a, const ui::Rect& b) {
    const Vec2 size = a.clipped(b).size;
    return size.x * size.y;
}

float overlap(const ui::Rect& a, const std::vector<ui::Rect>& all) {
    float sum = 0;
    for (const ui::Rect& b : all) sum += overlap(a, b);
    return sum;
}

// What the screen holds around a step's target, in pixels.
struct Surroundings {
    ui::Rect screen;
    // The target, what is written on it or beside it, and the title of the page it is on.
    std::vector<ui::Rect> essentials;
    // In the city, the buttons of the HUD, which the speech keeps clear of wherever it can.
    std::vector<ui::Rect> controls;
    // The top of the HUD's buttons along the foot of the screen, and the span between them that the
    // speech may fill there.
    float floor = screen.size.y, roomFrom = 0, roomTo = screen.size.x;
    // Every other text and button, which had better stay in sight.
    std::vector<ui::Rect> others;
    // Every button among them and the HUD's, which the hand keeps clear of so that it can still be tapped.
    std::vector<ui::Rect> buttons;
};

// The top of the HUD's buttons along the foot of the screen, and the widest gap between them.
void measureTheFoot(Surroundings& around) {
    std::vector<ui::Rect> row;
    for (const ui::Rect& control : around.controls)
        if (control.center().y > around.screen.size.y / 2) row.push_back(control);
    if (row.empty()) return;
    for (const ui::Rect& control : row) around.floor = std::min(around.floor, control.origin.y);
    std::ranges::sort(row, {}, [](const ui::Rect& control) { return control.origin.x; });
    float from = 0, widest = -1;
    const auto consider = [&](float to) {
        if (to - from > widest) widest = to - from, around.roomFrom = from, around.roomTo = to;
    };
    for (const ui::Rect& control : row) {
        consider(control.origin.x);
        from = std::max(from, control.end().x);
    }
    consider(around.screen.size.x);
}

// In the city the HUD is part of what the player reads; a page stands for itself.
Surroundings survey(const ui::Rect& target, const ui::Widget* targetWidget, const engine::Node& tutorial,
                    const ui::View& stage, bool inCity, float pixelsPerUnit) {
    constexpr float LabelReach = theme::Gap;
    Surroundings around{.screen = {{0, 0}, ui::canvas().scaler.canvasSize() * pixelsPerUnit}, .essentials = {target}};
    const ui::Rect near = target.grown(LabelReach * pixelsPerUnit);
    bool hasTitle = false;
    ui::canvas().visit([&](ui::Widget& widget, const ui::Rect& visible) {
        if (visible.isEmpty() || widget.node().isInside(tutorial)) return;
        const bool isOnStage = widget.node().isInside(stage.node());
        if (!inCity && !isOnStage) return;
        if (dynamic_cast<const ui::Button*>(&widget)) {
            (inCity && isOnStage ? around.controls : around.others).push_back(visible);
            around.buttons.push_back(visible);
            return;
        }
        const auto* text = dynamic_cast<const ui::Text*>(&widget);
        if (!text || text->getText().empty()) return;
        const engine::Node* parent = widget.node().parent();
        const bool isTitle =
            !inCity && !hasTitle && widget.node().name == "tmp_title" && parent && parent->name == "header";
        hasTitle |= isTitle;
        const bool isNear = !target.isEmpty() && !visible.clipped(near).isEmpty();
        const bool isLabel = targetWidget && isLabelOf(widget, *targetWidget);
        (isTitle || isNear || isLabel ? around.essentials : around.others).push_back(visible);
    });
    if (inCity) measureTheFoot(around);
    return around;
}

ui::Rect handRect(Pointing pointing, const ui::Rect& target, float handSize, float swing) {
    const Vec2 size{handSize, handSize + swing};
    const Vec2 at = target.origin + target.size * pointing.along;
    switch (pointing.side) {
    case Side::Below: return {{at.x - size.x / 2, target.end().y}, size};
    case Side::Above: return {{at.x - size.x / 2, target.origin.y - size.y}, size};
    case Side::Left: return {{target.origin.x - size.x, at.y - handSize / 2}, size};
    case Side::Right: return {{target.end().x, at.y - handSize / 2}, size};
    }
    return {};
}

// Each spot is tried at the foot of the screen, then above the HUD's buttons there.
constexpr int SpotCount = 2 * static_cast<int>(std::size(PreferredSpots[0]));

ui::Rect speechRect(const Spot* spots, int spot, Vec2 size, const Surroundings& around, float edge, float top) {
    constexpr int Spots = SpotCount / 2;
    const ui::Rect& screen = around.screen;
    const float foot = spot < Spots ? screen.size.y : around.floor;
    const float left = edge, right = screen.size.x - edge - size.x;
    const float middleOfRoom = std::clamp((around.roomFrom + around.roomTo - size.x) / 2, edge, right);
    const float center = spot < Spots ? middleOfRoom : (screen.size.x - size.x) / 2;
    const float bottom = foot - edge - size.y, middle = (top + foot - size.y) / 2;
    switch (spots[spot % Spots]) {
    case BottomCenter: return {{center, bottom}, size};
    case BottomLeft: return {{left, bottom}, size};
    case BottomRight: return {{right, bottom}, size};
    case TopCenter: return {{center, top}, size};
    case TopLeft: return {{left, top}, size};
    case TopRight: return {{right, top}, size};
    case MiddleLeft: return {{left, middle}, size};
    case MiddleRight: return {{right, middle}, size};
    }
    return {};
}

// The speech narrows to the room it has, beside a page or between the HUD's buttons, rather than reach
// over what is there; where the room is too narrow to read in, it keeps its width.
void fitWidth(ui::Widget& speech, GuidePlace place, const Surroundings& around, float pixelsPerUnit) {
    const float usual = isAside(place) ? NarrowSpeechWidth : SpeechWidth;
    // A gap at each side, and some slack for a layout that rounds up.
    const float room = (around.roomTo - around.roomFrom) / pixelsPerUnit - 3 * theme::GapLarge;
    const float width = room >= NarrowestSpeechWidth ? std::min(usual, room) : usual;
    if (speech.layout().size.x != width) speech.changeLayout().size.x = width;
}

} // namespace

void TutorialPopup::build(ui::Builder& b) {
    popup = &b.popup();
    popup->skin = {};
    content = b.box("content").cover().stack([&] {
        dimmer = b.dimmer().cover();
        dimmer->cutOut([this] { return target; });
        buildPointer(b);
        buildSpeech(b);
    });
    popup->labels = {message};
    popup->buttons = {cutOut, next};
    node().add<tutorial_safeArea>();
}

void TutorialPopup::buildPointer(ui::Builder& b) {
    cutOut = b.tapArea(TutorialNextButton).at(ui::anchor::Center).hidden().with([&] {
        hand = b.image("img_hand", HandSize);
    });
    cutOut->pin = [this] { return target.center(); };
    hand->ignoresInput = true;
    engine::tweenMove(*this, hand->node(), {0, HandSwing, 0}, HandSeconds)
        .ease(engine::Ease::InOutSine)
        .loops(engine::Tween::Forever)
        .unscaled();
}

void TutorialPopup::buildSpeech(ui::Builder& b) {
    speech = b.panel("speech").padding(theme::Margin).gap(theme::Margin).row([&] {
        buildGuide(b, PortraitSize);
        b.box().grow().gap(theme::GapSmall).column([&] {
            message = b.text("tmp_message").wrap().left();
            b.box().right().row([&] { next = b.button(TutorialNextButton, theme::Go).key("tutorial_next"); });
        });
    });
    speech->ignoresInput = true;
    auto& entrance = speech->node().add<tutorial_autoFadeInAndMove>();
    entrance.moveDistance = {0, theme::IconSmall, 0};
    entrance.delayTime = 0.1f;
}

void TutorialPopup::updateInfo(const TutorialProfile& step) {
    profile = &step;
    speech->changeLayout().size.x = isAside(step.place) ? NarrowSpeechWidth : SpeechWidth;
    handSide = speechSpot = -1;
    tapsPassed = 0;
    placedFor = ReplaceSeconds;
    next->node().parent()->setActive(false);
    // A page stays readable, and behind a step that points at nothing the city is there to be watched.
    if (!isInCity(step)) dimmer->color = theme::Dim.withAlpha(PageShade);
    if (!hasTarget(step)) dimmer->color = theme::Clear;
}

bool TutorialPopup::passTap() {
    if (tapsPassed >= profile->passTaps) return false;
    if (ui::Button* below = findTargetButton(*profile)) below->click();
    return ++tapsPassed < profile->passTaps;
}

void TutorialPopup::lateUpdate() {
    // On its way out it stays as it was, though the tap has changed what is below.
    if (!popup->isShown()) return;
    const bool isAside = isInterrupted(*profile);
    content->setActive(!isAside);
    popup->ignoresInput = isAside;

    target = findTarget(*profile);
    const bool isWaiting = target.isEmpty() && !isAside;
    secondsWithoutTarget = isWaiting ? secondsWithoutTarget + std::min(engine::time().unscaledDelta, LongestFrame) : 0;
    const float patience = isTargetDisabled(*profile) ? ReadinessPatienceSeconds : PatienceSeconds;
    const bool needsNext = profile->look || !hasTarget(*profile) || secondsWithoutTarget > patience;
    next->node().parent()->setActive(needsNext);
    speech->ignoresInput = !needsNext;
    cutOut->setActive(!needsNext && !target.isEmpty());
    place(cutOut->node().isActive());
}

// Neither the hand nor the speech may cover the target, what is written on or beside it, its label or the
// page's title, and the hand stays whole on the screen; the hand keeps off every other button, and in the
// city the speech off the HUD's; among the places where they cover none of it, both leave the page's
// other texts readable, the hand prefers to point from below and the speech stands where the step
// prefers it.
void TutorialPopup::place(bool withHand) {
    const float ppu = ui::canvas().scaler.pixelsPerUnit();
    const ui::View* stage = findStage(*profile);
    const Vec2 speechSize = speech->pixelRect().size;
    // The page below may change its texts now and then; what the placement rests on changes more often.
    const ui::Rect basis{target.origin, speechSize};
    placedFor += engine::time().unscaledDelta;
    if (basis.origin == placedOn.origin && basis.size == placedOn.size && withHand == (handSide >= 0) &&
        placedFor < ReplaceSeconds)
        return;
    placedOn = basis;
    placedFor = 0;
    const float edge = theme::GapLarge * ppu;
    const float top = isInCity(*profile) ? (theme::HeaderHeight + theme::GapLarge) * ppu : edge;
    const float handSize = HandSize * ppu, swing = HandSwing * ppu;
    const Spot* spots = PreferredSpots[static_cast<int>(profile->place)];

    Surroundings around = stage ? survey(target, findTargetWidget(*profile), node(), *stage, isInCity(*profile), ppu)
                                : Surroundings{.screen = {{0, 0}, ui::canvas().scaler.canvasSize() * ppu}};
    // Beside a page, the room is the wider of its two sides.
    if (stage && stage->body && isAside(profile->place) && !isInCity(*profile)) {
        const ui::Rect body = stage->body->pixelRect();
        if (body.origin.x > around.screen.size.x - body.end().x)
            around.roomTo = body.origin.x;
        else
            around.roomFrom = body.end().x;
    }
    fitWidth(*speech, profile->place, around, ppu);
    // Until the speech has narrowed, or where it cannot, the room is no guide to where it stands.
    if (around.roomTo - around.roomFrom < speechSize.x + 2 * edge)
        around.roomFrom = 0, around.roomTo = around.screen.size.x;

    // Whatever matters weighs more than any amount of the buttons, and they more than the rest.
    const auto cost = [&](int side, int spot) {
        const ui::Rect speechAt = speechRect(spots, spot, speechSize, around, edge, top);
        float essential = overlap(speechAt, around.essentials), controls = overlap(speechAt, around.controls),
              other = overlap(speechAt, around.others);
        if (side >= 0) {
            const ui::Rect hand = handRect(Pointings[side], target, handSize, swing);
            // A hand partly off the screen points at nothing the player can see.
            essential += overlap(hand, around.essentials) + overlap(hand, speechAt) + hand.size.x * hand.size.y -
                         overlap(hand, around.screen);
            controls += overlap(hand, around.buttons);
            other += overlap(hand, around.others);
        }
        // Whole pixels, so that a sliver of rounding never outweighs what is really covered.
        return std::tuple{std::round(essential), std::round(controls), other};
    };
    const int sides = withHand ? static_cast<int>(std::size(Pointings)) : 0;
    std::pair best{handSide, speechSpot};
    auto bestCost = best.second >= 0 && (best.first >= 0) == withHand ? cost(best.first, best.second)
                                                                      : std::tuple{INFINITY, INFINITY, INFINITY};
    for (int side = withHand ? 0 : -1; side < std::max(sides, 0); ++side)
        for (int spot = 0; spot < SpotCount; ++spot)
            if (const auto now = cost(side, spot); now < bestCost) bestCost = now, best = {side, spot};
    handSide = best.first;
    speechSpot = best.second;

    const ui::Rect speechAt = speechRect(spots, speechSpot, speechSize, around, edge, top);
    speech->changeLayout().floating = {{0, 0}, {0, 0}, speechAt.origin / ppu};
    if (handSide < 0) return;
    cutOut->changeLayout().size = target.size / ppu;
    const auto [side, along] = Pointings[handSide];
    static constexpr const char* Glyphs[] = {"👆", "👇", "👉", "👈"};
    hand->setSprite({Glyphs[static_cast<int>(side)]});
    ui::Layout::Floating& at = hand->changeLayout().floating.emplace();
    switch (side) {
    case Side::Below: at = {{along, 1}, {0.5f, 0}, {0, 0}}; break;
    case Side::Above: at = {{along, 0}, {0.5f, 1}, {0, -HandSwing}}; break;
    case Side::Left: at = {{0, along}, {1, 0.5f}, {0, 0}}; break;
    case Side::Right: at = {{1, along}, {0, 0.5f}, {0, 0}}; break;
    }
}

void buildTutorialWelcome(ui::Builder& b, ui::Popup& popup) {
    const auto page = [&](ui::Text*& message, std::string_view caption) {
        message = dialog::message(b).minSize(0, WelcomeTextHeight).middle();
        return dialog::button(b, TutorialNextButton, theme::Go, caption).hug();
    };
    ui::Text *greeting = nullptr, *task = nullptr;
    ui::Button *hello = nullptr, *start = nullptr;
    engine::Node* second = nullptr;
    b.frame({.title = "tutorial_welcomeTitle"}, [&] {
        b.box().padding(0, theme::Gap).center().stack([&] {
            b.sunburst(2 * WelcomePortraitSize);
            buildGuide(b, WelcomePortraitSize);
        });
        b.stack([&] {
            b.column([&] { hello = page(greeting, "tutorial_hello"); });
            second =
                b.box("second").skin({theme::Cream}).hidden().column([&] { start = page(task, "tutorial_start"); });
        });
    });
    greeting->setKey("tutorial_greeting");
    auto& entrance = second->add<tutorial_autoFadeInAndMove>();
    entrance.moveDistance = {theme::Gap, 0, 0};
    entrance.delayTime = 0;
    hello->node().add<tutorialBtn_activeOtherBtn>(*second);
    popup.labels = {task};
    popup.buttons = {start};
}

} // namespace haulton
