/*
 * Appends analytics and social events to a local file, one JSON object to a line. The public calls
 * reduce to a kind, a name and parameters, and pass them to EventFile::append(), which opens the
 * file when needed, writes the line and starts a new file when the old one is full.
 */
#include "platform/desktop/local_analytics.h"

#include "engine/base/record.h"
#include "engine/scene/engine.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace platform::desktop {
namespace {

constexpr std::size_t MaxFileBytes = 512 * 1024;

std::string lineFor(std::string_view kind, const std::string& name, const EventParameters& parameters) {
    using engine::Json;
    Json line{{"time", engine::now().toString()}, {"kind", kind}, {"event", name}, {"parameters", Json::object()}};
    // A parameter without a value becomes null, not an empty string. If a key occurs twice, the
    // later value wins.
    for (const auto& [key, value] : parameters) line["parameters"][key] = value ? Json(*value) : Json();
    // Invalid UTF-8 is replaced instead of throwing. Line breaks inside strings are escaped, so a
    // record stays on one line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

EventStatus EventFile::append(std::string_view kind, const std::string& name, const EventParameters& parameters) {
    // Tested before writing, so the last line may pass the limit: at 524287 bytes a line of 200 is
    // still added, and the next call moves the file of 524487 to ".1", replacing an earlier one.
    // The stream is closed first so that the block below opens a fresh file.
    if (size >= MaxFileBytes) {
        stream.close();
        std::rename(path.c_str(), (path + ".1").c_str());
    }
    if (!stream.is_open()) {
        // Opened at the end, so that tellp gives the length left by earlier runs and the limit
        // holds across them.
        stream.open(path, std::ios::app | std::ios::ate);
        size = stream ? static_cast<std::size_t>(stream.tellp()) : 0;
    }
    const std::string line = lineFor(kind, name, parameters);
    // Flushed line by line, so a failure shows up in this call. Closing then makes the next call
    // try to open the file again.
    if (!(stream << line << std::flush)) {
        stream.close();
        return EventStatus::Failed;
    }
    size += line.size();
    return EventStatus::Recorded;
}

EventStatus LocalAnalytics::logEvent(const std::string& name, const EventParameters& parameters, bool timed) {
    // No duration is measured. The start and the end are separate lines with their own times, to
    // be paired by name.
    return file->append(timed ? "timedEvent" : "event", name, parameters);
}

void LocalAnalytics::endTimedEvent(const std::string& name, const EventParameters& parameters) {
    file->append("timedEventEnd", name, parameters);
}

EventStatus LocalAnalytics::logPayment(const Payment& payment, const EventParameters& parameters) {
    EventParameters all{{"productId", payment.productId},
                        {"quantity", fmt::to_string(payment.quantity)},
                        {"price", fmt::to_string(payment.price)},
                        {"currency", payment.currency},
                        {"transactionId", payment.transactionId}};
    // Added last, so a caller's "price" would replace the payment's own in the line written.
    all.insert(all.end(), parameters.begin(), parameters.end());
    return file->append("payment", payment.productName, all);
}

void LocalSocial::init(engine::Action done) {
    // Set before done runs, which happens before init() returns.
    initialized = true;
    done();
}

void LocalSocial::logAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const EventParameters& parameters) {
    EventParameters all = parameters;
    if (valueToSum) all.emplace_back("value", fmt::to_string(*valueToSum));
    file->append("social", name, all);
}

void LocalSocial::logPurchase(double price, const EventParameters& parameters) {
    // The price is written under "value", narrowed to a float, which holds about seven digits.
    logAppEvent("purchase", static_cast<float>(price), parameters);
}

} // namespace platform::desktop
