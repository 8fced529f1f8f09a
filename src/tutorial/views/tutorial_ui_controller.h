#pragma once

#include "engine/scene/singleton.h"
#include "tutorial/tutorial_profile.h"

#include <map>

namespace ui {
class Button;
struct CanvasScaler;
class Popup;
class Widget;
} // namespace ui

namespace haulton {

// Opens each step's popup above every other screen, and reports when the player has finished it.
// Between two popups it keeps taps off the game, so that a step finds things as the last one left them.
class TutorialUIController : public engine::Singleton<TutorialUIController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated TutorialUIController", engine::log::Level::Warning};

    static inline engine::Event<int> OnTutorialStepDone;
    static inline engine::Event<int> OnTutorialStepUIStart; // the popup has finished appearing
    static inline engine::Event<const TutorialProfile&> OnTutorialNeedPinned;

    static void OpenTutorial(int step) { Instance->openTutorial(step); }
    static bool CloseTutorial(int step) { return Instance->closeTutorial(step); }

    void openTutorial(int step);
    // False when no popup of that step is open.
    bool closeTutorial(int step);
    bool isOpened() const { return !_d_tutorialPopup.empty(); }
    // The step of the popup opened last, kept after it has closed.
    int getShowingTutorialType() const { return _currentShowingTutorial; }
    // Reports the step shown as done.
    void closeEvent();

    // The navigation graph asks; the answer is a UI event, a frame later.
    void takeEvent_checkIsOpeningTutorial() { startRoutine(answerIsOpeningTutorial()); }

    // For a developer: open, or close, the popup of testTutorialStep.
    void test() { openTutorial(testTutorialStep); }
    void test2() { closeTutorial(testTutorialStep); }
    int testTutorialStep = 1;

    // A new popup ignores taps for this long, so that a hasty one does not skip it.
    float delayToTap = 0.5f;
    // Handed to the popups that keep clear of a notch.
    const ui::CanvasScaler* canvasScaler = nullptr;

private:
    void onCreate() override;
    void onStart() override;
    void lateUpdate() override;

    const TutorialProfile* profileOf(int step) const;
    void bindButtons(ui::Popup& popup, const TutorialProfile& profile);
    void scheduleCloseEvent(const TutorialProfile& profile);
    engine::Routine holdBack(engine::Handle<ui::Button> button);
    engine::Routine answerIsOpeningTutorial();

    std::map<int, const TutorialProfile*> _d_tutorialProfile;
    std::map<int, engine::Handle<ui::Popup>> _d_tutorialPopup;
    int _currentShowingTutorial = 0;
    ui::Widget* shield = nullptr;
};

} // namespace haulton
