/*
 * Asks the post office for its offers, sends purchases, and books what the server grants. The
 * offer requests turn a JSON reply into typed offers for the screen, and an unusable body arrives
 * there as an empty optional. A purchase travels with its hold on the coins; the reply ends the
 * hold, is read into a decision, and is checked against the balance before a copy is added and the
 * price taken. The screen's callback comes last, and a reply without a body reaches neither
 * booking nor callback.
 */
#include "shops/post_office.h"

namespace quimbrell::shops {
namespace {

constexpr std::string_view kRareTag = "tag.rareShop";
constexpr std::string_view kOfferTag = "tag.postmarkShop";
constexpr std::string_view kPurchaseTag = "tag.buyPostmark";
constexpr int kSold = 1;
constexpr int kLimitReached = 2;

// The hash covers the account and the tag. Purchases build their own form, because their hash also
// takes in the id of the item bought.
Form signedWith(const Game& game, std::string_view action, std::string_view tag) {
    const AccountId userid = game.state.userid;
    return Form(action).add("userid", userid).add("hash", game.hashes.enhash(userid, game.hashes.tag(tag)));
}

/// A number in a reply, whether it came as a JSON number or as digits.
std::optional<std::int64_t> number(const Json& value) {
    return value.integer();
}

RareOffers readRareShop(const Game& game, const Reply& reply) {
    const Json json = reply.json();
    const auto count = number(json["stamps"]);
    if (!json.isObject() || !count)
        return std::nullopt;
    std::vector<RareOffer> offers;
    for (std::int64_t i = 1; i <= *count; ++i) {
        // Rows are numbered from 1 in flat keys, so the quantity of the second row is under
        // stamp2_qty.
        const auto field = [&](std::string_view name) { return json[concat("stamp", i, "_", name)]; };
        const auto stamp = number(field("id"));
        const auto qty = number(field("qty"));
        const auto price = number(field("price"));
        if (!stamp || !qty || !price || !game.catalogue.stamp(static_cast<int>(*stamp)))
            continue;
        offers.push_back({static_cast<int>(*stamp), *qty, *price, field("price").text().value_or(""),
                          field("qty").text().value_or("")});
    }
    return offers;
}

std::optional<PostmarkOffer> readOffer(const Game& game, const Reply& reply) {
    const Json json = reply.json();
    const auto id = number(json["stempel_id"]);
    const auto price = number(json["stempel_price"]);
    if (!id || !price)
        return std::nullopt;
    const Postmark* const postmark = game.catalogue.postmark(static_cast<int>(*id));
    if (!postmark)
        return std::nullopt;
    // Only the JSON number 1 opens the sale.
    const Json open = json["sales_open"];
    // The text "1" leaves the sale closed, though integer() would read it. A start or end that
    // can't be read becomes the present time. The offer holds a pointer to the postmark, not a
    // copy.
    return PostmarkOffer{postmark, *price, open.isNumber() && open.integer() == 1,
                         number(json["stempel_start"]).value_or(game.now()),
                         number(json["stempel_end"]).value_or(game.now())};
}

struct Decision {
    int sellok;
    std::optional<Coins> sellprice;
    Json reply;
};

// A reply without sellok counts as 0, which is neither a sale nor a limit. A missing price stays
// empty for affordable() to turn down.
std::optional<Decision> readDecision(const Reply& reply) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    return Decision{static_cast<int>(number(json["sellok"]).value_or(0)), number(json["sellprice"]), json};
}

/// The price is payable from the balance, less what other requests in flight count on.
bool affordable(Game& game, const Decision& decision) {
    // At least one coin has to be left over: with 500 available a price of 499 passes and 500 does
    // not. A negative price is turned down, since booking it would raise the balance.
    return decision.sellprice && *decision.sellprice >= 0 && game.wallet.available() > *decision.sellprice;
}

// The copy goes in first, so that a failure there leaves achievements, balance and version as they
// were. The price is the one in the server's reply, not the one the offer showed.
Purchase book(Game& game, const std::optional<StampUid>& copy, Coins price, std::string_view achievement) {
    if (!copy || !game.collection.addStamp(copy->text(), 1))
        return {Verdict::Refused};
    game.achievements.unlock(std::string(achievement));
    game.wallet.set_balance(game.wallet.get_balance() - price);
    game.version.incr_version();
    return {Verdict::Granted, copy->text()};
}

} // namespace

