/*
 * Looks a key up in the string table, giving an empty string for absent ones.
 */
#include "ui/display_naming_ui_controller.h"

#include "engine/assets/localization.h"

namespace haulton {

std::string DisplayNamingUIController::nameOf(const std::string& key) {
    return engine::Localization::has(key) ? engine::Localization::get(key) : std::string();
}

} // namespace haulton
