/*
 * Opens, guards and closes the popup of each tutorial step. A started step leads to openTutorial,
 * which fills the popup from the step's profile, subscribes to its events, binds its buttons and
 * queues it. A tap that ends the step fires the profile's events and goes to closeTutorial, which
 * hides the popup and, if the profile asks for it, reports the step done after a delay. The map of
 * open popups ties these together: it stops a step from opening twice, and lateUpdate reads it to
 * decide whether the shield must block input.
 */
#include "tutorial/views/tutorial_ui_controller.h"

#include "engine/assets/data_folder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/navigation_graph.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/views/tutorial_hooks.h"
#include "tutorial/views/tutorial_parts.h"
#include "tutorial/views/tutorial_popup.h"
#include "tutorial/views/tutorial_target.h"

namespace haulton {

namespace log = engine::log;

void TutorialUIController::onCreate() {
    // The first profile of a step is kept and a duplicate is just logged. The map holds pointers
    // into the table, so the table must stay in place.
    for (const TutorialProfile& profile : engine::table<TutorialProfile>())
        if (!_d_tutorialProfile.emplace(profile.step, &profile).second)
            log::warning("Duplicated Tutorial Type: {0}", profile.step);
    shield = &ui::Builder::sheet(node(), "shield", ui::Layer::Tutorial);
    shield->blocksInput = true;
    shield->setActive(false);
    canvasScaler = &ui::canvas().scaler;
}

// The first step of a run starts before the screens do, so its popup opens here.
void TutorialUIController::onStart() {
    TutorialController::OnStepStarted.subscribe(this, [this](int step) {
        log::info("TUIC - Tutorial Step Start");
        openTutorial(step);
    });
    TutorialController::OnOpenCameraPanStarted.subscribe(this, [this](int step) {
        log::info("TUIC - Tutorial Step Start by cam pan");
        openTutorial(step);
    });
    // Between steps there is nothing to open, so the step before is pinned: with 4 as the current
    // step, that is 3.
    const TutorialController& machine = *TutorialController::Instance;
    if (machine.inActiveStep)
        openTutorial(machine.getCurrentStep());
    else if (machine.isEnabled())
        OnTutorialNeedPinned(*profileOf(machine.getCurrentStep() - 1));
}

void TutorialUIController::lateUpdate() {
    const TutorialController& machine = *TutorialController::Instance;
    const TutorialProfile* active = machine.inActiveStep ? profileOf(machine.getCurrentStep()) : nullptr;
    const auto popup = active ? _d_tutorialPopup.find(active->step) : _d_tutorialPopup.end();
    const bool isPopupShown = popup != _d_tutorialPopup.end() && popup->second && popup->second->isShown();
    // The shield covers the gaps in which a step is active but its popup is not shown, so that
    // taps cannot reach the page. It gives way to an interruption, which needs the player's taps.
    shield->setActive(active && !isPopupShown && !isInterrupted(*active));
}

const TutorialProfile* TutorialUIController::profileOf(int step) const {
    const auto found = _d_tutorialProfile.find(step);
    return found == _d_tutorialProfile.end() ? nullptr : found->second;
}

void TutorialUIController::openTutorial(int step) {
    log::info("TUIC - *********Open tutorial: {0}", step);
    const TutorialProfile* profile = profileOf(step);
    if (!profile) return log::warning("Dun have target tutorial page");
    // Two events can start a step, so a request for one that is already open is dropped before
    // anything is subscribed twice.
    if (const auto open = _d_tutorialPopup.find(step); open != _d_tutorialPopup.end() && open->second) return;
    ui::Popup* popup = ui::PopupDatabase::Instance->get(profile->popupName);
    _currentShowingTutorial = step;
    if (!popup) return;

    // On this layer isInterrupted does not take the step's own popup for an interruption, since it
    // looks for popups on the popup layer.
    popup->setLayer(ui::Layer::Tutorial);
    if (auto* safeArea = popup->node().get<tutorial_safeArea>()) safeArea->updateSafeArea(*canvasScaler);
    // Every step's popup must have at least one label, and the first one receives the message.
    popup->labels.front()->setKey(profile->message);
    if (auto* guide = popup->node().get<TutorialPopup>()) guide->updateInfo(*profile);
    // Subscribed before the popup is queued below, so that its first showing is not missed.
    popup->OnShowStarted.subscribe(this, [this, popup, profile] {
        for (ui::Button* button : popup->node().getAllInChildren<ui::Button>()) startRoutine(holdBack(button));
        fireTutorialEvents(profile->startEvents, *profile);
    });
    popup->OnShowFinished.subscribe(this, [step] { OnTutorialStepUIStart(step); });
    OnTutorialNeedPinned(*profile);
    bindButtons(*popup, *profile);
    if (!_d_tutorialPopup.insert_or_assign(step, popup).second)
        log::warning("Already have type of tutorial popup: {0}", step);
    popup->enqueue();
}

engine::Routine TutorialUIController::holdBack(engine::Handle<ui::Button> button) {
    button->setEnabled(false);
    co_await engine::seconds(delayToTap);
    // The button may have been destroyed during the wait, so the handle is tested again.
    if (button) button->setEnabled(true);
}

void TutorialUIController::bindButtons(ui::Popup& popup, const TutorialProfile& profile) {
    if (popup.buttons.empty()) return log::info("TUIC - No close btn");
    log::info("TUIC - ******* apply button call event");
    auto* guide = popup.node().get<TutorialPopup>();
    for (ui::Button* button : popup.buttons) {
        // This relies on TutorialPopup listing its cut-out first and the next button second.
        const bool isCutOut = guide && button == popup.buttons.front();
        button->onClick([this, button, &profile, guide, isCutOut] {
            // With two taps to pass, the first is handed on and the step stays; the second is
            // handed on too, then the step ends. With none, the first tap ends the step without
            // reaching the target.
            if (isCutOut && guide->passTap()) return;
            if (!profile.callEvents.empty()) log::info("TUIC - ************** call button event");
            fireTutorialEvents(profile.callEvents, profile);
            button->setEnabled(false);
            closeTutorial(profile.step);
        });
    }
}

bool TutorialUIController::closeTutorial(int step) {
    // A close event still waiting from an earlier close is dropped, even if this call finds
    // nothing to close.
    cancelCall(&TutorialUIController::closeEvent);
    log::info("TUIC - ****** called call tutorial: {0}", step);
    // Taking the entry out makes a second close of the same step return false, and lets the step
    // be opened again.
    const auto open = _d_tutorialPopup.extract(step);
    if (!open || !open.mapped()) {
        log::warning("Dun have target type of tutorial popup: {0}", step);
        return false;
    }
    log::info("TUIC - ******* Close Tutorial: {0}", step);
    const TutorialProfile& profile = *profileOf(step);
    // Here the delay counts from when the popup is hidden, otherwise from this call. The
    // subscription has to come before hide(), or the event could pass unheard.
    if (profile.sendCloseEvent && profile.callNextWhenClosed)
        open.mapped()->OnHidden.subscribe(this, [this, &profile] { scheduleCloseEvent(profile); });
    else if (profile.sendCloseEvent)
        scheduleCloseEvent(profile);
    open.mapped()->hide();
    return true;
}

void TutorialUIController::scheduleCloseEvent(const TutorialProfile& profile) {
    callAfter(profile.delaySendCloseEvent, &TutorialUIController::closeEvent);
}

void TutorialUIController::closeEvent() {
    OnTutorialStepDone(_currentShowingTutorial);
}

engine::Routine TutorialUIController::answerIsOpeningTutorial() {
    // The answer tells the state one frame after the question, and exactly one of the two events
    // is sent.
    co_await engine::nextFrame();
    log::info("TUIC - Take event checking");
    if (isOpened()) {
        log::info("TUIC - have tutorial");
        ui::sendEvent("isInTutorial");
    } else {
        log::info("TUIC - No tutorial");
        ui::sendEvent("isNotInTutorial");
    }
}

} // namespace haulton
