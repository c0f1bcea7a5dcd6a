// The albums that the player fills by hand: the individual one, the pairs of pictures and the postmarks.
#include "collection/album_screen.h"
#include "collection/screens.h"
#include "collection/slots/slot_scenes.h"
#include "collection/slots/slots.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/copy_picker.h"

namespace quimbrell::collection {
namespace {

// Screens higher than this show four rows to a page, others three.
constexpr double kTallScreen = 1200;

// How one slot is drawn: a held copy gets the whole `box`, an empty slot shows the copy `emptyUid`
// with just a width given.
struct SlotLook {
    Size box;
    const char* emptyUid;
    double emptyWidth;
};

/// An album whose slots are one list that grows by pages.
struct ListLook {
    // Picks both the stored row and, through scenesOf, the scenes that belong to it.
    SlotAlbum album;
    const char* titleKey;
    std::size_t columns;
    // Distance between the middles of neighbouring slots, x across columns and y down rows; rowY
    // may reduce the latter.
    Point pitch;
    SlotLook slot;
};

constexpr ListLook kIndividual{
    SlotAlbum::Individual, "individual_stamps", 3, {208, 250}, {{205, 200}, "000070000000000000A", 190}};
constexpr ListLook kAlti{
    SlotAlbum::Alti, "alt_stamps", 2, {330, 300}, {{205, 200}, "001360000000000000A", 240}};
// From the middle of a row down to the line on which its pictures stand.
constexpr double kBaselineBelowMiddle = 92;
constexpr double kLabelBelowBaseline = 24;

constexpr SlotLook kPostmarkSlot{{140, 140}, "001170000000000000A", 120};
constexpr Point kPostmarkPitch{148, 250};
constexpr double kPostmarkX = 162;
constexpr double kFirstPostmarkSlotX = 334;
constexpr Size kPostmarkPlate{183.6, 174};
constexpr Size kPostmarkPicture{160, 160};
constexpr double kPostmarkRuleWidth = 634;

// Shared frame of the albums: it fixes the page and the number of rows, draws slots and attaches
// copies, while the subclasses lay out the page. Their constructors make the first call of redraw,
// since a virtual call from this constructor would not reach their showPage.
class SlotAlbumScreen : public AlbumScreen {
protected:
    SlotAlbumScreen(Shell& shell, const ScreenFrame& frame)
        : AlbumScreen(shell, frame, Foot::Bare), page(pageIn(params, "album_page")),
          numrows(area().height > kTallScreen ? 4 : 3) {}

    /// Draws the page as the album's row now stands, and stores that row.
    virtual void showPage() = 0;

    /// Stores an empty album in place of a row that counts as absent.
    virtual void startIfAbsent() {}

    // The version rises after showPage, because that is where the row is stored; the other way
    // round, the new version would stand for the old data.
    void redraw() {
        content.clear();
        showPage();
        game.version.incr_version();
    }

    /// The middle of a row. The rows draw together where the screen is too short for their pitch.
    double rowY(std::size_t row, double pitch) const {
        // Rows are spread evenly about the middle of the room. Three rows with a pitch of 250 lie
        // at -250, 0 and 250 from it, four at -375, -125, 125 and 375. In a room 600 high, three
        // rows get a pitch of 200 instead.
        const Rect room = pageRoom();
        return room.center().y + (row - (numrows - 1) / 2.0) * std::min(pitch, room.height / numrows);
    }

    Node& addSlot(const Slot& slot, const std::string& held, const SlotLook& look) {
        // The tap differs with the content: an empty slot opens the picker, a filled one the
        // detail scene. The slot is captured by value, as the caller's is a temporary.
        if (held == kEmptySlot)
            return addCopy(game, content, look.emptyUid, {}, {look.emptyWidth, 0}, kSmallPicture)
                .onTap([this, slot] { attach_stamp(slot); });

        // SlotDetailScreen reads these same keys, and needs the position to know which slot to
        // empty.
        Params detail{{"stampID", held}, {"slot", slot.position}};
        if (slot.album == SlotAlbum::Postmarks)
            detail.set("pID", slot.postmark);
        return addCopy(game, content, held, {}, look.box)
            .onTap(clicking(opening(scenesOf(slot.album).detail, detail)));
    }

    const int page;
    const std::size_t numrows;

private:
    void attach_stamp(const Slot& slot) {
        // A postmark's row takes just copies that bear that postmark; the other albums accept
        // whatever the picker offers.
        const auto suits = [slot](const CopyRow& row) {
            return slot.album != SlotAlbum::Postmarks || row.variant().stampel == slot.postmark;
        };
        modal.add<CopyPicker>(shell, PickerOffer{suits}, [this, slot](const CopyRow& picked) {
            // Must come before placeCopy, which changes slots of a stored list and does nothing
            // where there is no list. The redraw then reads the row back, so it shows what was
            // really stored, even if the copy was refused.
            startIfAbsent();
            placeCopy(game, slot, picked.stamp_unique_id);
            redraw();
        });
    }
};

class ListAlbumScreen final : public SlotAlbumScreen {
public:
    // The title comes from the parameter, because the base class is built before look_ is set. The
    // page size follows from the rows: with three columns it is 9, or 12 on a tall screen; with
    // two it is 6 or 8.
    ListAlbumScreen(Shell& shell, const ListLook& look)
        : SlotAlbumScreen(shell, {.titleKey = look.titleKey}), look_(look), pageSize_(numrows * look.columns),
          fallback_(params.list("stampsarray")) {
        redraw();
    }

private:
    void startIfAbsent() override {
        // A stored list is left alone, so copies already placed are kept.
        if (!game.slotAlbums.slots(look_.album))
            game.slotAlbums.store(look_.album, SlotList(pageSize_, kEmptySlot));
    }

