/*
 * Ties devices and outside identities to accounts. A device logs in to the account its row names,
 * or gets a new account on first contact. A player may then bind a network identity to that
 * account, and from another account the same identity leads back to it by moving the devices over.
 * The handlers share the devices and identities tables, and accountOfDevice gives other code the
 * same answer that a login would use.
 */
#include "server/core/login.h"

#include "server/router.h"
#include "server/shared/ranking.h"

namespace quimbrell::server {
namespace {

// The key on network and id lets an identity lead to one account at most, while an account may
// have several identities and several devices.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, account INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS devices_by_account ON devices (account);
    CREATE TABLE IF NOT EXISTS identities (
        network TEXT NOT NULL,
        id TEXT NOT NULL,
        account INTEGER NOT NULL,
        PRIMARY KEY (network, id)) WITHOUT ROWID;
)";

constexpr std::size_t kLongestId = 200;
constexpr std::size_t kLongestName = 100;

/// Where an identity comes from, and the `isok` that says it leads to another account.
struct Network {
    std::string_view name;
    // Must differ from kBound, which reports success in the same isok field.
    int boundElsewhere;
};

/// The request to switch does not say which of the two game networks it means, so they count as one.
constexpr Network kGameNetwork{"game", 2};
constexpr Network kVk{"vk", 3};
constexpr int kBound = 1;

Json loginReply(const World& world, const Account& account) {
    // An account is new until it has uploaded, so a lost reply costs no starting coins.
    return Json::object({{"usid", account.id},
                         {"uslogin", account.login},
                         {"level", rankOf(world, account)},
                         {"newuser", !account.hasUploaded()}});
}

Reply authDeviceID(Call& call) {
    const std::string device = call.line("deviceID", kLongestId);
    call.checkHash(device, device);
    if (const auto known = accountOfDevice(call, device))
        return loginReply(call, findAccount(call, *known).value());
    // The account comes first because the device row needs its id. Later logins from this device
    // find that row and create nothing.
    const Account account = createAccount(call);
    call.db.run("INSERT INTO devices VALUES (?, ?)", device, account.id);
    return loginReply(call, account);
}

std::optional<AccountId> ownerOf(const World& world, const Network& network, std::string_view identity) {
    return world.db.one<AccountId>("SELECT account FROM identities WHERE network = ? AND id = ?",
                                   network.name, identity);
}

// Types "1" and "2" both give kGameNetwork. Other values are refused first, so what is not "vk" at
// the return can be one of those two alone.
const Network& networkOf(const Call& call) {
    const std::string type = call.line("gctype", kLongestId);
    if (type != "1" && type != "2" && type != "vk")
        throw malformed("gctype");
    return type == "vk" ? kVk : kGameNetwork;
}

Reply updateLogin(Call& call) {
    const Account caller = call.account();
    const std::string login = call.line("login", kLongestName);
    const std::string identity = call.line("gcid", kLongestId);
    const Network& network = networkOf(call);
    call.checkHash(concat(login, caller.id, call.config.text("tag.updateLogin")), caller.id);

    const auto owner = ownerOf(call, network, identity);
    // An identity held by another account stops here, before the rename, so neither the binding
    // nor the name changes. One that the caller already holds skips the insert and goes on to the
    // rename, so a repeated request works.
    if (owner && *owner != caller.id)
        return Json::object({{"isok", network.boundElsewhere}});
    if (!owner)
        call.db.run("INSERT INTO identities VALUES (?, ?, ?)", network.name, identity, caller.id);
    return Json::object({{"isok", kBound}, {"newlogin", renameAccount(call, caller.id, login)}});
}

// Each device of the caller's account moves, not just the one that asked. If account 5 has two
// devices and the identity leads to account 9, both log in to 9 from then on, and the reply
// already describes 9.
Reply switchAccount(Call& call, const Network& network) {
    const Account caller = call.account();
    const std::string identity = call.line("gcid", kLongestId);
    call.checkHash(concat(identity, call.config.text("tag.continueGame")), caller.id);
    const auto owner = ownerOf(call, network, identity);
    if (!owner)
        throw Refusal(Status::Forbidden, "No account is bound to this identity.");
    // The device follows, so that a new install on it finds the account that was played last.
    call.db.run("UPDATE devices SET account = ? WHERE account = ?", *owner, caller.id);
    return loginReply(call, findAccount(call, *owner).value());
}

} // namespace

std::optional<AccountId> accountOfDevice(const World& world, std::string_view device) {
    return world.db.one<AccountId>("SELECT account FROM devices WHERE id = ?", device);
}

void addLoginActions(Router& router) {
    router.tables(kTables);
    router.action(endpoint::kProduct, "authDeviceID", authDeviceID);
    router.action(endpoint::kProduct, "updateLogin", updateLogin);
    router.action(endpoint::kProduct, "continueGame",
                  [](Call& call) { return switchAccount(call, kGameNetwork); });
    router.action(endpoint::kProduct, "continueGameVK", [](Call& call) { return switchAccount(call, kVk); });
}

} // namespace quimbrell::server
