// The table of parameters that a scene is opened with.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quimbrell {

class Params {
public:
    using List = std::vector<std::string>;

    /// A number, a text or a list of texts. Numbers are kept as their decimal text, and either reads as the
    /// other.
    struct Value {
        Value(std::integral auto number) : held(std::to_string(number)) {}
        Value(std::string text) : held(std::move(text)) {}
        Value(const char* text) : held(text) {}
        Value(List list) : held(std::move(list)) {}
        bool operator==(const Value&) const = default;

        std::variant<std::string, List> held;
    };

    Params() = default;
    Params(std::initializer_list<std::pair<const std::string, Value>> values) : values_(values) {}

    Params& set(const std::string& name, Value value);

    bool empty() const { return values_.empty(); }
    bool has(const std::string& name) const { return values_.contains(name); }
    std::vector<std::string> names() const;

    /// Each gives the fallback for a parameter that is missing or of another kind.
    int integer(const std::string& name, int fallback = 0) const;
    std::int64_t bigInteger(const std::string& name, std::int64_t fallback = 0) const;
    std::string text(const std::string& name, const std::string& fallback = {}) const;
    List list(const std::string& name) const;

    bool operator==(const Params&) const = default;

private:
    std::map<std::string, Value> values_;
};

} // namespace quimbrell
