// The players' accounts, found by id or by name. Other tables join `accounts` on id, login and lang.
#pragma once

#include "server/world.h"

namespace quimbrell::server {

class Router;

/// What the version check holds against a player. The last two are set by hand in the account's row.
enum class Verdict { None = 0, WrongClock = 1, Banned = 2, TaxBanned = 3 };

struct Account {
    AccountId id;
    std::string login;
    std::string lang;     ///< the flag code
    std::int64_t version; ///< of the stored state
    std::int64_t score;   ///< of the stored state
    Verdict verdict;

    /// An account starts at version 1, and every upload is above that.
    bool hasUploaded() const { return version > 1; }
};

/// The name under which the game and the server write letters of their own.
constexpr std::string_view kPostmaster = "Grand Dorvantis";

void addAccounts(Router& router);

std::optional<Account> findAccount(const World& world, AccountId id);

/// Forgives blanks around the name and the case of Latin letters. "Player #12" always finds account 12.
std::optional<Account> findAccountByName(const World& world, std::string_view name);

Account createAccount(World& world);

/// Returns the name that the account got: a name that is taken or reserved gets a suffix.
std::string renameAccount(World& world, AccountId account, std::string_view wanted);

/// The code itself when it can name a flag picture, else `fallback`.
std::string flagCodeOr(const std::optional<std::string>& code, std::string_view fallback);

} // namespace quimbrell::server
