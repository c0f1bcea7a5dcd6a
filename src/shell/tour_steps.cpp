// The steps of the guided tour. A screen that knows where its control lies hands the tour that rectangle; the
// rectangles here serve the screens that do not, and place the owl on the next steps.

#include "shell/tour.h"

namespace quimbrell {
namespace {

using Kind = TourStep::Kind;

/// Where a next step's owl stands: in the bottom right corner.
constexpr Rect kNowhere{1, 1, 0, 0};

} // namespace

std::vector<TourStep> tutorial_data(Rect) {
    // The shop hands the tour no control of its own, so the step lights up the first packet, the one that a
    // new player can afford: a tap on it both moves the tour on and buys it.
    const Rect firstPacket = Rect::around({140, 275}, {135, 180});

    return {
        {"menu", Kind::Next, "tour_welcome", kNowhere},
        {"menu", Kind::Highlight, "tour_mail"},
        {"post", Kind::Highlight, "tour_letter"},
        {"menu", Kind::Next, "tour_coins", kNowhere},
        {"menu", Kind::Highlight, "tour_shop"},
        {"shop", Kind::Highlight, "tour_packet", firstPacket},
        {"shop", Kind::Next, "tour_packet_opened", kNowhere},
        {"menu", Kind::Next, "tour_albums", kNowhere},
        {"menu", Kind::Highlight, "tour_collection"},
        {"stamp_info", Kind::Highlight, "tour_sell_button"},
        // The sell screen and the auction's listing draw their steps only once something is sold or listed.
        {"sell", Kind::Next, "tour_sold", kNowhere},
        {"menu", Kind::Highlight, "tour_auction"},
        {"auction_showroom", Kind::Next, "tour_lots", kNowhere},
        {"auction_showroom", Kind::Next, "tour_bids", kNowhere},
        {"auction_showroom", Kind::Highlight, "tour_my_lots"},
        {"auction_player_showroom", Kind::Highlight, "tour_add_lot"},
        {"auction_sell_series", Kind::Next, "tour_listed", kNowhere},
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
