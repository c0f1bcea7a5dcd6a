#include "server/shared/accounts.h"

#include "server/router.h"

namespace quimbrell::server {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        login TEXT NOT NULL UNIQUE COLLATE NOCASE,
        lang TEXT NOT NULL DEFAULT 'ru',
        version INTEGER NOT NULL DEFAULT 1,
        score INTEGER NOT NULL DEFAULT 0,
        verdict INTEGER NOT NULL DEFAULT 0);
)";

/// Several screens send 2 for "no account", so the ids up to it belong to nobody.
constexpr AccountId kLastUnusedId = 2;

constexpr std::string_view kDefaultName = "Player #";

/// Default names, also those of accounts to come, what the game shows for them, and the postmaster's.
bool isReserved(const World& world, std::string_view name) {
    return world.db.number("SELECT ?1 COLLATE NOCASE IN ('Player', ?2) "
                           "OR rtrim(?1, '0123456789') COLLATE NOCASE = ?3",
                           name, kPostmaster, kDefaultName) != 0;
}

} // namespace

void addAccounts(Router& router) {
    router.tables(kTables);
}

std::optional<Account> findAccount(const World& world, AccountId id) {
    return world.db.one<Account>("SELECT id, login, lang, version, score, verdict FROM accounts WHERE id = ?",
                                 id);
}

std::optional<Account> findAccountByName(const World& world, std::string_view name) {
    name = trimmed(name);
    auto id = world.db.one<AccountId>("SELECT id FROM accounts WHERE login = ?", name);
    if (!id && name.starts_with(kDefaultName))
        id = parseInteger(name.substr(kDefaultName.size()));
    return id ? findAccount(world, *id) : std::nullopt;
}

Account createAccount(World& world) {
    const AccountId id = std::max(world.db.number("SELECT max(id) FROM accounts"), kLastUnusedId) + 1;
    world.db.run("INSERT INTO accounts (id, login) VALUES (?, ?)", id, concat(kDefaultName, id));
    return findAccount(world, id).value();
}

std::string renameAccount(World& world, AccountId account, std::string_view wanted) {
    const auto isFree = [&](std::string_view name) {
        const auto holder = findAccountByName(world, name);
        return holder ? holder->id == account : !isReserved(world, name);
    };
    // The game asks again at every start, and a suffix made of the id gives the same answer each time.
    std::string name(trimmed(wanted));
    while (!isFree(name))
        name += concat(" #", account);
    world.db.run("UPDATE accounts SET login = ? WHERE id = ?", name, account);
    return name;
}

std::string flagCodeOr(const std::optional<std::string>& code, std::string_view fallback) {
    constexpr std::size_t kLongest = 16;
    return code && code->size() <= kLongest && isPlainFileName(*code) ? *code : std::string(fallback);
}

} // namespace quimbrell::server
