#include "tutorial/views/tutorial_popup.h"

#include "engine/scene/engine.h"
#include "engine/scene/tween.h"
#include "engine/widgets/canvas.h"
#include "tutorial/tutorial_profile.h"
#include "tutorial/views/tutorial_parts.h"
#include "tutorial/views/tutorial_target.h"
#include "ui/page.h"
#include "ui/views/dialog.h"

namespace haulton {
namespace {

using engine::Vec2;

constexpr float SpeechWidth = 1040, NarrowSpeechWidth = 860, PortraitSize = 170, WelcomePortraitSize = 260;
constexpr float WelcomeTextHeight = 150;
constexpr float HandSize = 128, HandSwing = 26, HandSeconds = 0.45f;
constexpr float PageShade = 0.35f;
// Longer than any page takes to open.
constexpr float PatienceSeconds = 1.5f;
// A long frame gives a page no time to open.
constexpr float LongestFrame = 0.1f;

bool isInCity(const TutorialProfile& step) {
    return step.over == viewNameOf(SceneState::Game);
}

void put(ui::Widget& speech, const TutorialProfile& step) {
    const GuidePlace place = step.place;
    constexpr float Edge = theme::GapLarge;
    constexpr float BelowTopBar = theme::HeaderHeight + theme::GapLarge;
    ui::Layout& layout = speech.changeLayout();
    const bool isAside = place == GuidePlace::Left || place == GuidePlace::Right;
    layout.size.x = isAside ? NarrowSpeechWidth : SpeechWidth;
    const float x = !isAside ? 0.5f : place == GuidePlace::Left ? 0.24f : 0.76f;
    if (place == GuidePlace::Top)
        layout.floating = {ui::anchor::Top, ui::anchor::Top, {0, isInCity(step) ? BelowTopBar : Edge}};
    else
        layout.floating = {{x, 1}, ui::anchor::Bottom, {0, -Edge}};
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
    put(*speech, step);
    next->node().parent()->setActive(false);
    // A page stays readable, and behind a step that points at nothing the city is there to be watched.
    if (!isInCity(step)) dimmer->color = theme::Dim.withAlpha(PageShade);
    if (!hasTarget(step)) dimmer->color = theme::Clear;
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
    const bool needsNext = profile->look || !hasTarget(*profile) || secondsWithoutTarget > PatienceSeconds;
    next->node().parent()->setActive(needsNext);
    speech->ignoresInput = !needsNext;
    cutOut->setActive(!needsNext && !target.isEmpty());
    if (cutOut->node().isActive()) pointAt(target);
}

// From below, unless the hand would leave the screen there.
void TutorialPopup::pointAt(const ui::Rect& pixels) {
    const ui::CanvasScaler& scaler = ui::canvas().scaler;
    const Vec2 size = pixels.size / scaler.pixelsPerUnit();
    cutOut->changeLayout().size = size;
    const float reach = std::min(size.y * 0.3f, HandSize);
    const bool fromAbove = pixels.end().y / scaler.pixelsPerUnit() - reach + HandSize > scaler.canvasSize().y;
    hand->setSprite({fromAbove ? "👇" : "👆"});
    if (fromAbove)
        hand->changeLayout().floating = {ui::anchor::Top, ui::anchor::Bottom, {0, 0}};
    else
        hand->changeLayout().floating = {{0.62f, 1}, ui::anchor::Top, {0, -reach}};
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
