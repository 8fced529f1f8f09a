/*
 * Settles the language at startup: the stored index is read, checked against the list of
 * languages, selected in the engine and written back, and only then are the subscribers told. A
 * later change goes through the same check and write, but raises no event here.
 */
#include "services/localization_controller.h"

#include "engine/assets/localization.h"
#include "engine/save/preferences.h"

namespace haulton {
namespace {

constexpr auto LanguageKey = "localization";

bool isLanguage(int index) {
    return index >= 0 && index < std::ssize(engine::Localization::languages());
}

} // namespace

void LocalizationController::initLocalization() {
    // _done is set only after the event, so a subscriber that calls back in is stopped by _initing
    // instead.
    if (_done || std::exchange(_initing, true)) return;
    setLocalization(loadLocalization());
    OnInitedLocalization();
    _done = true;
    _initing = false;
}

int LocalizationController::loadLocalization() {
    if (!engine::preferences().has(LanguageKey)) saveLocalization(0);
    const int stored = engine::preferences().getInt(LanguageKey);
    return stored > std::ssize(engine::Localization::languages()) ? 1 : stored;
}

// Also below 0: the stored preference lies outside the save, where anyone may edit it.
void LocalizationController::setLocalization(int index) {
    if (!isLanguage(index)) {
        engine::log::warning("may not happen, no target localization");
        index = 0;
    }
    engine::Localization::select(index);
    saveLocalization(index);
}

void LocalizationController::saveLocalization(int index) {
    engine::preferences().setInt(LanguageKey, index);
}

} // namespace haulton
