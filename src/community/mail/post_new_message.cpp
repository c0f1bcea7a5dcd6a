// The composer: a recipient, a text and up to three copies.

#include "community/mail/mail.h"
#include "community/scenes.h"
#include "community/stationery.h"
#include "shell/controls/input_field.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/copy_picker.h"

namespace quimbrell::community {
namespace {

// Also the end of the message key: show_message_limit looks up "msglimit99", so a new limit needs
// a new translation.
constexpr int messages_limit = 99;

// The 100 reserved at the right matches the width of kContactsButton, which lies over that end of
// the plate.
constexpr InputLook kRecipient{
    .plate = "images/pochta-recipient", .size = {kSheetWidth, 76}, .reserved = 100};
constexpr Point kRecipientAt{kCenterX, 200};
constexpr Rect kContactsButton{kSheetLeft + kSheetWidth - 100, kRecipientAt.y - 38, 100, 76};
constexpr double kContactRow = 52;
constexpr double kTextTop = 300;
constexpr double kLabelLift = 26;
constexpr Size kSlot{194, 146};
// Slots of 194 at this distance leave 19 between them.
constexpr double kSlotPitch = 213;
/// The slots keep to the footer, and the text box takes the room that is left.
constexpr double kSlotsAboveFooter = 110;
constexpr double kTextAboveSlots = 150;

// Opened from the forum, the composer is put into the history; from elsewhere it is not. The
// constructor asks for this before the base class is built, while the top entry still tells where
// the player came from.
StackRule stackRule(const Game& game) {
    return game.navigation.top() == "forum" ? StackRule::Always : StackRule::Never;
}

// Collects a draft and sends it in steps: the server's consent, the player's confirmation, then
// queueLetter. The chosen copies live in draft_ from the start, while the recipient and the text
// stay in their fields until confirm_send_true copies them.
class ComposerScreen : public Screen {
public:
    explicit ComposerScreen(Shell& shell)
        : Screen(shell, {.stack = stackRule(shell.game), .titleKey = "new_message"}),
          recipient_(content.add<InputField>(kRecipient, kRecipientAt, tr("enter_username"))),
          text_(addTextBox()), slotLayer_(content.addGroup({kCenterX, slotsY()})) {
        // The forum passes the author's login under this name when the player taps it.
        if (params.has("name"))
            recipient_.setText(params.text("name"));
        content.addZone(kContactsButton).onTap(clicking([this] { chooseContact(); }));
        addLabel("message_text", kTextTop);
        addLabel("attached_stamps", slotsY() - kSlot.height / 2 - 8);
        redraw_attach();
        addButtons();
    }

private:
    double slotsY() const { return footerTop() - kSlotsAboveFooter; }

    InputField& addTextBox() {
        // The box ends 150 above the middle of the slots. With the footer at 1100 the slots are at
        // 990, so the box reaches from 300 to 840.
        const Rect box(kSheetLeft, kTextTop, kSheetWidth, slotsY() - kTextAboveSlots - kTextTop);
        return content.add<InputField>(InputLook{"images/pochta-text", box.size(), TextField::Lines::Many},
                                       box.center());
    }

    void addLabel(std::string_view key, double above) {
        content.addText(tr(key), serifBold(25), {kSheetLeft + 4, above - kLabelLift}, Anchor::Left);
    }

    void addButtons() {
        // Judged once, when the screen is built: 98 letters sent today still allow one, and 99 do
        // not. The dimmed button can still be pressed, and then explains the limit.
        const bool mayWrite = game.state.today_outbox < messages_limit;
        const auto [send, cancel] =
            addFooter({tr("send"), [this, mayWrite] { mayWrite ? confirm_send() : show_message_limit(); }},
                      {tr("cancel"), [this] { game.navigation.canGoBack() ? shell.back() : open("menu"); }});
        send->setAlpha(mayWrite ? 1 : kDimmed);
    }

