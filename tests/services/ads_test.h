/*
 * Puts scripted platform services behind a game through the rig's prepare callback and keeps
 * pointers to them, so that tests can steer ads, audio and reachability.
 */
#pragma once

#include "support/game_test.h"
#include "support/outbox.h"
#include "support/scripted_services.h"

namespace haulton {

// A running game behind whose real mediation stands a scripted network.
class AdsTest : public GameTest {
protected:
    AdsTest() {
        rig.options.prepare = [this](platform::Services& services) {
            outbox.standInFor(services);
            network = scripted::install<scripted::AdNetwork>(services.adNetwork);
            audio = scripted::install<scripted::Audio>(services.audio);
            reachability = scripted::install<scripted::Reachability>(services.reachability);
            scripted::install<scripted::RemoteConfig>(services.remoteConfig)->remote = remoteValues;
        };
    }
    // Stops the game while the members its services rely on still exist; the base class with the
    // rig is destroyed only after them.
    ~AdsTest() override { rig.kill(); }

    Outbox outbox;
    platform::PlainMap remoteValues; // from the next start on
    scripted::AdNetwork* network = nullptr;
    scripted::Audio* audio = nullptr;
    scripted::Reachability* reachability = nullptr;
};

} // namespace haulton
