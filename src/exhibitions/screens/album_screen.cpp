// One entry whole: its copies on shelves, a page at a time, and the thumbs to vote for it.

#include "exhibitions/controls/vote_buttons.h"
#include "exhibitions/requests.h"
#include "exhibitions/screens/screens.h"
#include "shell/controls/paging.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::exhibitions {
namespace {

// A taller area gets a fourth shelf. The shelves then stand at 390, 640, 890 and 1140, and a page
// holds 12 copies instead of 9.
constexpr double kTallScreen = 1200;
constexpr double kFirstShelf = 390;
constexpr double kShelfPitch = 250;
constexpr int kPerShelf = 3;
constexpr double kCopyPitch = 200;
/// The longer side of a copy's frame.
constexpr double kCopySide = 200;
constexpr Size kShelf{644, 68};
// How far below the top edge of the shelf's picture the copies have their feet. The picture's
// centre is set at stand + 34 - 46, which puts its top edge 46 above the stand.
constexpr double kShelfStand = 46;
constexpr Point kTitle{kCenterX, 100};
constexpr double kButtonsAboveBottom = 70;
constexpr double kOwnShift = 150;
constexpr ButtonLook kEditButton{kWideButton.picture, {240, 66}, serifBold(22)};
constexpr Millis kArming = 300ms;

// Shows one page of an entry. Turning a page opens the scene anew with the reply's text among the
// parameters, so only the first opening asks the server.
class AlbumScreen : public Screen {
public:
    explicit AlbumScreen(Shell& shell)
        : Screen(shell, {.background = "images/bg"}), owner_(params.bigInteger("al_id", 1)),
          exhibition_(params.bigInteger("ex_id", 1)), page_(std::max(params.integer("album_page", 1), 1)),
          shelves_(area().height > kTallScreen ? 4 : 3),
          arrows_(controls.add<PageArrows>(shell, area().height / 2)) {
        // The number of pages is unknown until the entry is read. One is assumed, which offers no
        // forward turn, and `show` sets the arrows again.
        setArrows(1);
        if (params.has("fullresponse"))
            show(params.text("fullresponse"));
        else
            getExhibitionAlbum(game, exhibition_, owner_,
                               whileHere([this](const Reply& reply) { show(reply.body); }));
    }

private:
    int pageSize() const { return kPerShelf * shelves_; }
    double standOf(int shelf) const { return kFirstShelf + shelf * kShelfPitch; }

    void show(const std::string& body) {
        // An unreadable text leaves the screen without shelves, copies or thumbs.
        const auto entries = readGalleries(body);
        if (!entries)
            return;
        for (int shelf = 0; shelf < shelves_; ++shelf)
            background
                .addImage("images/stampline", kShelf,
                          {kCenterX, standOf(shelf) + kShelf.height / 2 - kShelfStand})
                .setMultiply();
        int pages = 1;
        for (std::size_t index = 0; index < entries->size(); ++index) {
            const EntryRecord& entry = (*entries)[index];
            // Rounds up: with 9 to a page, 9 copies give 17 / 9 = 1 page and 10 give 18 / 9 = 2.
            // An entry without copies would give 0 and is raised to 1.
            pages = std::max(1, static_cast<int>((entry.copies.size() + pageSize() - 1) / pageSize()));
            addTitle(entry);
            addCopies(entry);
            addVotes(entry);
        }
        // The page turns read this text when they are tapped, not when they are made.
        body_ = body;
        setArrows(pages);
    }

    void addTitle(const EntryRecord& entry) {
        const std::string login = game.purify_name(entry.login);
        Text& title = background.addText(login, serifBold(34).embossed().cutTo(520), kTitle);
        // The flag stands left of the login, by its drawn width: for a title 400 wide its centre
        // is 230 left of the title's.
        addFlag(background, entry.lang, {38, 38}, kTitle - Point(title.bounds().width / 2 + 30, 0));
    }

    void addCopies(const EntryRecord& entry) {
        // Cannot be negative, as the page is at least 1. A page past the end finds no copies and
        // draws none.
        const std::size_t first = static_cast<std::size_t>((page_ - 1) * pageSize());
        for (std::size_t nth = first; nth < entry.copies.size() && nth < first + pageSize(); ++nth) {
            const int position = static_cast<int>(nth - first);
            const std::string& uid = entry.copies[nth].uid;
            // A copy that yields no view leaves its place empty; the ones after it keep theirs,
            // since the position comes from the index.
            StampView* copy = showPostMark(game, content, uid, kLargePicture);
            if (!copy)
                continue;
            // By the frame, so that a postmark over its edge does not make the copy smaller.
            copy->setScale(kCopySide / kStampFrame.width);
            // Position 4 gives column 4 % 3 - 1 = 0, the middle, and shelf 4 / 3 = 1. Anchored at
            // the bottom, copies of different heights stand on the same line.
            copy->place(Anchor::Bottom,
                        {kCenterX + (position % kPerShelf - 1) * kCopyPitch, standOf(position / kPerShelf)});
            copy->onTap(opening("plovex_stamp_info", {{"stampID", uid}}));
        }
    }

    /// An album votes on the family gateway, and its one entry is always the first.
    void addVotes(const EntryRecord& entry) {
        const Point at{kCenterX, area().height - kButtonsAboveBottom};
        auto& buttons = controls.add<VoteButtons>(shell, entry.voted, [this](bool up) {
            submitVote(game,
                       {.up = up,
                        .exhibition = exhibition_,
                        .owner = owner_,
                        .index = 1,
                        .gateway = VoteGateway::Family},
                       whileHere([this](const std::optional<VoteOutcome>& outcome) {
                           // Only an answer for index 1 can belong to the vote that was sent from
                           // here.
                           if (outcome && outcome->index == 1 && votes_)
                               votes_->showOutcome(*outcome);
                       }));
        });
        buttons.setPosition(at);
        votes_ = &buttons;
        if (entry.user != screenAccount(game))
            return;
        // What the description would hold is shown nowhere yet, so the button waits for it.
        buttons.shiftThumbs(kOwnShift);
        // The button takes the place left of the centre that the shifted thumbs make free.
        controls.add<Button>(shell, kEditButton, tr("edit_desc"), at - Point(kOwnShift, 0), Node::Task());
    }

    // An empty task means that there is no page that way: page 2 of 3 gets turns to 1 and 3, a
    // single page gets none.
    void setArrows(int pages) {
        const auto turnTo = [this](int page) {
            return Node::Task([this, page] {
                reopen({{"al_id", owner_},
                        {"ex_id", exhibition_},
                        {"album_page", page},
                        {"fullresponse", body_}});
            });
        };
        arrows_.setTurns(
            {page_ > 1 ? turnTo(page_ - 1) : Node::Task(), page_ < pages ? turnTo(page_ + 1) : Node::Task()},
            kArming);
    }

    const AccountId owner_;
    const std::int64_t exhibition_;
    const int page_;
    const int shelves_;
    PageArrows& arrows_;
    std::string body_;
    // Null until the entry is shown, hence the check when a vote is answered.
    VoteButtons* votes_ = nullptr;
};

} // namespace

// The entry builder opens the scene by this name, with al_id, ex_id and album_page, so the names
// must agree on both sides.
void addEntryAlbumScene(Shell& shell) {
    shell.addScene<AlbumScreen>("plovex_album");
}

} // namespace quimbrell::exhibitions
