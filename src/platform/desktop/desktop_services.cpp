/*
 * Puts together the services of the desktop build. makeServices() chooses an implementation for
 * each: settings supply the addresses and the camera, the save folder is where kept files go, and
 * headless replaces notifications, sound and the browser with classes that do nothing. Some
 * services are tied together: the ads and the store are given the presenter of the same Services
 * object, and analytics and social write to one event file.
 */
#include "platform/desktop/desktop_services.h"

#include "engine/base/log.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/http_cloud.h"
#include "platform/desktop/http_remote_config.h"
#include "platform/desktop/local_analytics.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/picture_camera.h"
#include "platform/desktop/sandbox_store.h"
#include "platform/desktop/video_camera.h"
#include "platform/desktop/zxing_decoder.h"
#include "platform/link_opener.h"
#include "platform/reachability.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace platform::desktop {
namespace {

// A request that fails says the rest.
class AlwaysReachable : public Reachability {
    bool isNetworkReachable() const override { return true; }
};

// The link is handed over as one argument; no shell sees it.
class Browser : public LinkOpener {
    bool openInBrowser(const std::string& url) override {
        // SDL_OpenURL returns 0 on success. That means the request was handed over, not that a
        // page has loaded.
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        engine::log::warning("The link cannot be opened: {0}", SDL_GetError());
        return false;
    }
};

// Reports success, so callers go on as if the link had been opened.
class NoBrowser : public LinkOpener {
    bool openInBrowser(const std::string&) override { return true; }
};

// isSilent() is not overridden and stays false, so callers are not told that nothing will be
// heard.
class NoAudio : public Audio {
    void play(Source, const std::string&, bool) override {}
    void loopAfter(Source, const std::string&, const std::string&) override {}
    void playOneShot(Source, const std::string&) override {}
    void stop(Source) override {}
    void setVolume(Source, float) override {}
};

// Still counts up from 1, so that callers get a different number for each notification, as they do
// from the real one.
class NoNotifications : public Notifications {
    void registerChannel(const NotificationChannel&) override {}
    int send(const Notification&, const std::string&) override { return ++lastNumber; }
    void cancel(int) override {}

    int lastNumber = 0;
};

// The path alone decides: "/dev/video0" gives a VideoCamera, while "code.png" or an empty path
// gives a PictureCamera. The file is not looked at here.
std::unique_ptr<Camera> makeCamera(const std::string& path) {
    const bool isDevice = path.starts_with("/dev/video") || path.starts_with("/dev/v4l/");
    if (isDevice) return std::make_unique<VideoCamera>(path);
    return std::make_unique<PictureCamera>(path);
}

} // namespace

std::unique_ptr<Services> makeServices(const ServiceOptions& options) {
    // Adds the slash itself: "/tmp/save" and "analytics.jsonl" give "/tmp/save/analytics.jsonl".
    const auto besideSave = [&](const char* name) { return options.saveFolder + "/" + name; };
    // One object for both writers, so that they share an open stream and a single count of the
    // file's size.
    const auto events = std::make_shared<EventFile>(besideSave("analytics.jsonl"));

    // Has to exist before the ads, which keep a reference to its presenter. It lives on the heap,
    // so that reference stays good when the pointer is returned. The ads look at the presenter on
    // each call, so its functions can be set later.
    auto made = std::make_unique<Services>();
    made->reachability = std::make_unique<AlwaysReachable>();
    made->http = std::make_unique<CurlHttp>();
    made->cloud = std::make_unique<HttpCloud>(options.settings.get("cloudFunctionsURL"));
    made->remoteConfig =
        std::make_unique<HttpRemoteConfig>(options.settings.get("remoteConfigURL"), besideSave("remote-config.json"));
    made->adNetwork = std::make_unique<HouseAds>(made->presenter);
    made->store = std::make_unique<SandboxStore>(besideSave("sandbox-store.json"), made->presenter);
    made->analytics = std::make_unique<LocalAnalytics>(events);
    made->social = std::make_unique<LocalSocial>(events);
    made->camera = makeCamera(options.settings.get("camera"));
    made->qrDecoder = std::make_unique<ZXingDecoder>();
    // Only these three differ. The network, the camera and the files beside the save are the same
    // with or without a screen.
    if (options.headless) {
        made->notifications = std::make_unique<NoNotifications>();
        made->audio = std::make_unique<NoAudio>();
        made->linkOpener = std::make_unique<NoBrowser>();
    } else {
        made->notifications = std::make_unique<DesktopNotifications>();
        made->audio = std::make_unique<MixerAudio>(options.soundsFolder);
        made->linkOpener = std::make_unique<Browser>();
    }
    return made;
}

} // namespace platform::desktop
