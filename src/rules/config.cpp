/*
 * Reads settings from text files, checks each against the schema and serves them by name. load
 * reads the shipped file first and the overrides after it, and read passes every "name = value"
 * line to set, where a later value replaces an earlier one. Because set refuses unknown names and
 * unsuitable values, the getters can rely on what is stored.
 */
#include "rules/config.h"

#include "rules/config_schema.h"
#include "rules/files.h"
#include "rules/startup_error.h"
#include "rules/text.h"

#include <algorithm>
#include <sstream>

namespace quimbrell {
namespace {

// The bars make only whole words match: for "keyed|digest" the value "key" is sought as "|key|"
// and not found. A value with a bar of its own is refused first, or "keyed|digest" itself would
// pass.
bool isOneOf(std::string_view value, std::string_view choices) {
    return value.find('|') == std::string_view::npos &&
           concat("|", choices, "|").find(concat("|", value, "|")) != std::string::npos;
}

/// What the value should have been; empty when it is fine.
std::string complaint(const ConfigEntry& entry, std::string_view value) {
    using enum ConfigEntry::Kind;
    switch (entry.kind) {
    case Key:
        return value.size() == entry.width ? "" : concat("exactly ", entry.width, " characters long");
    case Number:
        // Text that is not a number is treated as -1 and so gets the same complaint as a negative
        // number.
        return parseInteger(value).value_or(-1) >= 0 ? "" : "a whole number, 0 or more";
    case Address:
        return value.empty() || isWebAddress(value) ? "" : "an http or https address";
    case BaseAddress:
        return value.empty() || (isWebAddress(value) && value.ends_with('/'))
                   ? ""
                   : "an http or https address that ends with \"/\"";
    case Choice:
        return isOneOf(value, entry.choices) ? "" : concat("one of ", entry.choices);
    case Text:
    case Family:
        break;
    }
    return {};
}

} // namespace

Config Config::load(const std::filesystem::path& overrides) {
    Config config;
    config.read(resourceFolder() / "quimbrell.conf");
    if (!overrides.empty())
        config.read(overrides);
    // The check waits until both files are read, so the overrides may supply an entry that the
    // shipped file lacks. A family is exempt because its name is only a prefix.
    for (const ConfigEntry& entry : configSchema())
        if (entry.kind != ConfigEntry::Kind::Family && !config.entries_.contains(entry.name))
            throw StartupError(concat("The setting \"", entry.name, "\" is missing."));
    return config;
}

void Config::read(const std::filesystem::path& file) {
    const auto contents = readFile(file);
    if (!contents)
        throw StartupError(concat("The settings file ", file.string(), " cannot be read."));
    std::istringstream lines(*contents);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Only the first equals sign divides the line, so "a = b=c" gives the name "a" the value
        // "b=c".
        const std::size_t equals = line.find('=');
        // The message quotes the line only up to its first space, which keeps a value written
        // after the name out of it.
        if (equals == std::string_view::npos)
            throw StartupError(concat(file.string(), ", line ", number, ": \"",
                                      line.substr(0, line.find(' ')),
                                      "\" is not written as \"name = value\"."));
        set(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
}

void Config::set(std::string_view name, std::string_view value) {
    const auto schema = configSchema();
    // A family matches by prefix: "googlePlay.achievement.first" is accepted through
    // "googlePlay.achievement.". The first matching row decides the kind.
    const auto entry = std::ranges::find_if(schema, [&](const ConfigEntry& known) {
        return known.kind == ConfigEntry::Kind::Family ? name.starts_with(known.name) : name == known.name;
    });
    if (entry == schema.end())
        throw StartupError(concat("There is no setting \"", name, "\"."));
    if (const std::string expected = complaint(*entry, value); !expected.empty())
        throw StartupError(concat("The setting \"", name, "\" must be ", expected, "."));
    entries_.insert_or_assign(std::string(name), value);
}

const std::string& Config::text(std::string_view name) const {
    const auto found = entries_.find(name);
    // After load every plain setting is present, so a miss is an error in the calling code.
    // Members of a family may be unset and belong with textOr.
    if (found == entries_.end())
        throw std::logic_error(concat("the setting \"", name, "\" is not in the schema"));
    return found->second;
}

std::int64_t Config::number(std::string_view name) const {
    // Ask only for entries of the kind Number, which set has already parsed; value() throws on
    // text that is not a number.
    return parseInteger(text(name)).value();
}

std::string Config::textOr(std::string_view name, std::string_view fallback) const {
    const auto found = entries_.find(name);
    // An entry that is present but empty also gives the fallback.
    return found == entries_.end() || found->second.empty() ? std::string(fallback) : found->second;
}

} // namespace quimbrell
