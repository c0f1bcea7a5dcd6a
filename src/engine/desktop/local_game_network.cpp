/*
 * Plays the part of an online game network for one player, whose records are kept in a JSON file.
 * The constructor reads the file, and a change to the name, a score or an achievement writes all
 * of it again. Listeners get their answers through later, while showLeaderboard calls its view
 * directly. initialise and signIn both use askForName when a name is wanted.
 */
#include "engine/desktop/local_game_network.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

namespace quimbrell {

LocalGameNetwork::LocalGameNetwork(Scheduler& scheduler, std::filesystem::path file, std::string alias,
                                   ScoreView view)
    : scheduler_(scheduler), file_(std::move(file)), view_(std::move(view)) {
    read();
    // A given name replaces the saved one and is saved in turn; an empty one leaves the saved name
    // alone.
    if (!alias.empty() && alias != player_.alias) {
        player_.alias = std::move(alias);
        write();
    }
}

void LocalGameNetwork::initialise(Provider provider, std::function<void(bool)> listener) {
    // As Game Center does, a player who is not signed in hears so at once, and again once signed in.
    if (provider == Provider::GameCenter && asksForName()) {
        later([listener] { listener(false); });
        // The listener has already heard false, so a page closed without a name tells it nothing
        // more.
        return askForName([this, listener](bool signedIn) {
            if (signedIn)
                later([listener] { listener(true); });
        });
    }
    later([listener] { listener(true); });
}

void LocalGameNetwork::signIn(std::function<void()> listener) {
    if (!asksForName())
        return later(std::move(listener));
    askForName([this, listener](bool) { later(listener); });
}

void LocalGameNetwork::askForName(std::function<void(bool)> signedIn) {
    signInPage_(
        [this, owner = Owner(lifetime_), signedIn = std::move(signedIn)](std::optional<std::string> alias) {
            // The page may answer after this object is gone, so this check must come before any
            // member is touched. The listener then hears nothing.
            if (!owner.alive())
                return;
            if (alias && !alias->empty()) {
                player_.alias = std::move(*alias);
                write();
            }
            // Reports whether there is a name at all, so closing the page with an earlier name
            // still counts as signed in.
            signedIn(!player_.alias.empty());
        });
}

// The identity is made when first asked for. If it cannot be saved, the listener gets no player,
// and the next call tries again with a new one.
void LocalGameNetwork::loadLocalPlayer(std::function<void(std::optional<NetworkPlayer>)> listener) {
    if (player_.playerID.empty()) {
        player_.playerID = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        // An account must not be bound to an identity that is forgotten by the next launch.
        if (!write())
            player_.playerID.clear();
    }
    later([listener, player = player_] {
        listener(player.playerID.empty() ? std::nullopt : std::optional(player));
    });
}

void LocalGameNetwork::postScore(const std::string& category, std::int64_t score) {
    // A category not seen before starts at 0, so its first score is recorded only if it is above
    // 0. An equal score writes nothing.
    if (score <= highScores_[category])
        return;
    highScores_[category] = score;
    write();
}

// The file knows one player only, so there is no rank to give.
void LocalGameNetwork::loadRank(const std::string&, std::function<void(std::optional<int>)> listener) {
    later([listener] { listener(std::nullopt); });
}

void LocalGameNetwork::showLeaderboard(const std::string& category) {
    view_(highScores_[category]);
}

void LocalGameNetwork::unlockAchievement(const std::string& identifier) {
    // Only a new identifier is written; unlocking it again leaves the file alone.
    if (achievements_.insert(identifier).second)
        write();
}

// Without a file the records stay empty. Content that is not valid JSON reads as an empty object,
// and a missing field as an empty string or list, so neither raises an error.
void LocalGameNetwork::read() {
    QFile input(file_);
    if (!input.open(QIODevice::ReadOnly))
        return;
    const QJsonObject records = QJsonDocument::fromJson(input.readAll()).object();
    player_.playerID = records["playerID"].toString().toStdString();
    player_.alias = records["alias"].toString().toStdString();
    const QJsonObject scores = records["highScores"].toObject();
    for (const QString& category : scores.keys())
        highScores_[category.toStdString()] = scores[category].toInteger();
    for (const QJsonValue identifier : records["achievements"].toArray())
        achievements_.insert(identifier.toString().toStdString());
}

bool LocalGameNetwork::write() const {
    QJsonObject scores;
    for (const auto& [category, score] : highScores_)
        scores[QString::fromStdString(category)] = qint64{score};
    QJsonArray achievements;
    for (const std::string& identifier : achievements_)
        achievements.append(QString::fromStdString(identifier));
    const QJsonObject records{{"playerID", QString::fromStdString(player_.playerID)},
                              {"alias", QString::fromStdString(player_.alias)},
                              {"highScores", scores},
                              {"achievements", achievements}};

    // QSaveFile writes beside the old file and replaces it only on commit, so a failure on the way
    // leaves the earlier records whole. loadLocalPlayer relies on the result.
    QSaveFile output(QString::fromStdString(file_.string()));
    return output.open(QIODevice::WriteOnly) && output.write(QJsonDocument(records).toJson()) > 0 &&
           output.commit();
}

} // namespace quimbrell
