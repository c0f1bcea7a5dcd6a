/*
 * Stores parameters by name and converts them when they are read. Integers go through text and
 * then parsed, so a missing name or a list arrives there as an empty string and ends in the
 * fallback.
 */
#include "engine/display/params.h"

#include <charconv>

namespace quimbrell {
namespace {

// The whole text must be a number that fits the type: "12" is read, "12px" and "" are not.
// 3000000000 works for bigInteger but gives the fallback for a 32-bit integer.
template <class Integer>
Integer parsed(const std::string& text, Integer fallback) {
    Integer number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? number : fallback;
}

} // namespace

std::vector<std::string> Params::names() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : values_)
        names.push_back(name);
    return names;
}

Params& Params::set(const std::string& name, Value value) {
    values_.insert_or_assign(name, std::move(value));
    return *this;
}

int Params::integer(const std::string& name, int fallback) const {
    return parsed(text(name), fallback);
}

std::int64_t Params::bigInteger(const std::string& name, std::int64_t fallback) const {
    return parsed(text(name), fallback);
}

std::string Params::text(const std::string& name, const std::string& fallback) const {
    // has comes first because at throws for an unknown name.
    const auto* text = has(name) ? std::get_if<std::string>(&values_.at(name).held) : nullptr;
    return text ? *text : fallback;
}

Params::List Params::list(const std::string& name) const {
    const auto* list = has(name) ? std::get_if<List>(&values_.at(name).held) : nullptr;
    return list ? *list : List();
}

} // namespace quimbrell
