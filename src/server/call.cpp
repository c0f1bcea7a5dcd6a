#include "server/call.h"

namespace quimbrell::server {

Refusal malformed(std::string_view field) {
    return {Status::Malformed, concat("The field \"", field, "\" is missing or malformed.")};
}

void Call::tell(const FieldRead& read) const {
    if (options.onFieldRead)
        options.onFieldRead(read);
}

bool Call::has(std::string_view name) const {
    tell({name, FieldRead::Kind::Presence});
    return fields_.find(name).has_value();
}

std::string Call::field(std::string_view name) const {
    return required(fields_.find(name), name);
}

std::int64_t Call::integer(std::string_view name, std::int64_t lowest, std::int64_t highest) const {
    tell({name, FieldRead::Kind::Integer, lowest, highest});
    const std::int64_t number = required(parseInteger(field(name)), name);
    if (number < lowest || number > highest)
        throw malformed(name);
    return number;
}

int Call::smallInteger(std::string_view name, int lowest, int highest) const {
    return static_cast<int>(integer(name, lowest, highest));
}

std::string Call::text(std::string_view name, std::size_t longest) const {
    tell({.name = name, .kind = FieldRead::Kind::Text, .longest = longest});
    std::string value = field(name);
    if (!isValidUtf8(value) || value.find('\0') != std::string::npos || utf8Length(value) > longest)
        throw malformed(name);
    return value;
}

std::string Call::line(std::string_view name, std::size_t longest) const {
    tell({.name = name, .kind = FieldRead::Kind::Line, .longest = longest});
    std::string value = text(name, longest);
    if (trimmed(value).empty() || hasControlCharacters(value))
        throw malformed(name);
    return value;
}

StampUid Call::uid(std::string_view name) const {
    tell({name, FieldRead::Kind::Uid});
    const std::string value = field(name);
    const StampUid copy = required(StampUid::parse(value), name);
    if (!catalogue.stamp(copy.stamp) || copy.text() != value)
        throw malformed(name);
    return copy;
}

Language Call::language() const {
    constexpr std::size_t kLongestCode = 16;
    return line("lang", kLongestCode) == "ru" ? Language::Russian : Language::English;
}

ParsedFields parseJsonFields(const Form& fields) {
    ParsedFields parsed;
    for (const auto& [name, text] : fields.fields()) {
        const std::string_view start = trimmed(text);
        if (parsed.contains(name) || (!start.starts_with('{') && !start.starts_with('[')))
            continue;
        // A name given twice means its first value, as everywhere.
        if (Json value = Json::parse(*fields.find(name)); !value.isNull())
            parsed.emplace(name, std::move(value));
    }
    return parsed;
}

Json Call::json(std::string_view name) const {
    tell({name, FieldRead::Kind::Json});
    if (parsed_)
        if (const auto found = parsed_->find(name); found != parsed_->end())
            return found->second;
    Json value = Json::parse(field(name));
    if (value.isNull())
        throw malformed(name);
    return value;
}

Account Call::account(std::string_view name) const {
    auto found = accountIfAny(name);
    if (!found)
        throw Refusal(Status::Forbidden, "There is no such account.");
    return std::move(*found);
}

std::optional<Account> Call::accountIfAny(std::string_view name) const {
    tell({name, FieldRead::Kind::Account, 0, kLargestNumber});
    return findAccount(*this, integer(name));
}

void Call::checkHash(std::string_view value, std::string_view holder) const {
    tell({.name = "hash", .kind = FieldRead::Kind::Hash, .signedText = value, .holder = holder});
    if (field("hash") != signer.sign(value, holder))
        throw Refusal(Status::Forbidden, "The hash is wrong.");
}

void Call::checkHash(std::string_view value, AccountId holder) const {
    checkHash(value, toText(holder));
}

Account Call::signedAccount(std::string_view tag, std::string_view name) const {
    Account caller = account(name);
    checkHash(concat(caller.id, config.text(tag)), caller.id);
    return caller;
}

} // namespace quimbrell::server
