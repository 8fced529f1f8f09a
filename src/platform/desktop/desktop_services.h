#pragma once

#include "platform/services.h"
#include "platform/settings.h"

namespace platform::desktop {

struct ServiceOptions {
    Settings settings;
    // The sandbox store, the event file and the remote values' cache are kept beside the save.
    std::string saveFolder;
    std::string soundsFolder;
    // For the driver and tests: no audio device, no desktop notifications and no browser.
    bool headless = false;
};

// Opens no file, device or library and starts no thread: each service does that on its first use.
std::unique_ptr<Services> makeServices(const ServiceOptions& options);

} // namespace platform::desktop
