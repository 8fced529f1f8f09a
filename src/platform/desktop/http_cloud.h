#pragma once

#include "platform/cloud.h"

namespace platform::desktop {

// A function is a POST of its parameters, as a JSON object, to the base address and its name.
// It is always ready, so that links arrive; without an address every call fails.
class HttpCloud : public Cloud {
public:
    explicit HttpCloud(std::string baseURL) : base(std::move(baseURL)) {}

    void checkDependencies(std::function<void(CloudStatus)> done) override { done(CloudStatus::Available); }
    void call(const std::string& function, const PlainMap& parameters,
              std::function<void(const CloudReply&)> done) override;

private:
    std::string base;
};

} // namespace platform::desktop
