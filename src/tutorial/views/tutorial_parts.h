#pragma once

#include "engine/widgets/builder.h"
#include "ui/adapt_to_safe_area.h"

// What the tutorial's popups are made of.
namespace haulton {

// In every popup, the one button that can move the step on.
inline constexpr auto TutorialNextButton = "btn_tutorialNext";

// The guide's portrait and name.
void buildGuide(ui::Builder& b, float size);

// On a button that turns a page: it is good for one tap, which brings up the next.
class tutorialBtn_activeOtherBtn : public engine::Component {
public:
    explicit tutorialBtn_activeOtherBtn(engine::Node& next) : activeBtn(&next) {}

private:
    void onCreate() override;

    engine::Node* activeBtn;
};

// Slides its widget into place, a moment after it is first shown.
class tutorial_autoFadeInAndMove : public engine::Component {
public:
    engine::Vec3 moveDistance{100, 0, 0};
    float delayTime = 0.3f, duration = 0.3f;

private:
    void onCreate() override;
    void onStart() override;
    void showAnimation();

    ui::Widget* canvasGroup = nullptr;
};

// In a popup, the parts that keep clear of a notch take the game's canvas scaler from the popup.
class tutorial_safeArea : public engine::Component {
public:
    std::vector<AdaptToSafeArea*> list_safeArea;

    void updateSafeArea(const ui::CanvasScaler& scaler);
};

} // namespace haulton
