#include "tutorial/tutorial_controller.h"

#include "core/feature_stores.h"

namespace haulton {
namespace {

constexpr int FinishedStep = 100;

} // namespace

void TutorialController::saveAsFinished() {
    TutorialSave::Instance->addCustomSaveData({.ID = "Main", .value_float = -1, .value_int = FinishedStep});
    TutorialSave::Instance->save();
}

int TutorialController::getCurrentStep() const {
    return FinishedStep;
}

} // namespace haulton
