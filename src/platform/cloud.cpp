/*
 * Passes a link straight to the listener, or keeps the newest until there is one.
 */
#include "platform/cloud.h"

#include <utility>

namespace platform {

void Cloud::receiveLink(const std::string& link) {
    if (linkListener)
        linkListener(link);
    else
        waitingLink = link;
}

void Cloud::listenForLinks(LinkListener listener) {
    linkListener = std::move(listener);
    // Emptied before the listener runs, so the link is not delivered twice. An empty listener puts
    // it back to wait.
    if (const auto link = std::exchange(waitingLink, std::nullopt)) receiveLink(*link);
}

} // namespace platform
