// The form encoding of request bodies and address queries.
#pragma once

#include "rules/text.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quimbrell {

/// Keeps ASCII letters and digits, turns a space into "+" and a line feed into CR LF, and escapes the rest.
std::string urlencode(std::string_view text);

/// The inverse of urlencode; nothing when an escape is cut off or not hexadecimal.
std::optional<std::string> urldecode(std::string_view text);

/// Named values in a fixed order.
class Form {
public:
    Form() = default;
    /// A form that opens with the field `action`.
    explicit Form(std::string_view action) { add("action", action); }

    static std::optional<Form> parse(std::string_view encoded);

    template <class Value>
    Form& add(std::string_view name, const Value& value) {
        fields_.emplace_back(name, toText(value));
        return *this;
    }

    /// The first field of that name.
    std::optional<std::string> find(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    std::string encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace quimbrell