    void redraw_attach() {
        // All three slots are drawn again from draft_, so each change to it has to be followed by
        // this call.
        slotLayer_.clear();
        for (int slot = 0; slot < std::ssize(draft_.slots); ++slot) {
            // Slot 1 is the middle one: the three stand at -213, 0 and 213.
            const Point at{(slot - 1) * kSlotPitch, 0};
            if (draft_.slots[slot].empty()) {
                slotLayer_.addImage("images/pochta-attach", kSlot, at).onTap(clicking([this, slot] {
                    attach_stamp(slot);
                }));
                continue;
            }
            const Node& copy = addCopy(game, slotLayer_, draft_.slots[slot], at, kSlot, kSmallPicture);
            // Placed by the drawn copy's own corner, 10 in from each edge, not by the corner of
            // the slot.
            slotLayer_
                .addImage("images/del", {46, 46}, copy.bounds().point(Anchor::TopRight) + Point(-10, 10))
                .onTap(clicking([this, slot] { fill(slot, {}); }));
        }
    }

    // An empty id empties the slot, which is how the delete icon uses it.
    void fill(int slot, const std::string& uid) {
        draft_.slots[slot] = uid;
        redraw_attach();
    }

    void attach_stamp(int slot) {
        // Leaves out copies that already lie in any of the three slots, so one copy is not
        // attached twice. The list is taken when the picker opens.
        const auto notAttached = [attached = draft_.slots](const CopyRow& row) {
            return std::ranges::count(attached, row.stamp_unique_id) == 0;
        };
        modal.add<CopyPicker>(shell, PickerOffer{.offers = notAttached, .listsEverySeries = true},
                              [this, slot](const CopyRow& picked) { fill(slot, picked.stamp_unique_id); });
    }

    void chooseContact() {
        ListWindow& window = modal.add<ListWindow>(shell, tr("choose_reciever"));
        const std::vector<std::string> logins = contacts(game.letters);
        window.list().setRows({logins.size(), kContactRow},
                              [this, &window, logins](Group& row, std::size_t index) {
                                  ListWindow::addTextRow(row, game.purify_name(logins[index]));
                                  // The field gets the login itself, though the row shows the
                                  // cleaned name. The window goes last, because the row and its
                                  // action belong to it.
                                  row.onTap(clicking([this, &window, login = logins[index]] {
                                      recipient_.setText(login);
                                      window.remove();
                                  }));
                              });
    }

    void show_message_limit() {
        showNotice(shell, modal, tr(concat("msglimit", messages_limit)), opening("menu"), tr("back"));
    }

    void confirm_send() {
        // Bound to this screen, so an answer that comes after the player has left opens no
        // question elsewhere.
        checkSendMail(game, whileHere([this](bool allowed) {
                          if (allowed)
                              confirm_send_true();
                      }));
    }

    void confirm_send_true() {
        // Read now and not when the button was pressed, so what the player typed while waiting for
        // the server is included. An empty recipient or text ends the attempt here.
        draft_.recipient = recipient_.text();
        draft_.text = text_.text();
        if (draft_.recipient.empty() || draft_.text.empty())
            return;
        // Slots less the empty ones: with one of three empty, the question speaks of 2 copies.
        const auto copies = std::ssize(draft_.slots) - std::ranges::count(draft_.slots, "");
        const std::string subject =
            copies > 0 ? concat(tr("letter1"), " ", tr("with"), " ", copies, " ", tr("attach"))
                       : concat(tr("letter1"), " ", tr("without"), " ", tr("attach1"));
        // Several taps bring several consents, and one question is enough.
        modal.clear();
        showQuestion(shell, modal,
                     {{tr("confirm_send"), subject}, tr("send"), [this] { send(); }, tr("cancel")});
    }

    void send() {
        if (queueLetter(game, draft_))
            return open("post");
        // queueLetter has already emptied the slots whose copies are gone, so drawing them again
        // shows which ones. The fields keep their text, and the player can send what is left.
        redraw_attach();
        showNotice(shell, modal, tr("attachment_gone"));
    }

    // Its slots are current at all times; its recipient and text are those of the last
    // confirmation.
    Draft draft_;
    InputField& recipient_;
    InputField& text_;
    // A group of its own, so that redraw_attach can clear the slots without touching the fields
    // and labels.
    Group& slotLayer_;
};

} // namespace

void addComposerScene(Shell& shell) {
    shell.addScene<ComposerScreen>("post_new_message");
}

} // namespace quimbrell::community
