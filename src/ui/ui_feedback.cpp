/*
 * Connects engine-wide events to the player at startup: any button click plays a sound, and save
 * trouble opens a warning popup.
 */
#include "ui/ui_feedback.h"

#include "engine/save/save_file.h"
#include "engine/widgets/button.h"
#include "services/app_audio_controller.h"
#include "ui/popup_ui_controller.h"

namespace haulton {

void UIFeedback::onStart() {
    ui::Button::OnAnyClick.subscribe(this, [] { AppAudioController::playSFX("click"); });

    const auto tell = [](const char* trouble) { PopupUIController::Instance->showPopupNotice("warning", trouble); };
    engine::save().OnCommitFailed.subscribe(this, [=] { tell("saveFailed"); });
    // A commit may have failed while the game was loading.
    if (engine::save().isFailing()) tell("saveFailed");
    // Checked apart from the failure, so both warnings can be requested in one start.
    if (engine::save().wasRestored()) tell("saveRestored");
}

} // namespace haulton
