/*
 * Lets the game ask whether the network can be reached.
 */
#pragma once

namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool isNetworkReachable() const = 0;
};

} // namespace platform
