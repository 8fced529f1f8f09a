/*
 * Keeps one record in the rating save, whose text is the version last asked about, and compares it
 * with the running version before asking again. The constructor adds the record if it is missing,
 * which is what lets getSave dereference it without a check.
 */
#include "services/rating_controller.h"

#include "core/feature_stores.h"
#include "core/platform_settings.h"
#include "services/views/rating_system_controller.h"

namespace haulton {
namespace {

constexpr auto SaveID = "Main";

const std::string& currentVersion() {
    return PlatformSettings::GetCurrentPlatformInfo().version;
}

} // namespace

RatingController::RatingController() {
    if (RatingSave::Instance->hasCustomData(SaveID)) return;
    RatingSave::Instance->addCustomSaveData({.ID = SaveID});
    RatingSave::Instance->save();
}

CustomSaveData& RatingController::getSave() const {
    return *RatingSave::Instance->getCustomData(SaveID);
}

bool RatingController::isRatingDoneForCurrentVersion() const {
    return getSave().value_text == currentVersion();
}

void RatingController::showRating(bool bypassVersionCheck) {
    if (!bypassVersionCheck && isRatingDoneForCurrentVersion())
        return engine::log::warning("Rating is already done for this version.");
    // Consulted even when the version check is bypassed. A refusal leaves the version unrecorded,
    // so a later call may still ask.
    if (_externalChecker && !_externalChecker())
        return engine::log::info("Rating not shown, decided by external checker.");

    getSave().value_text = currentVersion();
    RatingSave::Instance->save();
    RatingSystemController::Instance->showAskForRating();
}

} // namespace haulton
