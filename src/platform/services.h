#pragma once

#include "platform/presenter.h"

#include <memory>

namespace platform {

class AdNetwork;
class Analytics;
class Audio;
class Camera;
class Cloud;
class Http;
class LinkOpener;
class Notifications;
class QrDecoder;
class Reachability;
class RemoteConfig;
class Social;
class Store;

enum class OperatingSystem { Desktop, Android, IPhone };

// One of each outside service, for one run of the game. While it exists it is what services()
// returns. Any member may be swapped for a double before the first scene is made.
struct Services {
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    OperatingSystem system = OperatingSystem::Desktop;
    Presenter presenter;

    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<Http> http;
    std::unique_ptr<Cloud> cloud;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<Store> store;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Social> social;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<QrDecoder> qrDecoder;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<LinkOpener> linkOpener;
};

Services& services();

// Opens an http(s) link in the player's browser; anything else is refused.
bool openLink(const std::string& url);

} // namespace platform
