// An SQLite file behind statements with bound values, whose rows come back as plain structs.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Statement;
}

namespace quimbrell {

/// Thrown by every failed statement, so that the transaction around it is rolled back.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Bytes that are no text, bound as a blob.
struct SqlBytes {
    std::string_view bytes;
};

/// A value for a "?" of a statement.
struct SqlValue {
    SqlValue(std::nullopt_t) {}
    SqlValue(SqlBytes bytes) : value(bytes) {}
    SqlValue(std::convertible_to<std::string_view> auto const& text) : value(std::string_view(text)) {}
    SqlValue(double number) : value(number) {}
    template <class Number>
    SqlValue(Number number) requires std::integral<Number> || std::is_enum_v<Number>
        : value(static_cast<std::int64_t>(number)) {}

    std::variant<std::monostate, std::int64_t, double, std::string_view, SqlBytes> value;
};

/// The row that a query stands on. NULL reads as 0 or as the empty text.
class SqlRow {
public:
    explicit SqlRow(SQLite::Statement& statement) : statement_(statement) {}

    int size() const;
    std::string name(int column) const;
    bool isNull(int column) const;
    bool isInteger(int column) const;
    bool isReal(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

    /// The first column as a scalar, or the columns in order as the members of a flat struct.
    template <class T>
    T as() const {
        if constexpr (std::is_aggregate_v<T>)
            return fill<T>();
        else
            return Cell{*this, 0};
    }

private:
    struct Cell {
        const SqlRow& row;
        int column;

        operator std::string() const { return row.text(column); }
        template <class Number>
        operator Number() const requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> {
            if constexpr (std::floating_point<Number>)
                return row.real(column);
            else
                return static_cast<Number>(row.integer(column));
        }
    };

    template <class T, class... Cells>
    T fill(Cells... cells) const {
        if constexpr (requires(Cell next) { T{cells..., next}; })
            return fill<T>(cells..., Cell{*this, sizeof...(cells)});
        else
            return T{cells...};
    }

    SQLite::Statement& statement_;
};

class Database {
public:
    enum class Access { ReadOnly, ReadWrite };

    /// A writable file is created when missing, and keeps a write-ahead log that is synced at each commit.
    Database(const std::filesystem::path& file, Access access);
    ~Database();

    /// Runs several statements without values, such as a schema.
    void script(const std::string& statements);

    /// Returns the number of rows changed.
    template <class... Values>
    int run(std::string_view sql, const Values&... values) {
        return each(sql, {SqlValue(values)...}, {});
    }

    /// Returns the id of the new row.
    template <class... Values>
    std::int64_t insert(std::string_view sql, const Values&... values) {
        run(sql, values...);
        return lastRowId();
    }

    template <class T, class... Values>
    std::vector<T> all(std::string_view sql, const Values&... values) {
        std::vector<T> rows;
        each(sql, {SqlValue(values)...}, [&](const SqlRow& row) { rows.push_back(row.as<T>()); });
        return rows;
    }

    /// The first row, if there is one.
    template <class T, class... Values>
    std::optional<T> one(std::string_view sql, const Values&... values) {
        std::optional<T> first;
        each(sql, {SqlValue(values)...}, [&](const SqlRow& row) {
            if (!first)
                first = row.as<T>();
        });
        return first;
    }

    /// A count or a sum; 0 when there is no row.
    template <class... Values>
    std::int64_t number(std::string_view sql, const Values&... values) {
        return one<std::int64_t>(sql, values...).value_or(0);
    }

    /// Visits each row; the visitor must not run this same statement. Returns the number of rows changed.
    int each(std::string_view sql, std::initializer_list<SqlValue> values,
             const std::function<void(const SqlRow&)>& visit);

    /// Commits what `work` changed, or rolls it back and rethrows.
    void transaction(const std::function<void()>& work);

    /// Leaves the copying of the log into the file to checkpoint(), so that no commit waits for it.
    void checkpointOnlyWhenAsked();
    /// Copies into the file what the log holds, as far as it can without waiting for anyone, and returns
    /// the pages that the log held. Another connection to the same file may do it on a thread of its own
    /// while this one commits.
    int checkpoint();

private:
    struct Connection;

    std::int64_t lastRowId() const;

    std::unique_ptr<Connection> connection_;
};

} // namespace quimbrell
