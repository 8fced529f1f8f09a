#pragma once

#include <string>

namespace platform {

// Leads the player out of the game.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Anything but an http(s) link is refused, with a log line.
    bool open(const std::string& url);
    // A page of the system itself, where there are such.
    virtual void openSystemPage(const std::string& /*link*/) {}

private:
    virtual bool openInBrowser(const std::string& url) = 0;
};

} // namespace platform
