#pragma once

#include "engine/base/handle.h"
#include "engine/base/run_local.h"

#include <string>
#include <string_view>

namespace haulton {

// Tuning values from the remote-configuration service. Nothing is copied: every lookup asks it.
class RemoteConfigController : public engine::Object {
public:
    static inline engine::RunLocal<RemoteConfigController> Instance;

    void init(const std::string& userID = "");
    // A fetch has ended, however it went.
    bool isInited() const { return fetched; }

    // For bool, int, std::int64_t, float and std::string. A value that is missing, of another type
    // or out of range gives the default.
    template <class T> T getValue(std::string_view key, T defaultValue = {}) const;

private:
    bool fetched = false;
};

} // namespace haulton
