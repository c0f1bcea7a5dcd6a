/*
 * Turns server replies about invitations and personal stamps into windows on the service layer.
 * Replies that cannot be read are dropped without a window. Rewards and messages share one closing
 * task, which clears that layer and opens the scene the player should return to.
 */
#include "shell/windows/reply_windows.h"

#include "core/online/sync.h"
#include "shell/windows/window.h"

namespace quimbrell {
namespace {

// The numbers are those the reply carries and are cast directly, so they must not be reordered.
enum class Status { WithModerator = 0, Rewarded = 1, Failed = 2, NoSuchPlayer = 3 };

struct Outcome {
    Status status;
    std::optional<int> stamp;
};

std::optional<Outcome> readOutcome(const Reply& reply) {
    const Json json = reply.json();
    const auto status = json["status"].smallInteger();
    // A status outside 0 to 3 still gives an outcome, but it matches no branch and shows nothing.
    return status ? std::optional(Outcome{static_cast<Status>(*status), json["stamp"].smallInteger()})
                  : std::nullopt;
}

Node::Task returningTo(Shell& shell, const char* scene) {
    // Keeps only the pointer to the scene name, so callers must pass text that outlives the
    // window, such as a literal.
    return [&shell, scene] {
        shell.serviceLayer.clear();
        shell.scenes.open(scene);
    };
}

void showMessage(Shell& shell, std::string_view key, const char* scene) {
    Window& window = shell.serviceLayer.add<Window>(shell, kTallWindow);
    window.addParagraph(window.tr(key), -50, 400, serifBold(28).wrapped(400));
    window.addFootButton(window.tr("continue"), returningTo(shell, scene));
}

void showRefusal(Shell& shell, Status status, const char* scene) {
    if (status == Status::NoSuchPlayer)
        showMessage(shell, "request_nouser", scene);
    else if (status == Status::WithModerator)
        showMessage(shell, "request_moderator", scene);
}

} // namespace

void inviteApproved(Shell& shell, const Reply& reply) {
    const auto outcome = readOutcome(reply);
    if (!outcome)
        return;
    if (outcome->status == Status::Failed)
        return showMessage(shell, "request_fail", "profile");
    // Past this point the stamp is known to be present. A reward without one goes to showRefusal,
    // which ignores that status.
    if (outcome->status != Status::Rewarded || !outcome->stamp)
        return showRefusal(shell, outcome->status, "profile");

    const std::string uid = plainUid(*outcome->stamp);
    showReward(shell, shell.serviceLayer, uid, returningTo(shell, "profile"));
    // The stamp and the raised version must be in place before the sync starts.
    shell.game.collection.addStamp(uid, 1);
    shell.game.version.incr_version();
    go_sync(shell.game);
}

void inviteApproved2(Shell& shell, const Reply& reply) {
    if (const auto outcome = readOutcome(reply))
        showRefusal(shell, outcome->status, "blacklist");
}

void personalStampListener(Shell& shell, const Reply& reply) {
    const Json json = reply.json();
    // A missing field also compares unequal, so it ends here too.
    if (json["isok"].text() != "ok")
        return;
    showReward(shell, shell.serviceLayer, json["stamp"].text().value_or(""),
               returningTo(shell, "partner_rating"));
    go_sync(shell.game);
}

} // namespace quimbrell
