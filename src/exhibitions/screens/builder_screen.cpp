// Where the player fills the slots of an entry with copies from the collection and sends it.

#include "exhibitions/requests.h"
#include "exhibitions/screens/screens.h"
#include "shell/controls/paging.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/copy_picker.h"
#include "shell/windows/window.h"

namespace quimbrell::exhibitions {
namespace {

constexpr double kTallScreen = 1200;
constexpr int kColumns = 3;
/// More than any exhibition asks for, so that a garbled limit cannot build thousands of slots.
constexpr int kMostSlots = 99;
// Nine slots fill three rows of three, so the fourth row is used only from the tenth slot on.
constexpr int kFewestForFourRows = 10;
constexpr double kColumnPitch = 200;
constexpr double kRowPitch = 250;
constexpr double kFirstStand = 390;
constexpr Size kSlotBox{190, 190};
constexpr Size kShelf{644, 68};
constexpr double kShelfStand = 46;
constexpr Size kDelete{52, 52};
constexpr double kButtonsBelowGrid = 70;
constexpr double kButtonOffset = 150;
constexpr double kUnfilled = 0.3;
constexpr Millis kArming = 300ms;
// Only drawn where a slot is empty; the slot itself goes on holding `kNone`.
constexpr const char* kEmptySlot = "000070000000000000A";
// Marks an empty slot in both lists, which hold texts because they travel as parameters.
constexpr const char* kNone = "0";

// Holds the entry as two lists of equal length, the identifiers in `stampsarray_` and the rows
// they came from in `used_stamps_`. Picking, deleting and clearing write both at the same slot,
// since `send` pairs them by position. Each of these changes ends in `redraw`, which rebuilds the
// shown page and decides whether the entry can be sent.
class BuilderScreen : public Screen {
public:
    // The members are initialised in the order they are declared, and each builds on earlier ones:
    // the limit gives the rows, both give the pages, the pages bound the page, and the limit sizes
    // the lists. Reordering the fields would read values not yet set.
    explicit BuilderScreen(Shell& shell)
        : Screen(shell, {.stack = StackRule::Never, .titleKey = "album_for_exhibition"}),
          exhibition_(params.bigInteger("ex_id")),
          limit_(std::clamp(params.integer("stamps_limit"), 0, kMostSlots)),
          rows_(area().height > kTallScreen && limit_ >= kFewestForFourRows ? 4 : 3),
          pages_(std::max(1, (limit_ + kColumns * rows_ - 1) / (kColumns * rows_))),
          page_(std::clamp(params.integer("album_page", 1), 1, pages_)),
          stampsarray_(slotsFrom("stampsarray")), used_stamps_(slotsFrom("used_stamps")),
          grid_(content.addGroup()), arrows_(controls.add<PageArrows>(shell, area().height / 2)) {
        // A short last page gets only the shelves it needs. With 12 slots and 3 rows, page 2 has
        // min(12 - 9, 9) = 3 slots and so one shelf; a limit of 0 still draws one.
        const int onPage = std::min(limit_ - (page_ - 1) * kColumns * rows_, kColumns * rows_);
        for (int row = 0; row < std::max(1, (onPage + kColumns - 1) / kColumns); ++row)
            background
                .addImage("images/stampline", kShelf,
                          {kCenterX, standOf(row) + kShelf.height / 2 - kShelfStand})
                .setMultiply();
        // Measured from the last possible row, not the last filled one, so the buttons keep their
        // place on each page: 890 + 70 = 960 with three rows, 1140 + 70 = 1210 with four.
        const double buttonsY = standOf(rows_ - 1) + kButtonsBelowGrid;
        send_ = &controls.add<Button>(shell, kWideButton, tr("confirm"),
                                      Point(kCenterX - kButtonOffset, buttonsY), [this] { send(); });
        controls.add<Button>(shell, kWideButton, tr("clear"), Point(kCenterX + kButtonOffset, buttonsY),
                             [this] {
                                 // Clears the slots of all pages, not just the one shown.
                                 std::ranges::fill(stampsarray_, kNone);
                                 std::ranges::fill(used_stamps_, kNone);
                                 redraw();
                             });
        const auto turnTo = [this](int page) {
            return Node::Task([this, page] {
                reopen({{"stamps_limit", limit_},
                        {"ex_id", exhibition_},
                        {"used_stamps", used_stamps_},
                        {"album_page", page},
                        {"stampsarray", stampsarray_}});
            });
        };
        arrows_.setTurns(
            {page_ > 1 ? turnTo(page_ - 1) : Node::Task(), page_ < pages_ ? turnTo(page_ + 1) : Node::Task()},
            kArming);
        // Has to come after the send button is made, because `redraw` sets that button's state
        // through `send_`.
        redraw();
    }

private:
    /// The choice survives paging in the parameters, and nowhere else.
    Params::List slotsFrom(const std::string& name) const {
        Params::List slots = params.list(name);
        // Missing slots are filled as empty and surplus ones cut off, so any slot below the limit
        // is a valid index into both lists.
        slots.resize(static_cast<std::size_t>(limit_), kNone);
        return slots;
    }

