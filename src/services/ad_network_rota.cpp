/*
 * Narrows the configured networks to those for this device and picks the next, in turn or by
 * weight. The two lists run in parallel: one index gives a network and its weight.
 */
#include "services/ad_network_rota.h"

#include "core/utils.h"
#include "platform/services.h"
#include "services/app_config.h"

namespace haulton {
namespace {

constexpr int MaxWeight = 999;

bool servesThisDevice(PlatformType type) {
    const platform::OperatingSystem system = platform::services().system;
    return type == PlatformType::Universal ||
           (type == PlatformType::GooglePlay && system == platform::OperatingSystem::Android) ||
           (type == PlatformType::IUniversal && system == platform::OperatingSystem::IPhone);
}

} // namespace

void AdNetworkRota::configure(const std::vector<AdNetworkProfile>& profiles) {
    _networks.clear();
    _networkWeights.clear();
    for (const AdNetworkProfile& profile : profiles) {
        if (!servesThisDevice(profile.platform.member)) continue;
        _networks.push_back(profile.network.member);
        // A weight of -5 becomes 0 and 5000 becomes 999; the network stays in the list either way.
        _networkWeights.push_back(std::clamp(profile.weight, 0, MaxWeight));
    }
}

AdNetworkType AdNetworkRota::next() {
    // Taking turns moves on before reading: three networks come as 1, 2, 0. The remainder also
    // brings an old index back into range after a shorter list is configured, but needs a list
    // that is not empty.
    _nextNetworkIndex = switchType == AdnetworkSwitchType::RoundRobin
                            ? (_nextNetworkIndex + 1) % _networks.size()
                            : Tembro::MathUtils::RandomSelectWithWeight(_networkWeights);
    return _networks[_nextNetworkIndex];
}

} // namespace haulton