    void showPage() override {
        // The list that came with a page turn serves only at first: later it could bring back what a
        // restore has cleared.
        SlotList stampsarray = game.slotAlbums.slots(look_.album).value_or(std::exchange(fallback_, {}));
        if (stampsarray.empty())
            stampsarray.assign(pageSize_, kEmptySlot);
        printXData(stampsarray);

        // Growing comes after the drawing and before the storing and the page count, so that a
        // newly added page can be turned to at once.
        growAlbum(stampsarray, page, pageSize_);
        game.slotAlbums.store(look_.album, stampsarray);
        // The list travels with the page turn and becomes fallback_ on the screen that opens, in
        // case the store then counts the row as absent.
        reactivateButtons(page, pageCount(stampsarray.size(), pageSize_), true,
                          {{"stampsarray", stampsarray}});
    }

    void printXData(const SlotList& stampsarray) {
        const bool paired = look_.album == SlotAlbum::Alti;
        const auto baseline = [&](std::size_t row) {
            // Paired pictures stand 12 higher, half the room that their label needs below them.
            return rowY(row, look_.pitch.y) + kBaselineBelowMiddle - (paired ? kLabelBelowBaseline / 2 : 0);
        };

        std::size_t place = 0;
        for (const std::string& held : itemsOnPage(stampsarray, page, pageSize_)) {
            const std::size_t column = place % look_.columns;
            // Columns are centred on the screen: three with a pitch of 208 lie at -208, 0 and 208,
            // two with a pitch of 330 at -165 and 165.
            const Point foot{kCenterX + (column - (look_.columns - 1) / 2.0) * look_.pitch.x,
                             baseline(place / look_.columns)};
            // Counts from 1 through the whole list: the first slot of page 2 with 9 to a page is 9
            // + 1 = 10. `place` is raised here, after column and row have been taken from its old
            // value.
            const int position = static_cast<int>((page - 1) * pageSize_ + ++place);
            addSlot({look_.album, position}, held, look_.slot).place(Anchor::Bottom, foot);
            if (paired)
                content.addText(tr(column == 0 ? "original_stamp" : "alternate"), serifBold(24).within(300),
                                foot + Point(0, kLabelBelowBaseline));
        }
        // Goes by rows and not by items, so a page with few slots still gets all its lines.
        for (std::size_t row = 0; row < numrows; ++row)
            if (paired)
                addRule(content, {kCenterX, baseline(row) + 2 * kLabelBelowBaseline});
            else
                addShelf(content, baseline(row));
    }

    const ListLook look_;
    const std::size_t pageSize_;
    SlotList fallback_;
};

class PostmarkAlbumScreen final : public SlotAlbumScreen {
public:
    explicit PostmarkAlbumScreen(Shell& shell)
        : SlotAlbumScreen(shell, {.stack = StackRule::UnlessOnTop, .titleKey = "postmark_stamps"}) {
        redraw();
    }

private:
    void showPage() override {
        // Rows are found by postmark id and pages run newest first, so the two orders differ:
        // postmark 5 uses rows[4] wherever it is shown. Filling first ensures that each released
        // postmark has its row.
        const PostmarkRows rows = filledPostmarkRows(game);
        const std::vector<const Postmark*> postmarks = postmarksArray(game);
        std::size_t row = 0;
        for (const Postmark* postmark : itemsOnPage(postmarks, page, numrows))
            addRow(*postmark, rows.at(postmark->id - 1), rowY(row++, kPostmarkPitch.y) + 14);

        game.slotAlbums.store(rows);
        reactivateButtons(page, pageCount(postmarks.size(), numrows), true);
    }

    void addRow(const Postmark& postmark, const SlotList& slots, double y) {
        content.addText(game.translation_main.nameOf(postmark), serifBold(24).cutTo(600),
                        {kPostmarkX - kPostmarkPlate.width / 2 + 6, y - 108}, Anchor::Left);
        content.addImage("images/lotereya-mesta-bg", kPostmarkPlate, {kPostmarkX, y});
        content.addImage("images/postmarks/" + postmark.image, kPostmarkPicture, {kPostmarkX, y});
        // The index counts from 0 but a slot's position from 1. The slots stand at x 334, 482, 630
        // and so on.
        for (int index = 0; index < std::ssize(slots); ++index)
            addSlot({SlotAlbum::Postmarks, index + 1, postmark.id}, slots[index], kPostmarkSlot)
                .setPosition({kFirstPostmarkSlotX + index * kPostmarkPitch.x, y});
        addRule(content, {kCenterX, y + 102}, kPostmarkRuleWidth);
    }
};

} // namespace

void addSlotAlbumScenes(Shell& shell) {
    // The two list albums share one class and differ by their look; postmarks need their own, as
    // each row there belongs to a postmark.
    for (const ListLook& look : {kIndividual, kAlti})
        shell.addScene<ListAlbumScreen>(scenesOf(look.album).album, look);
    shell.addScene<PostmarkAlbumScreen>(scenesOf(SlotAlbum::Postmarks).album);
}

} // namespace quimbrell::collection
