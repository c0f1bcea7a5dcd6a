// One request as its handler sees it: the world, and fields that are either valid or refuse the request.
#pragma once

#include "rules/form.h"
#include "rules/stamp_uid.h"
#include "server/reply.h"
#include "server/shared/accounts.h"
#include "server/world.h"

#include <any>
#include <map>

namespace quimbrell::server {

/// The largest number that JSON carries exactly. A thousand of them can be added without overflow.
constexpr std::int64_t kLargestNumber = std::int64_t{1} << 53;

/// The fields that hold an object or an array, read before the request waits for its turn at the world.
using ParsedFields = std::map<std::string, Json, std::less<>>;

/// Parses each field that looks like an object or an array, so that handlers need not do it in their turn.
ParsedFields parseJsonFields(const Form& fields);

class Call : public World {
public:
    /// `fields` are those of the body, then those of the query.
    Call(const World& world, const Form& fields) : World(world), fields_(fields) {}
    /// `prepared` is what the action's reader made of the request before its turn, if it has one.
    Call(const World& world, const Form& fields, const ParsedFields& parsed, std::any& prepared)
        : World(world), fields_(fields), parsed_(&parsed), prepared_(&prepared) {}

    bool has(std::string_view name) const;

    // Each reader refuses a missing or unsuitable field with 400.

    std::int64_t integer(std::string_view name, std::int64_t lowest = 0,
                         std::int64_t highest = kLargestNumber) const;
    /// For catalogue ids, codes and page numbers.
    int smallInteger(std::string_view name, int lowest = 0,
                     int highest = std::numeric_limits<int>::max()) const;
    /// Valid UTF-8 of at most `longest` characters. It may be empty.
    std::string text(std::string_view name, std::size_t longest) const;
    /// A text on one line that is not blank, such as a name or an identifier.
    std::string line(std::string_view name, std::size_t longest) const;
    /// The identifier of a copy of a catalogue stamp.
    StampUid uid(std::string_view name) const;
    /// The field `lang`: Russian for "ru", English for any other code.
    Language language() const;
    /// An object or an array.
    Json json(std::string_view name) const;

    /// What the action's reader made of the request before it waited for its turn.
    template <class Value>
    Value& prepared() const {
        Value* value = prepared_ ? std::any_cast<Value>(prepared_) : nullptr;
        if (!value)
            throw std::logic_error("the action's reader made nothing of this kind");
        return *value;
    }

    /// The account that the field names; 403 when there is none.
    Account account(std::string_view name = "userid") const;
    /// For the screens that also open without an account.
    std::optional<Account> accountIfAny(std::string_view name = "userid") const;

    /// 403 unless the field `hash` is the hash of `value` as made by `holder`, an account or an install id.
    void checkHash(std::string_view value, std::string_view holder) const;
    void checkHash(std::string_view value, AccountId holder) const;
    /// The usual form: the account, with a hash of its id followed by the value of the setting `tag`.
    Account signedAccount(std::string_view tag, std::string_view name = "userid") const;

private:
    std::string field(std::string_view name) const;
    void tell(const FieldRead& read) const;

    const Form& fields_;
    const ParsedFields* parsed_ = nullptr;
    std::any* prepared_ = nullptr;
};

/// The 400 refusal for a field that a handler itself finds unsuitable.
Refusal malformed(std::string_view field);

/// The value, or the refusal of `field` when there is none: `required(json["id"].integer(), "data")`.
template <class Value>
Value required(std::optional<Value> value, std::string_view field) {
    if (!value)
        throw malformed(field);
    return std::move(*value);
}

} // namespace quimbrell::server
