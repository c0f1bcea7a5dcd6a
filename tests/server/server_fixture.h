// A real server on a temporary folder and a virtual clock, and the requests that most tests need.
#pragma once

#include "rules/files.h"
#include "rules/temporary_folder.h"
#include "server/router.h"
#include "server/shared/player_state.h"

#include <gmock/gmock.h>

namespace quimbrell::server {

class ServerFixture : public testing::Test {
protected:
    /// Monday, 15 June 2026, 12:00 UTC.
    static constexpr UnixTime kStart = 1'781'524'800;

    ServerFixture() { restart(); }

    /// Starts the server anew on the same folder, with `config` and `paintCard` as they are now.
    void restart(Router router = allRoutes()) {
        server.reset();
        server.emplace(options(), std::move(router));
    }

    Options options() {
        return {folder.path(), config, [this] { return now; }, 1, paintCard, onFieldRead};
    }

    Response get(std::string_view target) { return server->handle({"GET", concat("/", target)}); }

    Response post(const Form& form, std::string_view path = endpoint::kProduct) {
        return server->handle({"POST", concat("/", path), form.encoded()});
    }

    /// The JSON reply to a request that must succeed.
    Json ask(const Form& form, std::string_view path = endpoint::kProduct) {
        const Response response = post(form, path);
        EXPECT_EQ(response.status, 200) << form.find("action").value_or("") << ": " << response.body;
        return Json::parse(response.body);
    }

    static Form formOf(std::string_view action, AccountId account) {
        return Form(action).add("userid", account);
    }

    /// With the usual hash: the account id followed by the setting "tag." and the action's name.
    Form signedForm(std::string_view action, AccountId account) const {
        return formOf(action, account)
            .add("hash", signer.sign(concat(account, config.text(concat("tag.", action))), account));
    }

    Form loginForm(std::string_view device) const {
        return Form("authDeviceID").add("deviceID", device).add("hash", signer.sign(device, device));
    }

    /// A new account, named "Player #" and its id.
    AccountId signUp() { return ask(loginForm(concat("device-", ++devices_)))["usid"].integer().value(); }

    Json checkVersion(AccountId account, Coins tss = 0, int tsd = 0) {
        return ask(formOf("getDataVersion", account).add("localtime", now).add("tss", tss).add("tsd", tsd));
    }

    /// The members of a well-formed upload. Of two members with one name the later counts.
    static Json::Members payload(std::int64_t version, Coins balance, const std::vector<CopyRow>& rows = {}) {
        std::vector<Json> stamps;
        std::ranges::transform(rows, std::back_inserter(stamps), toJson);
        Json::Members members{{"version", version},
                              {"balance", balance},
                              {"lang", "de"},
                              {"stamps", Json::array(stamps)},
                              {"stampcount", rows.size()},
                              {"cc", Json::array()},
                              {"cccount", 0}};
        for (const char* album : {"individual", "alti_album", "postmarks_album"})
            members.emplace_back(album, "");
        for (const char* number : {"last_bonus", "last_redeemed_score", "last_ugadayka", "last_millionaire",
                                   "last_15", "last_safe", "last_fortuna"})
            members.emplace_back(number, 0);
        return members;
    }

    Response upload(AccountId account, const Json::Members& members) {
        return post(signedForm("setAllUserData", account).add("data", Json::object(members).dump()));
    }

    Json download(AccountId account) { return ask(signedForm("getAllUserData", account)); }

    /// A collection row as the owner's game would store it.
    CopyRow rowOf(AccountId owner, std::int64_t id, const StampUid& copy, std::int64_t count = 1) const {
        const Stamp& stamp = *catalogue.stamp(copy.stamp);
        CopyRow row{id, stamp.id, copy.text(), stamp.series, Placement::Collection, count, stamp.type};
        row.hash = rowHash(row, signer, owner);
        return row;
    }

    /// The texts of the events that the account's feed holds, oldest first.
    std::vector<std::string> eventsOf(AccountId account) {
        std::vector<std::string> texts;
        for (const Json& event : ask(formOf("getActualEvents", account)).items())
            texts.push_back(event["text"].text().value());
        return texts;
    }

    /// Sets the stage, or looks behind it, in a transaction on the server's own file.
    void inWorld(const std::function<void(World&)>& work) {
        Database db(folder.path() / "world.db", Database::Access::ReadWrite);
        const Options given = options();
        const Router router = allRoutes();
        Random random(1);
        World world{db, catalogue, config, signer, random, given, router.hooks(), now};
        db.transaction([&] { work(world); });
    }

    /// Every row of every table, to show that a request has changed nothing.
    std::string everythingStored() {
        std::string text;
        inWorld([&](World& world) {
            for (const auto& table :
                 world.db.all<std::string>("SELECT name FROM sqlite_master WHERE type = 'table'"))
                world.db.each(concat("SELECT '", table, "', * FROM ", table), {}, [&](const SqlRow& row) {
                    for (int column = 0; column < row.size(); ++column)
                        text += concat(row.text(column), column + 1 < row.size() ? "|" : "\n");
                });
        });
        return text;
    }

    const TemporaryFolder folder;
    Config config = Config::load();
    const Signer signer{config, HashForm::Keyed};
    const Catalogue catalogue{resourceFolder() / "data.db"};
    UnixTime now = kStart;
    decltype(Options::paintCard) paintCard;
    decltype(Options::onFieldRead) onFieldRead;
    std::optional<Server> server;

private:
    int devices_ = 0;
};

} // namespace quimbrell::server
