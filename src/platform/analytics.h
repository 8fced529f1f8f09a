/*
 * Declares how events and payments are handed over for recording, with the plain data that goes
 * along. A timed event is opened by logEvent and closed by endTimedEvent, and the name is all that
 * ties the two calls together.
 */
#pragma once

#include "engine/base/enum.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using EventParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

ENGINE_ENUM(EventStatus, Recorded, Failed);

struct Payment {
    std::string productName;
    std::string productId;
    int quantity = 1;
    double price = 0;
    std::string currency;
    std::string transactionId;
};

// Takes named events and payments; delivering them is its own business.
class Analytics {
public:
    struct Session {
        std::string apiKey;
        bool crashReporting = false;
        bool verboseLogging = false;
    };

    virtual ~Analytics() = default;

    virtual void start(const Session& session) = 0;
    virtual int agentVersion() const = 0;
    // A parameter without a value is distinct from one whose value is empty. The list keeps its
    // order and does not stop a name from occurring twice.
    virtual EventStatus logEvent(const std::string& name, const EventParameters& parameters, bool timed) = 0;
    virtual void endTimedEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual EventStatus logPayment(const Payment& payment, const EventParameters& parameters) = 0;
};

} // namespace platform
