/*
 * Builds one table of settings from three layers: the shipped JSON file, the player's file and the
 * --set assignments, in that order. The shipped file fixes which keys exist, and the later layers
 * can only replace their values. A key that no layer knows reads back as an empty string.
 */
#include "platform/settings.h"

#include "engine/base/record.h"
#include "engine/base/text.h"

namespace platform {
namespace {

using Values = engine::OrderedMap<std::string, std::string>;

Values parse(const std::string& file, const std::string& text) {
    try {
        return engine::fromJson<Values>(text);
    } catch (const engine::RecordError& error) {
        // Puts the file's name in front of the parser's message, since two files pass through
        // here.
        throw std::runtime_error(fmt::format("{0}: {1}", file, error.what()));
    }
}

} // namespace

Settings Settings::load(const std::string& shippedFile, const std::string& playerFile,
                        const std::vector<std::string>& overrides) {
    const auto shipped = engine::readFile(shippedFile);
    if (!shipped) throw std::runtime_error(fmt::format("{0}: cannot be read", shippedFile));
    Settings settings;
    settings.values = parse(shippedFile, *shipped);

    const auto change = [&](const std::string& source, const std::string& key, const std::string& value) {
        // A misspelled key stops the load here instead of being silently ignored.
        if (!settings.values.contains(key))
            throw std::runtime_error(fmt::format("{0}: there is no setting \"{1}\"", source, key));
        settings.values.set(key, value);
    };
    // A player file that cannot be read is skipped, but one with broken JSON still throws.
    if (const auto own = engine::readFile(playerFile))
        for (const auto& [key, value] : parse(playerFile, *own)) change(playerFile, key, value);
    for (const std::string& assignment : overrides) {
        const auto equals = assignment.find('=');
        if (equals == std::string::npos) throw std::runtime_error("--set takes KEY=VALUE");
        // Splits at the first '=' only: "url=a=b" sets url to "a=b", and "url=" sets it to an
        // empty string.
        change("--set", assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    return settings;
}

std::string Settings::get(const std::string& key) const {
    const std::string* value = values.find(key);
    return value ? *value : "";
}

} // namespace platform
