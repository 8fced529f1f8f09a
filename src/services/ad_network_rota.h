#pragma once

#include "services/ad_network_type.h"

#include <vector>

namespace haulton {

struct AdNetworkProfile;

// The networks that are configured for this device, and whose turn it is.
class AdNetworkRota {
public:
    explicit AdNetworkRota(AdnetworkSwitchType how) : switchType(how) {}

    void configure(const std::vector<AdNetworkProfile>& profiles);
    bool isEmpty() const { return _networks.empty(); }
    // There must be one.
    AdNetworkType next();

private:
    AdnetworkSwitchType switchType;
    std::vector<AdNetworkType> _networks;
    std::vector<int> _networkWeights;
    std::size_t _nextNetworkIndex = 0;
};

} // namespace haulton
