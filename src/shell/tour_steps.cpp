// The steps of the guided tour. A screen that knows where its control lies hands the tour that rectangle; the
// rectangles here serve the screens that do not, and place the owl on the next steps.

#include "shell/tour.h"

namespace quimbrell {
namespace {

using Kind = TourStep::Kind;

/// Where a next step's owl stands: in the bottom right corner.
constexpr Rect kNowhere{1, 1, 0, 0};

} // namespace

std::vector<TourStep> tutorial_data(Rect screen) {
    // The lists of the shop, the sell screen and the auction's copy list fill the screen below their headers,
    // so a touch anywhere on them both works the row beneath and moves the tour on.
    const Rect shopPackets{0, 150, screen.width, screen.height - 150};
    const Rect saleRows{0, 150, screen.width, screen.height - 150};
    const Rect listingRows{0, 150, screen.width, screen.height - 150};

    return {
        {"menu", Kind::Next, "tour_welcome", kNowhere},
        {"menu", Kind::Highlight, "tour_mail"},
        {"post", Kind::Highlight, "tour_letter"},
        {"menu", Kind::Next, "tour_coins", kNowhere},
        {"menu", Kind::Highlight, "tour_shop"},
        {"shop", Kind::Highlight, "tour_packet", shopPackets},
        {"shop", Kind::Next, "tour_packet_opened", kNowhere},
        {"menu", Kind::Next, "tour_albums", kNowhere},
        {"menu", Kind::Highlight, "tour_collection"},
        {"stamp_info", Kind::Highlight, "tour_sell_button"},
        {"sell", Kind::Highlight, "tour_sell", saleRows},
        {"menu", Kind::Highlight, "tour_auction"},
        {"auction_showroom", Kind::Next, "tour_lots", kNowhere},
        {"auction_showroom", Kind::Next, "tour_bids", kNowhere},
        {"auction_showroom", Kind::Highlight, "tour_my_lots"},
        {"auction_player_showroom", Kind::Highlight, "tour_add_lot"},
        {"auction_sell_series", Kind::Highlight, "tour_listing", listingRows},
        {"menu", Kind::Highlight, "tour_games"},
        {"choose_game", Kind::Highlight, "tour_shell_game"},
        {"ugadayka", Kind::Highlight, "tour_shell_game_level"},
        {"menu", Kind::Highlight, "tour_games_again"},
        {"choose_game", Kind::Highlight, "tour_quiz"},
        {"millionaire", Kind::Highlight, "tour_quiz_level"},
        {"menu", Kind::Highlight, "tour_games_last"},
        {"choose_game", Kind::Highlight, "tour_safe"},
        {"menu", Kind::Next, "tour_end", kNowhere},
    };
}

} // namespace quimbrell
