#pragma once

#include "engine/base/run_local.h"
#include "platform/cloud.h"

namespace haulton {

// Calls the back-end's functions. One of the two actions runs, on the main thread; both may be empty.
class CloudFunctionsController {
public:
    using SuccessAction = std::function<void(const platform::PlainMap& reply)>;
    using FailedAction = std::function<void(const std::vector<platform::CloudError>&)>;

    static inline engine::RunLocal<CloudFunctionsController> Instance;

    // The key "push" is reserved: a call that uses it is refused, and neither action runs.
    void call(const std::string& methodName, platform::PlainMap values, SuccessAction successAction = {},
              FailedAction failedAction = {});
};

} // namespace haulton
