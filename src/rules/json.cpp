/*
 * Wraps Qt's JSON values so that reading needs no checks along the way. A missing member, a wrong
 * type or a text that does not parse gives a null Json or an empty list, and looking further into
 * that gives null again. A caller can therefore chain lookups and test only the optional that
 * integer(), smallInteger() or text() returns at the end.
 */
#include "rules/json.h"

#include "rules/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace quimbrell {
namespace {

// 2^53: up to this size a double holds every whole number exactly, beyond it neighbours start to
// merge.
constexpr std::int64_t kLargestExact = std::int64_t{1} << 53;

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

} // namespace

Json::Json(const QJsonValue& value) : value_(std::make_shared<QJsonValue>(value)) {}
Json::Json(std::string_view text) : Json(QJsonValue(toQt(text))) {}
Json::Json(std::int64_t number) : Json(QJsonValue(static_cast<qint64>(number))) {}
Json::Json(double number) : Json(QJsonValue(number)) {}

QJsonValue Json::value() const {
    return value_ ? *value_ : QJsonValue();
}

Json Json::parse(std::string_view text) {
    const auto document = QJsonDocument::fromJson(QByteArray(text.data(), std::ssize(text)));
    if (document.isNull())
        return {};
    return Json(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
}

Json Json::object(const Members& members) {
    QJsonObject object;
    // When a key occurs twice, the later member replaces the earlier one.
    for (const auto& [key, member] : members)
        object.insert(toQt(key), member.value());
    return Json(QJsonValue(object));
}

Json Json::array(const std::vector<Json>& items) {
    QJsonArray array;
    for (const Json& item : items)
        array.append(item.value());
    return Json(QJsonValue(array));
}

Json Json::numberedList(const std::vector<Json>& items) {
    Members members;
    // The size is read before the item is added, so the keys run "1", "2", "3" without a gap, as
    // numbered() expects.
    for (const Json& item : items)
        members.emplace_back(std::to_string(members.size() + 1), item);
    return object(members);
}

std::string Json::dump() const {
    // A document holds an array or an object, so anything else, null included, is written as "{}".
    const auto document = isArray() ? QJsonDocument(value().toArray()) : QJsonDocument(value().toObject());
    return document.toJson(QJsonDocument::Compact).toStdString();
}

bool Json::isNull() const {
    // Looking up an absent key yields Qt's undefined value, which counts as null here.
    return !value_ || value_->isNull() || value_->isUndefined();
}

bool Json::isObject() const {
    return value_ && value_->isObject();
}

bool Json::isArray() const {
    return value_ && value_->isArray();
}

bool Json::isNumber() const {
    return value_ && value_->isDouble();
}

bool Json::isString() const {
    return value_ && value_->isString();
}

Json Json::operator[](std::string_view key) const {
    if (!isObject())
        return {};
    // Keys are nearly always plain ASCII, which Latin-1 spells alike, so most lookups need no conversion.
    if (std::ranges::all_of(key, [](unsigned char c) { return c < 0x80; }))
        return Json((*value_)[QLatin1StringView(key.data(), std::ssize(key))]);
    return Json((*value_)[toQt(key)]);
}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    const QJsonArray array = value().toArray();
    for (const QJsonValue item : array)
        items.push_back(Json(item));
    return items;
}

Json::Members Json::members() const {
    Members members;
    const QJsonObject object = value().toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        members.emplace_back(member.key().toStdString(), Json(QJsonValue(member.value())));
    return members;
}

std::vector<Json> Json::entries() const {
    // Only one of the two parts can contribute, since items() is empty for an object and members()
    // for an array. Members come in the order of their keys as text, so "10" stands before "2";
    // numbered() keeps the order of the numbers.
    std::vector<Json> entries = items();
    for (const auto& member : members())
        entries.push_back(member.second);
    return entries;
}

std::vector<Json> Json::numbered() const {
    std::vector<Json> items;
    // Stops at the first number that is absent or null: keys "1", "2" and "4" give two items. An
    // array gives none, because the lookup works on objects only.
    for (Json item; !(item = (*this)[std::to_string(items.size() + 1)]).isNull();)
        items.push_back(item);
    return items;
}

std::optional<std::int64_t> Json::integer() const {
    std::optional<std::int64_t> number;
    if (isString())
        number = parseInteger(value_->toString().toStdString());
    else if (isNumber())
        number = value_->toInteger(kLargestExact + 1);
    // Applies to texts as well, so a number has the same limits in either spelling.
    if (number && (*number > kLargestExact || *number < -kLargestExact))
        return std::nullopt;
    return number;
}

std::optional<int> Json::smallInteger() const {
    const auto number = integer();
    // A value beyond int is refused rather than cut: 2147483648 gives nothing where int has 32
    // bits.
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> Json::text() const {
    if (isString())
        return value_->toString().toStdString();
    // A whole number becomes its digits, 12 giving "12"; fractions, booleans and null give
    // nothing.
    if (const auto number = integer())
        return std::to_string(*number);
    return std::nullopt;
}

} // namespace quimbrell
