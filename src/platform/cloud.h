#pragma once

#include "engine/base/enum.h"
#include "platform/plain_value.h"

#include <functional>
#include <vector>

namespace platform {

ENGINE_ENUM(CloudStatus, Available, Disabled, UpdateRequired, Unavailable);
ENGINE_ENUM(CloudError, NotConfigured, Unreachable, Refused, BadReply);

struct CloudReply {
    // Absent when the call failed.
    std::optional<PlainMap> data;
    std::vector<CloudError> errors;
};

// The back-end: its callable functions, and the links that reach the game from outside. Call it on
// the main thread; every callback runs there too.
class Cloud {
public:
    using LinkListener = std::function<void(const std::string& link)>;

    virtual ~Cloud() = default;

    virtual void checkDependencies(std::function<void(CloudStatus)> done) = 0;
    virtual void call(const std::string& function, const PlainMap& parameters,
                      std::function<void(const CloudReply&)> done) = 0;

    // The system hands over a link. The latest one waits until somebody listens.
    void receiveLink(const std::string& link);
    void listenForLinks(LinkListener listener);

private:
    LinkListener linkListener;
    std::optional<std::string> waitingLink;
};

} // namespace platform
