/*
 * Tracks the current Services object through a plain pointer that its constructor sets and its
 * destructor clears. The headers are needed here because destroying the unique_ptr members
 * requires their complete types.
 */
#include "platform/services.h"

#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/cloud.h"
#include "platform/http.h"
#include "platform/link_opener.h"
#include "platform/notifications.h"
#include "platform/qr_decoder.h"
#include "platform/reachability.h"
#include "platform/remote_config.h"
#include "platform/social.h"
#include "platform/store.h"

namespace platform {
namespace {

Services* current = nullptr;

} // namespace

Services::Services() {
    current = this;
}

Services::~Services() {
    // If a newer object has taken over, the older one's end leaves it current.
    if (current == this) current = nullptr;
}

Services& services() {
    if (!current) throw std::logic_error("there are no outside services outside a run");
    return *current;
}

bool openLink(const std::string& url) {
    return services().linkOpener->open(url);
}

} // namespace platform
