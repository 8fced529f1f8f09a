/*
 * The record for settings_page.json: a switch for the restore button, off by default, and two page
 * addresses.
 */
#pragma once

#include "engine/base/record.h"

#include <string>

namespace haulton {

struct SettingsPageProfile {
    static constexpr auto File = "settings_page.json";

    bool hasRestoreBtn = false;
    std::string privacyPolicyURL, termsOfServiceURL;
    ENGINE_FIELDS(hasRestoreBtn, privacyPolicyURL, termsOfServiceURL)
};

} // namespace haulton
