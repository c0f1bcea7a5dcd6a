// A JSON value that can be asked for anything: what is not there reads as null.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QJsonValue;

namespace quimbrell {

class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(std::int64_t number);
    Json(double number);
    /// Any whole number; a bool becomes 0 or 1, as flags are on the wire.
    Json(std::integral auto number) : Json(static_cast<std::int64_t>(number)) {}

    /// Null unless the text is a JSON object or array.
    static Json parse(std::string_view text);
    static Json object(const Members& members = {});
    static Json array(const std::vector<Json>& items = {});
    /// The list shape of many replies: an object keyed "1", "2" and so on.
    static Json numberedList(const std::vector<Json>& items);

    /// The compact text of an object or array.
    std::string dump() const;

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isNumber() const;
    bool isString() const;

    Json operator[](std::string_view key) const;
    std::vector<Json> items() const;
    Members members() const;
    /// The items of an array, or the values of an object.
    std::vector<Json> entries() const;
    /// The entries "1", "2" and so on, up to the first missing key.
    std::vector<Json> numbered() const;

    /// A whole number, also when it is written as text. Never beyond ±2^53, so sums cannot overflow.
    std::optional<std::int64_t> integer() const;
    /// The same for ids and codes, which must fit an int.
    std::optional<int> smallInteger() const;
    /// A text, or the decimal form of a whole number.
    std::optional<std::string> text() const;

private:
    explicit Json(const QJsonValue& value);
    QJsonValue value() const;

    std::shared_ptr<const QJsonValue> value_;
};

} // namespace quimbrell
