/*
 * Passes an address on to the platform's browser only if isWebLink accepts it, and logs it through
 * printable either way.
 */
#include "platform/link_opener.h"

#include "engine/base/log.h"
#include "platform/untrusted_text.h"

namespace platform {

bool LinkOpener::open(const std::string& url) {
    if (!isWebLink(url)) {
        engine::log::warning("Only web links are opened, not {0}", printable(url));
        return false;
    }
    engine::log::info("Open link {0}", printable(url));
    return openInBrowser(url);
}

} // namespace platform
