#pragma once

#include "engine/base/enum.h"

namespace haulton {

ENGINE_ENUM(AdNetworkType, None, Heyzap, Chartboost, Vungle, Mobfox, Ironsource, Fyber, Inneractive, AppLovin, Default);
ENGINE_ENUM(AdnetworkSwitchType, WeightedRandom, RoundRobin);
// A rewarded ad is called "incentivized" throughout.
ENGINE_ENUM(ADType, Interstitial, Video, IncentivizedAd, Banner, None);

enum class BannerPosition { Top, Bottom };

} // namespace haulton
