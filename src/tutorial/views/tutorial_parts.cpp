/*
 * Builds the guide's portrait with its name chip, and supplies the popups' small behaviours, which
 * start from engine callbacks or from the code that opens the popup.
 */
#include "tutorial/views/tutorial_parts.h"

#include "engine/scene/tween.h"

namespace haulton {

void buildGuide(ui::Builder& b, float size) {
    constexpr ui::Skin Frame = ui::Skin{theme::PaleGold, theme::Round}.bordered(theme::Orange);
    b.box("guide").skin(Frame).size(size, size).hug().center().stack([&] {
        b.icon("👩", size * 0.72f);
        b.chip("tmp_guideName", theme::Orange)
            .at(ui::anchor::Bottom, ui::anchor::Center, {0, -theme::GapTiny})
            ->text->setKey("tutorial_guide");
    });
}

void tutorialBtn_activeOtherBtn::onCreate() {
    auto* own = node().get<ui::Button>();
    own->onClick([this, own] {
        own->setEnabled(false);
        activeBtn->setActive(true);
    });
}

void tutorial_autoFadeInAndMove::onCreate() {
    canvasGroup = node().get<ui::Widget>();
    // Transparent from creation, or the widget would show at its resting place during the delay.
    canvasGroup->alpha = 0;
}

void tutorial_autoFadeInAndMove::onStart() {
    callAfter(delayTime, &tutorial_autoFadeInAndMove::showAnimation);
}

void tutorial_autoFadeInAndMove::showAnimation() {
    // The resting place is read after the delay, so moves made until then count: resting at x = 20
    // with a move of 100, it slides from 120 back to 20.
    const engine::Vec3 org_pos = node().position, start_pos = org_pos + moveDistance;
    engine::stopTweens(node());
    node().position = start_pos;
    canvasGroup->fadeTo(1, duration).ease(engine::Ease::OutSine);
    engine::tweenMove(*this, node(), org_pos, duration).ease(engine::Ease::OutSine);
}

void tutorial_safeArea::updateSafeArea(const ui::CanvasScaler& scaler) {
    // The fitters keep the scaler's address, so it must outlive them.
    for (AdaptToSafeArea* fitter : list_safeArea) fitter->canvasScaler = &scaler;
}

} // namespace haulton