void getRareShop(Game& game, const PostOfficeLine& line, Guarded<RareOffers> show) {
    game.gateway.post(line.gateway, signedWith(game, "getRareShop", kRareTag),
                      [&game, show](const Reply& reply) {
                          if (!reply.body.empty())
                              show(readRareShop(game, reply));
                      });
}

void getPostmarkShop(Game& game, const PostOfficeLine& line, Guarded<std::optional<PostmarkOffer>> show) {
    game.gateway.post(line.gateway, signedWith(game, line.offerAction, kOfferTag),
                      [&game, show](const Reply& reply) {
                          if (!reply.body.empty())
                              show(readOffer(game, reply));
                      });
}

void buyPostmark(Game& game, const PostOfficeLine& line, const PostmarkOffer& offer, CoinHold hold,
                 PurchaseDone done) {
    const int id = offer.postmark->id;
    const AccountId userid = game.state.userid;
    Form form("buyPostmark");
    form.add("userid", userid)
        .add("hash", game.hashes.enhash(userid, game.hashes.tag(kPurchaseTag), id))
        .add("stamp", id);
    // A lambda's captures are const inside it; the shared pointer lets the handler release the
    // hold all the same.
    auto held = std::make_shared<CoinHold>(std::move(hold));
    game.gateway.trade(line.gateway, form, [&game, line, held, done](const Reply& reply) {
        if (reply.body.empty())
            return;
        // Released before affordable() looks at the balance, or the purchase would compete with
        // its own hold: of 1000 coins with 600 held, 400 would be left and the price of 600
        // refused.
        held->reset();
        const auto decision = readDecision(reply);
        Purchase purchase{Verdict::Refused};
        if (decision && decision->sellok == kSold && affordable(game, *decision)) {
            // A grant that lacks either number stays refused and costs nothing.
            const auto stampType = number(decision->reply["stamp_type"]);
            const auto stempel = number(decision->reply["stempel"]);
            if (stampType && stempel)
                purchase =
                    book(game, postmarkCopy(game.random, game.catalogue, line.form, *stampType, *stempel),
                         *decision->sellprice, "firstStampel");
        } else if (decision && decision->sellok == kLimitReached) {
            purchase = {Verdict::Limit};
        }
        done(purchase);
    });
}

void buyRare(Game& game, const PostOfficeLine& line, const RareOffer& offer, CoinHold hold,
             PurchaseDone done) {
    const AccountId userid = game.state.userid;
    Form form("buyRare");
    form.add("userid", userid)
        .add("hash", game.hashes.enhash(userid, game.hashes.tag(kRareTag), offer.stamp))
        .add("stamp", offer.stamp);
    auto held = std::make_shared<CoinHold>(std::move(hold));
    game.gateway.trade(line.gateway, form, [&game, line, held, done](const Reply& reply) {
        if (reply.body.empty())
            return;
        held->reset();
        const auto decision = readDecision(reply);
        Purchase purchase{Verdict::Refused};
        if (decision && decision->sellok == kLimitReached) {
            purchase = {Verdict::Limit};
        } else if (decision && decision->sellok == kSold && affordable(game, *decision)) {
            const auto stamp = number(decision->reply["stamp"]);
            // The older form gets by without a countervalue and passes 0; in the current form a
            // grant without one is refused.
            const auto serial = line.form == PostOfficeForm::Older ? std::optional<std::int64_t>(0)
                                                                   : number(decision->reply["countervalue"]);
            if (stamp && serial)
                purchase = book(game, rareCopy(game.random, game.catalogue, line.form, *stamp, *serial),
                                *decision->sellprice, "rareCollected");
        }
        done(purchase);
    });
}

} // namespace quimbrell::shops
