// The boards of the matched series, two to a page.
#include "collection/album_screen.h"
#include "collection/matched/board.h"
#include "collection/screens.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/window.h"

namespace quimbrell::collection {
namespace {

constexpr std::size_t kPerPage = 2;
constexpr double kBoardPitch = 400;

constexpr std::size_t kColumns = 4;
constexpr double kPieceScale = 0.272;
// Height and width change places here: a cell is as wide as the scaled picture is high.
constexpr Size kCell = Size(kStampPicture.height, kStampPicture.width) * kPieceScale;
// Centred on the origin of the board's group. Its four columns and two rows must give kPieces
// cells.
constexpr Rect kBoard = Rect::around({}, {kColumns * kCell.width, 2 * kCell.height});
constexpr double kFrameWidth = 6;
constexpr Size kPlus{51, 51};
constexpr ButtonLook kTradeButton{"images/button-green", {259, 73}, serifBold(25)};

// Boards are read while the page is drawn and are not kept. A tap on the trade button hands over
// only the series, and tradeBoard reads its pieces again.
class MatchedScreen : public AlbumScreen {
public:
    explicit MatchedScreen(Shell& shell) : AlbumScreen(shell, {.titleKey = "matched_series"}, Foot::Bare) {
        const int page = pageIn(params, "album_page");
        const std::vector<const Series*> matched = matchedSeries(game.catalogue);
        // Two boards are centred in the room, then moved down by 14: around a middle of 500 they
        // lie at 314 and 714. A single board on the last page keeps the upper place.
        double y = pageRoom().center().y - kBoardPitch / 2 + 14;
        for (const Series* series : itemsOnPage(matched, page, kPerPage))
            addBoard(*series, std::exchange(y, y + kBoardPitch));
        reactivateButtons(page, pageCount(matched.size(), kPerPage), false);
    }

private:
    void addBoard(const Series& series, double y) {
        addShelf(content, y + kBoard.bottom() + kFrameWidth);
        Group& view = content.addGroup({kCenterX, y});
        view.addText(game.translation_main.nameOf(series), serifBold(24).cutTo(600), {0, kBoard.top - 27});
        view.addImage("images/def-texture", kBoard.size());

        const Board board = readBoard(game, series);
        for (std::size_t place = 0; place < kPieces; ++place)
            addCell(view, board[place], place);
        // Added after the cells, so that the frame lies over their outer outlines.
        view.addImage("images/def-frame", kBoard.grown(kFrameWidth).size());

        // The handler keeps a reference to the series itself, which belongs to the catalogue and
        // not to the constructor's list of pointers.
        if (tradeOf(board))
            view.add<Button>(shell, kTradeButton, tr("get_stamp"), Point(),
                             [this, &series] { trade(series); })
                .silent();
    }

    void addCell(Group& view, const Piece& piece, std::size_t place) {
        // Places fill the upper row from the left, then the lower one. Place 5 gives column 1 and
        // row 1, so its cell starts one cell in and one cell down.
        const Rect cell{kBoard.left + place % kColumns * kCell.width,
                        kBoard.top + place / kColumns * kCell.height, kCell.width, kCell.height};
        Shape& outline = view.addRect(cell, {.stroke = kFadedInk.withAlpha(0.5), .strokeWidth = 1});
        // A place that the catalogue leaves empty does not answer to taps. A missing piece opens
        // as a plain uid of its stamp.
        if (piece.stamp != 0)
            outline.onTap(showingStamp(piece.held() ? piece.finest() : plainUid(piece.stamp)));

        if (piece.held()) {
            // The finest copy is shown even where a plain trade would take the plainest one.
            addCopy(game, view, piece.finest(), cell.center(), kCell, {.small = true, .bare = true});
        } else {
            view.addText(std::to_string(place + 1), serifBold(20).colored(kFadedInk),
                         cell.point(Anchor::TopLeft) + Point(17, 19));
            view.addImage("images/plus_white", kPlus, cell.center());
        }
    }

    // The board may have changed since it was drawn, and tradeBoard then gives nothing: the same
    // page is reopened to show what is held now. After a trade the scene is opened without a page,
    // which pageIn takes as the first.
    void trade(const Series& series) {
        if (const auto result = tradeBoard(game, series))
            showReward(shell, modal, *result, opening(name)).silent();
        else
            reopen(params);
    }
};

} // namespace

void addMatchedScene(Shell& shell) {
    shell.addScene<MatchedScreen>("constructor_album");
}

} // namespace quimbrell::collection
