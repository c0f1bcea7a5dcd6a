// The post office's requests, and what a granted purchase adds. No display here.
#pragma once

#include "core/game.h"
#include "shops/draws.h"

namespace quimbrell::shops {

/// Which gateway the post office speaks to, and how it asks for the postmark on sale.
struct PostOfficeLine {
    PostOfficeForm form;
    std::string_view gateway;
    std::string_view offerAction;
};

constexpr PostOfficeLine kPostOffice{PostOfficeForm::Current, endpoint::kProduct, "getPostmarkShopTest"};
constexpr PostOfficeLine kOlderPostOffice{PostOfficeForm::Older, endpoint::kFamily, "getPostmarkShop"};

struct PostmarkOffer {
    const Postmark* postmark;
    Coins price;
    bool open;
    UnixTime start;
    UnixTime end;
};

struct RareOffer {
    int stamp;
    std::int64_t qty; ///< 0 or less: sold out
    Coins price;
    std::string shownPrice; ///< as received
    std::string shownQty;
};

/// An incomplete row, or one whose stamp the catalogue lacks, is left out.
using RareOffers = std::optional<std::vector<RareOffer>>;

void getRareShop(Game& game, const PostOfficeLine& line, Guarded<RareOffers> show);
void getPostmarkShop(Game& game, const PostOfficeLine& line, Guarded<std::optional<PostmarkOffer>> show);

enum class Verdict {
    Granted,
    Limit, ///< the player has bought as many as the server allows
    Refused,
};

struct Purchase {
    Verdict verdict;
    std::string uid; ///< of the granted copy
};

/// The drawing half of a reply with a body, which runs after its grant is booked and only while its screen
/// is there.
using PurchaseDone = Guarded<const Purchase&>;

/// Each buys one copy. The price is held against the balance while the request is in flight.
void buyPostmark(Game& game, const PostOfficeLine& line, const PostmarkOffer& offer, CoinHold hold,
                 PurchaseDone done);
void buyRare(Game& game, const PostOfficeLine& line, const RareOffer& offer, CoinHold hold,
             PurchaseDone done);

} // namespace quimbrell::shops
