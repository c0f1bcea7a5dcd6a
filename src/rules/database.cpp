#include "rules/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <map>

namespace quimbrell {
namespace {

constexpr int kBusyTimeoutMs = 2000;

template <class Work>
auto translatingErrors(Work work) {
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        throw DatabaseError(error.what());
    }
}

void bind(SQLite::Statement& statement, int index, const SqlValue& bound) {
    if (const auto* integer = std::get_if<std::int64_t>(&bound.value))
        statement.bind(index, *integer);
    else if (const auto* real = std::get_if<double>(&bound.value))
        statement.bind(index, *real);
    else if (const auto* text = std::get_if<std::string_view>(&bound.value))
        statement.bind(index, std::string(*text));
    else if (const auto* bytes = std::get_if<SqlBytes>(&bound.value))
        statement.bind(index, bytes->bytes.data(), static_cast<int>(bytes->bytes.size()));
    else
        statement.bind(index);
}

/// For the tests that cut the power: QUIMBRELL_DIE_AFTER_COMMIT=N kills the process right after the Nth
/// change that reached the disk, be it a transaction or a lone statement.
class PowerCut {
public:
    /// `wrote` is true for a statement that may change the file, and for the end of a transaction.
    void afterStatement(sqlite3* handle, bool wrote) {
        if (dieAfter_ > 0 && wrote && sqlite3_get_autocommit(handle) && ++commits_ == dieAfter_)
            std::raise(SIGKILL);
    }

private:
    static long long fromEnvironment() {
        const char* value = std::getenv("QUIMBRELL_DIE_AFTER_COMMIT");
        return value ? std::atoll(value) : 0;
    }

    const long long dieAfter_ = fromEnvironment();
    std::atomic<long long> commits_ = 0;
};

PowerCut powerCut;

/// Leaves a cached statement ready for its next use, however this one ends.
struct Rewind {
    SQLite::Statement& statement;
    ~Rewind() { statement.tryReset(); }
};

} // namespace

int SqlRow::size() const {
    return statement_.getColumnCount();
}

std::string SqlRow::name(int column) const {
    return statement_.getColumnName(column);
}

bool SqlRow::isNull(int column) const {
    return statement_.getColumn(column).isNull();
}

bool SqlRow::isInteger(int column) const {
    return statement_.getColumn(column).isInteger();
}

bool SqlRow::isReal(int column) const {
    return statement_.getColumn(column).isFloat();
}

std::int64_t SqlRow::integer(int column) const {
    return statement_.getColumn(column).getInt64();
}

double SqlRow::real(int column) const {
    return statement_.getColumn(column).getDouble();
}

std::string SqlRow::text(int column) const {
    return statement_.getColumn(column).getString();
}

struct Database::Connection {
    Connection(const std::filesystem::path& file, int flags) : handle(file.string(), flags, kBusyTimeoutMs) {}

    SQLite::Statement& prepared(std::string_view sql) {
        auto found = statements.find(sql);
        if (found == statements.end())
            found = statements.try_emplace(std::string(sql), handle, std::string(sql)).first;
        return found->second;
    }

    SQLite::Database handle;
    std::map<std::string, SQLite::Statement, std::less<>> statements;
};

Database::Database(const std::filesystem::path& file, Access access) {
    const bool writable = access == Access::ReadWrite;
    const int flags = writable ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READONLY;
    connection_ = translatingErrors([&] { return std::make_unique<Connection>(file, flags); });
    // Reading first finds a file that is no database before anything is written to it.
    number("SELECT count(*) FROM sqlite_master");
    if (writable)
        script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

Database::~Database() = default;

void Database::script(const std::string& statements) {
    translatingErrors([&] { return connection_->handle.exec(statements); });
    powerCut.afterStatement(connection_->handle.getHandle(), true);
}

int Database::each(std::string_view sql, std::initializer_list<SqlValue> values,
                   const std::function<void(const SqlRow&)>& visit) {
    return translatingErrors([&] {
        SQLite::Statement& statement = connection_->prepared(sql);
        const Rewind rewind{statement};
        sqlite3* const handle = connection_->handle.getHandle();
        const bool inTransaction = !sqlite3_get_autocommit(handle);
        const sqlite3_int64 changesBefore = sqlite3_total_changes64(handle);
        int index = 0;
        for (const SqlValue& value : values)
            bind(statement, ++index, value);
        while (statement.executeStep())
            if (visit)
                visit(SqlRow(statement));
        powerCut.afterStatement(handle, inTransaction || sqlite3_total_changes64(handle) != changesBefore);
        return connection_->handle.getChanges();
    });
}

void Database::transaction(const std::function<void()>& work) {
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back already, so this one may fail.
        connection_->handle.tryExec("ROLLBACK");
        throw;
    }
}

void Database::checkpointOnlyWhenAsked() {
    script("PRAGMA wal_autocheckpoint = 0");
}

int Database::checkpoint() {
    // Copying pages already committed changes nothing that a power cut could leave half done. When another
    // checkpoint is under way, this one does nothing, and the pages wait for the next.
    int logged = 0;
    sqlite3_wal_checkpoint_v2(connection_->handle.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged,
                              nullptr);
    return std::max(logged, 0);
}

std::int64_t Database::lastRowId() const {
    return connection_->handle.getLastInsertRowid();
}

} // namespace quimbrell
