#include "server/collection/picture_service.h"

#include "rules/endpoints.h"
#include "server/collection/card_mail.h"
#include "server/collection/vk_wall.h"
#include "server/router.h"

namespace quimbrell::server {
namespace {

/// `send_email` and the wall-post page name no stamp, so each account's last card is kept for them.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS cards (
        account INTEGER PRIMARY KEY,
        uid TEXT NOT NULL,
        wish TEXT NOT NULL,
        lang TEXT NOT NULL);
)";

constexpr std::size_t kLongestWish = 2000;
constexpr std::size_t kLongestField = 1000;
constexpr int kSampleStamp = 17;
constexpr int kNotPassedOn = 502;

Card orderedCard(const Call& call) {
    const StampUid copy = call.uid("uniqueID");
    if (call.smallInteger("stamp_id") != copy.stamp)
        throw malformed("stamp_id");
    return {copy.text(), call.text("title", kLongestWish),
            call.language() == Language::Russian ? "ru" : "en"};
}

Card keptCard(const Call& call, const Account& account) {
    auto card = call.db.one<Card>("SELECT uid, wish, lang FROM cards WHERE account = ?", account.id);
    if (!card)
        throw Refusal(Status::NotFound, "No card has been drawn for this account.");
    return std::move(*card);
}

/// Paints the card while other requests go on, and answers with what `use` makes of its JPEG file.
Reply painting(const Call& call, const Card& card, std::function<Response(std::string)> use) {
    return Reply::afterCommit([&options = call.options, card, use = std::move(use)] {
        auto jpeg = options.paintCard ? options.paintCard(card) : std::nullopt;
        if (!jpeg)
            throw std::runtime_error("a card could not be painted");
        return use(std::move(*jpeg));
    });
}

Response asPicture(std::string jpeg) {
    return {.body = std::move(jpeg), .contentType = "image/jpeg"};
}

Reply gen_picture(Call& call) {
    const Card card = orderedCard(call);
    call.db.run("INSERT OR REPLACE INTO cards VALUES (?, ?, ?, ?)", call.account("game_user_id").id, card.uid,
                card.wish, card.lang);
    return painting(call, card, asPicture);
}

Reply gen_picture_display(Call& call) {
    if (call.text("action", kLongestField) != "gen_picture_display")
        throw Refusal(Status::NotFound, "There is no such action.");
    return painting(call, orderedCard(call), asPicture);
}

Reply send_email(Call& call) {
    const Account account = call.account("game_user_id");
    const std::string address(trimmed(call.line("email", kLongestField)));
    if (!isMailAddress(address))
        throw malformed("email");
    const std::string name = call.text("game_user_name", kLongestField);

    const CardMail mail{.to = address,
                        .senderName = trimmed(name).empty() ? account.login : name,
                        .card = keptCard(call, account),
                        .date = call.now,
                        .id = concat(call.now, "-", account.id, "-", call.random.between(1, 1'000'000'000))};
    return painting(call, mail.card, [&options = call.options, mail](const std::string& jpeg) {
        return sendCardMail(options, mail, jpeg) ? Response{.body = "ok"}
                                                 : Response{kNotPassedOn, "The message could not be sent."};
    });
}

Reply wallPostPage(Call& call) {
    const Card card = keptCard(call, call.account("game_user_id"));
    call.integer("user_id", 1);
    const WallPost post{call.line("token", kLongestField), call.integer("wall_user_id", 1), card.wish};
    return painting(call, card, [&config = call.config, post](const std::string& jpeg) {
        return redirectTo(postOnWall(config.text("vk.apiUrl"), post, jpeg) ? "success.html" : "failure.html");
    });
}

Reply rasterPage(Call& call) {
    if (call.has("token") || !call.has("title"))
        return wallPostPage(call);
    return painting(call, {plainUid(kSampleStamp), call.text("title", kLongestWish), "en"}, asPicture);
}

} // namespace

void addPictureService(Router& router) {
    router.tables(kTables);
    router.action(endpoint::kRaster, "gen_picture", gen_picture);
    router.action(endpoint::kRaster, "send_email", send_email);
    router.page(endpoint::kRaster, rasterPage);
    router.page(endpoint::kRasterFile, gen_picture_display);
    router.page("quimbrell/success.html", [](Call&) { return "The card has been posted."; });
    router.page("quimbrell/failure.html", [](Call&) { return "VK did not accept the post."; });
}

} // namespace quimbrell::server
