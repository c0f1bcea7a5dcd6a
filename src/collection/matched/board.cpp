/*
 * Reads which pieces of a series the player can spare, decides whether they make a trade and
 * carries it out. readBoard fills a place with one copy for each finish found, and tradeOf turns a
 * full board into a list of copies and the finish of the result. tradeBoard goes through both
 * again rather than taking a board from its caller. Its refusals come before the first removal, so
 * a refused trade takes no piece.
 */
#include "collection/matched/board.h"

#include "core/online/sync.h"
#include "rules/endpoints.h"

#include <ranges>

namespace quimbrell::collection {
namespace {

/// The server knows this id as "no account".
constexpr AccountId kNobody = 2;

std::string firstHeld(const auto& copies) {
    const auto found = std::ranges::find_if_not(copies, &std::string::empty);
    return found == copies.end() ? "" : *found;
}

} // namespace

// Relies on byFinish running from plain to mythical: of {"a", "", "c"} this gives "c", and
// plainest() gives "a".
std::string Piece::finest() const {
    return firstHeld(byFinish | std::views::reverse);
}

std::string Piece::plainest() const {
    return firstHeld(byFinish);
}

std::vector<const Series*> matchedSeries(const Catalogue& catalogue) {
    std::vector<const Series*> matched;
    for (const Series& series : catalogue.allSeries() | std::views::reverse)
        if (series.section == kMatchedSection)
            matched.push_back(&series);
    return matched;
}

Board readBoard(const Game& game, const Series& series) {
    Board board;
    for (const Stamp* stamp : game.catalogue.stampsOfSeries(series.id)) {
        // The places count from 1, so 8 goes to board[7], and 0 or 9 is passed over instead of
        // being written outside the array.
        if (stamp->archive < 1 || stamp->archive > std::ssize(board))
            continue;
        // The assignment clears the whole place, so of two stamps with the same place the later
        // one counts, with its own copies only.
        Piece& piece = board[stamp->archive - 1] = {stamp->id};
        for (const CopyRow& row : game.collection.rowsOfStamp(stamp->id))
            // A copy that a request in flight holds is as good as gone.
            if (const int finish = row.variant().foil;
                finish <= kMythical && piece.byFinish[finish].empty() && game.collection.spare(row) > 0)
                piece.byFinish[finish] = row.stamp_unique_id;
    }
    return board;
}

std::optional<Trade> tradeOf(const Board& board) {
    if (!std::ranges::all_of(board, &Piece::held))
        return std::nullopt;

    Trade trade;
    // The later finish overwrites the earlier, so mythical wins when both are complete. Seven foil
    // pieces and a plain one leave the finish plain.
    for (const int finish : {kFoil, kMythical})
        if (std::ranges::none_of(board, [=](const Piece& piece) { return piece.byFinish[finish].empty(); }))
            trade.finish = finish;
    // For a plain result, a piece held only in foil gives up its foil copy.
    for (const Piece& piece : board)
        trade.pieces.push_back(trade.finish == kPlain ? piece.plainest() : piece.byFinish[trade.finish]);
    return trade;
}

std::optional<std::string> tradeBoard(Game& game, const Series& series) {
    for (const Stamp* stamp : game.catalogue.stampsOfSeries(series.id))
        game.collection.checkForCheaters(stamp->id);
    // Read after the checks above, so that the trade rests on the rows as they leave them.
    const std::optional<Trade> trade = tradeOf(readBoard(game, series));
    if (!trade || !game.catalogue.stamp(series.result))
        return std::nullopt;

    for (const std::string& piece : trade->pieces)
        game.collection.removeStamp(piece, 1);
    const std::string result = StampUid{series.result, trade->finish}.text();
    game.collection.addStamp(result, 1);

    const AccountId userid = game.state.userid > 0 ? game.state.userid : kNobody;
    game.gateway.post(endpoint::kFamily, Form("stampGlue").add("userid", userid).add("stamp", series.result));
    game.version.incr_version();
    go_sync(game);
    return result;
}

} // namespace quimbrell::collection
