// The board of players that others have reported as cheaters, and the form to report one.

#include "exhibitions/controls/hall_decor.h"
#include "exhibitions/controls/leader_column.h"
#include "exhibitions/screens/screens.h"
#include "shell/controls/input_field.h"
#include "shell/frame/screen.h"
#include "shell/windows/reply_windows.h"

namespace quimbrell::exhibitions {
namespace {

constexpr double kHeading = 165;
constexpr double kRowsTop = 200;
constexpr double kRowHeight = 30;
// Shown as two columns of ten. The upright line between them and the split in `show` use that ten
// directly, so changing this number alone is not enough.
constexpr int kRows = 20;
constexpr double kColumnWidth = 320;
constexpr double kLeftColumn = 34;
constexpr double kRightColumn = 414;
constexpr double kDescription = 530;
constexpr double kShelf = 590;
constexpr Point kClaimAmount{730, 672};
constexpr InputLook kNickLook{.plate = "images/input-nick", .size = {320, 56}};
constexpr InputLook kMessageLook{
    .plate = "images/input-message", .size = {320, 170}, .lines = TextField::Lines::Many, .text = serif(20)};
constexpr Point kNick{204, 712};
constexpr Point kMessage{204, 842};
constexpr Point kExplanation{574, 752};
constexpr Point kSend{574, 882};

// The report form is built at once and works by itself, while the board above it stays empty until
// its reply arrives.
class CheatersScreen : public Screen {
public:
    explicit CheatersScreen(Shell& shell) : Screen(shell, {.background = "images/zalslavy-wood-bg"}) {
        game.events.clearNotifications();
        addCurtain(background);
        addTitle(background, tr("rating"));
        background.addText(tr("cheat_rating"), serifBold(26).embossed().within(600), {kCenterX, kHeading});
        addRule(background, {kCenterX, kHeading + 22});
        // An upright line between the columns, as tall as ten rows: 10 * 30 = 300, from 200 down
        // to 500.
        background.addRect({kCenterX, kRowsTop, 1, kRowHeight * 10}, {.fill = kFadedInk.withAlpha(0.3)});
        background.addText(tr("cheat_rating_desc"), italic(18).wrapped(660).within(660, 60),
                           {kCenterX, kDescription});
        addShelf(background, {kCenterX, kShelf});
        background.addText(tr("claim_amount"), serif(16).within(300), kClaimAmount, Anchor::Right);

        nick_ = &content.add<InputField>(kNickLook, kNick, tr("cheater_nick"));
        message_ = &content.add<InputField>(kMessageLook, kMessage, tr("message_text") + "...");
        content.addText(tr("cheater_desc"), serif(18).wrapped(300).within(300, 130), kExplanation);
        content.add<Button>(shell, kWideGreenButton, tr("send"), kSend, [this] { report(); });

        // Guarded, because `show` adds the columns to this screen. A reply without a "rating"
        // table leaves the board empty.
        const Guarded<const Reply&> shown = whileHere([this](const Reply& reply) {
            const auto leaders = readLeaders(reply, {{"rating", "user"}});
            if (leaders && leaders->tables.contains("rating"))
                show(leaders->tables.at("rating"));
        });
        game.gateway.post(endpoint::kProduct, Form("cheatersRating").add("userid", game.state.userid),
                          [shown](const Reply& reply) { shown(reply); });
    }

private:
    void show(const LeaderTable& table) {
        // Nobody is marked here: the own row takes the last place whenever it comes.
        const auto slots = leaderSlots(table, 1, kRows, game.state.userid, {.marksOwn = false});
        const ColumnLook look{kColumnWidth, kRowHeight, 18, "images/skull"};
        // Writes the two counts with a slash between them and a star for the row whose id is 1, as
        // in "12 / 40*".
        const auto figure = [](const ShownRow& row) {
            return concat(row.row.value("foils"), " / ", row.row.value("submissions"),
                          row.row.id == "1" ? "*" : "");
        };
        // Positions count from 0 and the printed places from 1.
        const auto number = [](const ShownRow&, std::size_t position) { return toText(position + 1); };
        // The slots are cut at the tenth, which needs at least ten of them; `kRows` asks for
        // twenty.
        addLeaderColumn(shell, content, {kLeftColumn, kRowsTop}, look,
                        {{slots.begin(), slots.begin() + 10}, figure, number});
        // Positions start at 0 again in the second column, so ten is added first: its top row is 0
        // + 10 and prints as 11.
        const auto secondHalf = [number](const ShownRow& row, std::size_t position) {
            return number(row, position + 10);
        };
        addLeaderColumn(shell, content, {kRightColumn, kRowsTop}, look,
                        {{slots.begin() + 10, slots.end()}, figure, secondHalf});
    }

    /// Every tap sends the report again, with the texts as they stand.
    void report() {
        // The callback takes the shell and not the screen, so the answer is handled even when the
        // player has left this scene in the meantime.
        game.gateway.post(endpoint::kProduct,
                          Form("cheaterInvite")
                              .add("userid", game.state.userid)
                              .add("invited", nick_->text())
                              .add("text", message_->text()),
                          [&shell = shell](const Reply& reply) { inviteApproved2(shell, reply); });
    }

    // Both fields are made by `content` in the constructor, before the send button exists, so
    // `report` can use them without a null check.
    InputField* nick_ = nullptr;
    InputField* message_ = nullptr;
};

} // namespace

void addCheatersScene(Shell& shell) {
    shell.addScene<CheatersScreen>("blacklist");
}

} // namespace quimbrell::exhibitions
