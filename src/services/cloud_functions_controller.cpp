/*
 * Sends a named call to the cloud service and turns its reply into one of two callbacks: data
 * means success, no data means failure, with the errors handed on.
 */
#include "services/cloud_functions_controller.h"

#include "engine/base/log.h"
#include "platform/services.h"

namespace haulton {

void CloudFunctionsController::call(const std::string& methodName, platform::PlainMap values,
                                    SuccessAction successAction, FailedAction failedAction) {
    engine::log::info("Call cloud function: {0}", methodName);
    // emplace does not overwrite, so it fails exactly when the values already hold "push";
    // otherwise the entry goes into this method's own copy of the map.
    if (!values.emplace("push", true).second)
        return engine::log::error("Cloud function {0} error: Cannot use 'push' as key, which is reserved.", methodName);

    // Captures copies, so the name and the actions still exist if the reply comes after this
    // method has returned.
    platform::services().cloud->call(methodName, values, [=](const platform::CloudReply& reply) {
        if (reply.data) {
            engine::log::info("Cloud function {0} is successfully called.", methodName);
            return engine::run(successAction, *reply.data);
        }
        for (const platform::CloudError error : reply.errors)
            engine::log::warning("Cloud function {0} interanl error: {1}", methodName, error);
        engine::run(failedAction, reply.errors);
    });
}

} // namespace haulton
