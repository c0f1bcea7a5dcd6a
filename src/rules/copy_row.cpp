/*
 * Converts a collection row between its struct, the JSON of an upload and the text of an insert,
 * and computes the hash that goes with it. Both readers end in copyRowFromJson, so its checks on
 * ranges, identifier and hash hold for either form. InsertReader eats its text from the front, and
 * a part that fails is not put back, so the order of the calls on it is the grammar.
 */
#include "rules/copy_row.h"

#include "rules/text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quimbrell {
namespace {

// Inclusive: a row of exactly this many copies is still accepted.
constexpr std::int64_t kMostCopies = 1'000'000'000;
// An insert may name these in another order, but must name each of them exactly once.
constexpr std::array<std::string_view, 8> kColumns = {
    "id", "stamp", "stamp_unique_id", "series", "placement", "count", "type", "hash"};

/// Walks through the text of an insert, token by token.
class InsertReader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit InsertReader(std::string_view text) : rest_(trimmed(text)) {}

    /// Takes a keyword or a punctuation mark if it comes next.
    bool take(std::string_view token) {
        const auto sameLetter = [](unsigned char a, unsigned char b) {
            return std::tolower(a) == std::tolower(b);
        };
        // substr stops at the end of the text, so a text shorter than the token compares unequal
        // instead of being read past its end.
        if (!std::ranges::equal(rest_.substr(0, token.size()), token, sameLetter))
            return false;
        skip(token.size());
        return true;
    }

    /// A bracketed list of words, numbers or quoted texts.
    std::optional<std::vector<std::string>> list() {
        if (!take("("))
            return std::nullopt;
        std::vector<std::string> items;
        // At least one item is needed: in "()" and after the comma of "(1,)" literal() meets the
        // bracket at once and gives nothing, which fails the whole list.
        do {
            auto item = literal();
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
        } while (take(","));
        return take(")") ? std::optional(items) : std::nullopt;
    }

    std::optional<std::string> literal() {
        const bool quoted = !rest_.empty() && std::string_view("'\"`").find(rest_.front()) != rest_.npos;
        // A quoted text ends at the next mark of the same kind, a bare word before a blank, comma
        // or bracket. For 'ab', 3 the end is 3, the item is the two characters from 1, and the
        // skip of 4 leaves the comma in front. An empty quoted text is a valid item, but a bare
        // word that runs to the end of the text is not.
        const std::size_t end = quoted ? rest_.find(rest_.front(), 1) : rest_.find_first_of(" ,()");
        if (end == 0 || end == rest_.npos)
            return std::nullopt;
        std::string item(quoted ? rest_.substr(1, end - 1) : rest_.substr(0, end));
        skip(quoted ? end + 1 : end);
        return item;
    }

    bool atEnd() const { return rest_.empty(); }

private:
    void skip(std::size_t length) { rest_ = trimmed(rest_.substr(length)); }

    std::string_view rest_;
};

bool isHex(std::string_view text) {
    // Capital digits fail; an empty text passes.
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

StampUid CopyRow::variant() const {
    // Rows from copyRowFromJson have an identifier that parses, so the fallback serves rows filled
    // in some other way.
    return StampUid::parse(stamp_unique_id).value_or(StampUid{.stamp = stamp});
}

std::string rowHash(const CopyRow& row, const Signer& signer, AccountId account) {
    const Config& config = signer.config();
    // The parts are joined in this fixed order, with the placement as its number. Another order
    // would sign another text, and hashes already stored would no longer match.
    return signer.sign(concat(row.stamp_unique_id, config.text("stored.rowA"), row.id, row.type,
                              static_cast<int>(row.placement), config.text("stored.rowB"), row.count),
                       account);
}

Json toJson(const CopyRow& row) {
    return Json::object({{"id", row.id},
                         {"stamp", row.stamp},
                         {"stamp_unique_id", row.stamp_unique_id},
                         {"series", row.series},
                         {"placement", static_cast<int>(row.placement)},
                         {"count", row.count},
                         {"type", row.type},
                         {"hash", row.hash}});
}

// Numbers may arrive as JSON numbers or as texts of digits, because Json reads both. A missing
// member reads as null and so rejects the row.
std::optional<CopyRow> copyRowFromJson(const Json& json) {
    const auto id = json["id"].integer();
    const auto stamp = json["stamp"].smallInteger();
    const auto uid = json["stamp_unique_id"].text();
    const auto series = json["series"].smallInteger();
    const auto placement = json["placement"].smallInteger();
    const auto count = json["count"].integer();
    const auto type = json["type"].smallInteger();
    const auto hash = json["hash"].text();
    if (!id || !stamp || !uid || !series || !placement || !count || !type || !hash)
        return std::nullopt;
    if (*count < 1 || *count > kMostCopies || !StampUid::parse(*uid) || !isHex(*hash))
        return std::nullopt;
    return CopyRow{*id, *stamp, *uid, *series, static_cast<Placement>(*placement), *count, *type, *hash};
}

// Writes numbers bare and the two texts in single quotes, a shape that InsertReader takes apart
// again.
std::string toInsertText(const CopyRow& row) {
    return concat(
        "INSERT INTO stamps_collection (id, stamp, stamp_unique_id, series, placement, count, type, "
        "hash) VALUES (",
        row.id, ", ", row.stamp, ", '", row.stamp_unique_id, "', ", row.series, ", ",
        static_cast<int>(row.placement), ", ", row.count, ", ", row.type, ", '", row.hash, "')");
}

std::optional<CopyRow> copyRowFromInsertText(std::string_view text) {
    InsertReader reader(text);
    // Keywords match in either case, but the table name must match exactly, with or without
    // quotes. A literal that cannot be read compares unequal, so it fails here too.
    if (!reader.take("INSERT") || !reader.take("INTO") || reader.literal() != "stamps_collection")
        return std::nullopt;
    const auto names = reader.list();
    const auto values = reader.take("VALUES") ? reader.list() : std::nullopt;
    // The closing semicolon is optional, so the result is ignored; anything after it fails the
    // atEnd() test.
    reader.take(";");
    if (!names || !values || !reader.atEnd() || names->size() != values->size() ||
        !std::ranges::is_permutation(*names, kColumns))
        return std::nullopt;
    Json::Members members;
    // Each value goes in as a JSON text, even a number: "5" becomes 5 only when copyRowFromJson
    // reads it.
    for (std::size_t i = 0; i < names->size(); ++i)
        members.emplace_back((*names)[i], (*values)[i]);
    return copyRowFromJson(Json::object(members));
}

} // namespace quimbrell