    double standOf(int row) const { return kFirstStand + row * kRowPitch; }

    // Without the check of the limit, an exhibition with no slots would count as complete, since
    // an empty list holds no `kNone`.
    bool complete() const { return std::ranges::count(stampsarray_, kNone) == 0 && limit_ > 0; }

    void redraw() {
        grid_.clear();
        // Slots are numbered through the whole entry: with 9 to a page, page 2 begins at slot 9
        // and ends at slot 17 or at the limit.
        const int first = (page_ - 1) * kColumns * rows_;
        for (int slot = first; slot < std::min(limit_, first + kColumns * rows_); ++slot) {
            const int position = slot - first;
            const Point foot{kCenterX + (position % kColumns - 1) * kColumnPitch,
                             standOf(position / kColumns)};
            addSlot(static_cast<std::size_t>(slot), foot);
        }
        setSendable(complete());
    }

    void addSlot(std::size_t slot, Point foot) {
        const std::string& uid = stampsarray_[slot];
        if (uid == kNone) {
            StampView& empty = addCopy(game, grid_, kEmptySlot, {}, {kSlotBox.width, 0}, kSmallPicture);
            empty.place(Anchor::Bottom, foot);
            empty.onTap(clicking([this, slot] { pick(slot); }));
            return;
        }
        StampView& copy = addCopy(game, grid_, uid, {}, kSlotBox, kSmallPicture);
        copy.place(Anchor::Bottom, foot);
        // The delete picture is placed by the copy's bounds, so the copy must stand at its foot
        // before this.
        grid_.addImage("images/del", kDelete, copy.bounds().point(Anchor::TopRight) + Point(-8, 8))
            .onTap(clicking([this, slot] {
                stampsarray_[slot] = kNone;
                used_stamps_[slot] = kNone;
                redraw();
            }));
    }

    void pick(std::size_t slot) {
        // One row per identifier and placement, so a chosen identifier is offered to no other slot.
        const auto unused = [used = used_stamps_](const CopyRow& row) {
            return std::ranges::count(used, toText(row.id)) == 0;
        };
        modal.add<CopyPicker>(shell, PickerOffer{.offers = unused}, [this, slot](const CopyRow& picked) {
            stampsarray_[slot] = picked.stamp_unique_id;
            used_stamps_[slot] = toText(picked.id);
            redraw();
        });
    }

    /// An entry on its way keeps the button dimmed, however the slots change meanwhile.
    void setSendable(bool sendable) {
        sendable = sendable && !sending_;
        send_->setEnabled(sendable);
        // Full strength when the entry can go, dimmed while one is on its way, and 0.3 while slots
        // are still empty.
        send_->setAlpha(sendable ? 1 : sending_ ? kDimmed : kUnfilled);
    }

    void send() {
        if (!complete())
            return;
        EntryDraft draft{.uids = stampsarray_};
        // An id that cannot be read becomes 0 instead of being dropped, which keeps the row ids in
        // step with the identifiers.
        for (const std::string& id : used_stamps_)
            draft.rowIds.push_back(parseInteger(id).value_or(0));
        // Set before the request goes out, so that a redraw while waiting does not enable the
        // button again.
        sending_ = true;
        send_->setEnabled(false);
        submitAlbum(game, exhibition_, draft, whileHere([this](const std::optional<EntryOutcome>& outcome) {
                        // Must be reset before `setSendable`, which would otherwise keep the
                        // button off. After a refusal the slots stay filled and a notice explains
                        // it; after an unreadable reply the button simply works again.
                        sending_ = false;
                        setSendable(complete());
                        if (outcome && outcome->accepted)
                            return open("plovex_album", {{"al_id", screenAccount(game)},
                                                         {"ex_id", outcome->exhibition},
                                                         {"album_page", 1}});
                        if (outcome)
                            showNotice(shell, modal, tr("entry_refused"));
                    }));
    }

    const std::int64_t exhibition_;
    const int limit_;
    const int rows_;
    const int pages_;
    const int page_;
    Params::List stampsarray_;
    Params::List used_stamps_;
    Group& grid_;
    PageArrows& arrows_;
    Button* send_ = nullptr;
    bool sending_ = false;
};

} // namespace

void addEntryBuilderScene(Shell& shell) {
    shell.addScene<BuilderScreen>("plovex_send");
}

} // namespace quimbrell::exhibitions
