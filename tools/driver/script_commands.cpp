/*
 * Defines what the script's commands do, as lambdas that the add methods store in the commands
 * table by name. A handler takes its arguments from the Words in the order they stand on the line,
 * acts through the rig or the hand, and throws Failure when an argument or an expectation does not
 * hold. The save commands work on stored entries as JSON, while the expect commands for the screen
 * take a new Sight each time, so they judge the moment at which their line runs.
 */
#include "driver/script.h"

#include "core/xml_serializer.h"
#include "driver/audit.h"
#include "driver/bot/bot.h"
#include "driver/monkey.h"
#include "driver/pupil.h"
#include "driver/sight.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "platform/cloud.h"
#include "world/traffic/traffic_profile.h"

#include <nlohmann/json.hpp>

namespace driver {
namespace {

using engine::Json;
using haulton::XMLSerializer;

constexpr double LongestWait = 86400;
constexpr double Patience = 600;
// Longer than anything takes to slide or pop in.
constexpr double SettlingSeconds = 0.4;

// An entry that does not exist becomes a null value, which patch can build on and expect refuses.
Json record(const std::string& entry) {
    const auto text = XMLSerializer::Load(entry);
    return text ? Json::parse(*text) : Json();
}

// One step into a record: a field's name, a place in a list, or the ID of a store's record.
Json member(const Json& value, std::string_view step) {
    // In an object a step is a field's name even when it consists of digits.
    if (value.is_object() && value.contains(step)) return value.at(step);
    if (value.is_array()) {
        // A place in the list goes before an ID. In a list of three, "1" is the second element,
        // whatever its ID, while "7" is past the end and goes on to the search for a record whose
        // ID is the string "7".
        if (const auto index = engine::parseNumber<std::size_t>(step); index && *index < value.size())
            return value[*index];
        for (const Json& element : value)
            if (element.contains("ID") && element["ID"] == step) return element;
    }
    throw Failure("there is no field {0}", step);
}

} // namespace

void Script::addTimeCommands() {
    commands["wait"] = [this](Words& words) {
        const double seconds = words.number();
        if (seconds < 0 || seconds > LongestWait) throw Failure("a wait takes from 0 to {0} seconds", LongestWait);
        rig.wait(seconds);
    };
    commands["expect-minutes"] = [this](Words& words) {
        // Counted from the start of run, not from the line before.
        const double most = words.number(), passed = (rig.clock.now() - began).totalMinutes();
        if (passed > most) throw Failure("{0:.1f} minutes of the game's time have passed", passed);
    };
    commands["wait-for"] = [this](Words& words) {
        const std::string name = words.word();
        const auto isThere = [&] {
            const Sight sight = Sight::take();
            const Target* target = sight.find(name);
            // A target has to be enabled and at rest, but one that is refusing counts as there. A
            // popup counts as soon as it is listed.
            return (target && target->enabled && !target->settling) || engine::contains(sight.popups, name);
        };
        // Looks before the first wait, so something already there costs no search time. After that
        // it looks every 0.4 seconds of waiting, about 1500 times before the 600 are used up.
        for (double waited = 0; !isThere(); waited += SettlingSeconds) {
            if (waited > Patience) throw Failure("{0} does not come", name);
            rig.wait(SettlingSeconds);
        }
        // A popup is found by name alone and may still be moving, so it gets time to come to rest
        // before the next command.
        rig.wait(SettlingSeconds);
    };
    commands["send-gift"] = [this](Words& words) {
        const std::string kind = words.word();
        if (kind != "free" && kind != "ad") throw Failure("a gift is either free or ad");
        auto& traffic = rig.data.document<haulton::TrafficProfile>();
        // The reference leads into the rig's own document, so these changes are in place before
        // away is called.
        traffic.firstSpecialVehicleDelay = 0;
        for (haulton::MapTraffic& map : traffic.maps) {
            map.startSimulationLv = 1;
            map.pr_adVehicle = kind == "ad" ? 1 : 0;
        }
        rig.away(0);
    };
    commands["settle"] = [this](Words&) { rig.settle(); };
    commands["background"] = [this](Words& words) { rig.background(words.number()); };
    commands["away"] = [this](Words& words) { rig.away(words.number()); };
}

void Script::addInputCommands() {
    commands["tap"] = [this](Words& words) {
        const std::string name = words.word();
        // The number may be left out: "tap btn_buy" passes 0, the first of that name.
        hand.tap(name, words.empty() ? 0 : words.count());
    };
    commands["tap-at"] = [this](Words& words) { hand.tapAt(words.point()); };
    commands["drag"] = [this](Words& words) {
        // Read in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated. "drag 10 20 30 40" has to go from (10, 20) to (30, 40).
        const engine::Vec2 from = words.point();
        hand.drag(from, words.point());
    };
    commands["pinch"] = [this](Words& words) {
        const double factor = words.number();
        // number lets zero and negative values through, so they are stopped here.
        if (factor <= 0) throw Failure("the factor must be above 0");
        hand.pinch(static_cast<float>(factor));
    };
    commands["back"] = [this](Words&) { hand.back(); };
    commands["link"] = [this](Words& words) {
        rig.application().receiveLink(words.rest());
        rig.frames(2);
    };
    commands["start-by-link"] = [this](Words& words) {
        const auto prepared = rig.options.prepare;
        // Wraps the preparation already set instead of replacing it, so its work is still done
        // before the link arrives. The link is taken from the words here, when the lambda is made,
        // not when it runs.
        rig.options.prepare = [prepared, link = words.rest()](platform::Services& services) {
            // There may be no earlier preparation, and an empty function must not be called.
            if (prepared) prepared(services);
            services.cloud->receiveLink(link);
        };
        rig.away(0);
        // Puts the earlier preparation back, so that a later away does not deliver the link again.
        rig.options.prepare = prepared;
        rig.frames(2);
    };
}

void Script::addSaveCommands() {
    // Prints null for an absent entry, so the output is JSON in that case too.
    commands["record"] = [this](Words& words) { print(XMLSerializer::Load(words.word()).value_or("null")); };
    commands["entries"] = [this](Words&) { print(engine::toJson(engine::save().names())); };
    commands["patch"] = [this](Words& words) {
        const std::string entry = words.word();
        // Parsed before the save is opened for editing, so a malformed change fails without
        // touching it.
        const Json change = words.json();
        rig.editSave([&] {
            Json merged = record(entry);
            // A merge patch: a null removes a field, and a list is replaced as a whole.
            // {"a":1,"b":2} with the change {"b":null} becomes {"a":1}.
            merged.merge_patch(change);
            XMLSerializer::Store(entry, merged.dump());
        });
    };
    commands["expect"] = [](Words& words) {
        Json value = record(words.word());
        if (value.is_null()) throw Failure("there is no such entry");
        const std::string field = words.word();
        // Follows a path such as "maps.0.level" one step at a time. member returns a copy, as a
        // reference into value would not survive the assignment to it.
        for (std::string_view step : engine::split(field, '.')) value = member(value, step);
        // Without regard to the order of an object's fields.
        if (nlohmann::json(value) != nlohmann::json(words.json())) throw Failure("it is {0}", value.dump());
    };
}

void Script::addSightCommands() {
    commands["screen"] = [this](Words&) { print(Sight::take().toJson()); };
    commands["shot"] = [this](Words& words) { rig.shot(words.rest()); };
    commands["expect-text"] = [this](Words& words) {
        // Taken even when texts are not compared; otherwise execute would complain that the line
        // has too many words.
        const std::string text = words.rest();
        if (options.compareTexts && !Sight::take().showsText(text)) throw Failure("no text on the screen says so");
    };
    commands["expect-state"] = [](Words& words) {
        if (const Sight sight = Sight::take(); sight.state != words.word()) throw Failure("it is {0}", sight.state);
    };
    commands["expect-popup"] = [](Words& words) {
        const Sight sight = Sight::take();
        // The last popup in the list is taken as the topmost, and "expect-popup none" holds when
        // there is none.
        const std::string topmost = sight.popups.empty() ? "none" : sight.popups.back();
        if (topmost != words.word()) throw Failure("it is {0}", topmost);
    };
    commands["expect-button"] = [](Words& words) {
        const Sight sight = Sight::take();
        const Target* target = sight.find(words.word());
        // The first condition that fits decides, so a button both disabled and refusing is
        // "disabled", and "enabled" means that it is neither.
        const std::string found = !target            ? "absent"
                                  : !target->enabled ? "disabled"
                                  : target->refusing ? "refusing"
                                                     : "enabled";
        if (found != words.word()) throw Failure("it is {0}", found);
    };
}

void Script::addPlayerCommands() {
    commands["play"] = [this](Words& words) {
        const Bot::Pace pace = Bot(rig).playTo(words.count());
        // Doubled braces print as single ones, which makes the line one JSON object.
        print(fmt::format(R"({{"level":{0},"days":{1:.2f},"minutesPlayed":{2:.1f},"clock":"{3}"}})", pace.level,
                          pace.days, pace.minutesPlayed, rig.clock.now()));
    };
    commands["learn"] = [this](Words& words) { Pupil(rig).learnUntil(words.count()); };
    commands["monkey"] = [this](Words& words) { Monkey(rig).run(words.count()); };
    commands["audit"] = [this](Words&) {
        rig.application();
        audit();
    };
}

} // namespace driver
