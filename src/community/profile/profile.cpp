// The profile: the player's name and account, friends, the collection's figures, the country and the wealth.

#include "community/profile/country_row.h"
#include "community/profile/friend_windows.h"
#include "community/profile/statistics.h"
#include "community/scenes.h"
#include "community/stationery.h"
#include "engine/display/scroll_view.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/login_window.h"

namespace quimbrell::community {
namespace {

constexpr int kInviteStamp = 180;
constexpr Color kModeratorInk{214, 110, 14};
constexpr double kEmailSignInAlpha = 0.5;
/// A shorter screen has no room for the table of completed series.
constexpr double kTallScreen = 1160;

constexpr double kNameY = 134;
constexpr double kNameLeft = 132;
constexpr Point kAccountAt{560, kNameY};
constexpr double kBlocksTop = 187;
constexpr Size kFriendBlock{303, 290};
constexpr double kTableHeight = 150;
constexpr double kGap = 14;

// One column of a table: the key of its caption and the figure as finished text. The key is only a
// view, so the string behind it must outlive the table's building; the callers pass literals.
struct Column {
    std::string_view key;
    std::string figure;
};

// Sends the server the wealth worked out by `addFigures`, the same amount that the player sees in
// the table.
void updateTax(Game& game, Coins wealth) {
    game.gateway.post(endpoint::kFamily,
                      Form("updateTax").add("userid", game.state.userid).add("tax", wealth));
}

/// Its windows lie among the controls, under the status bar, which therefore stays usable.
class ProfileScreen : public Screen {
public:
    // The name, the account and the friend blocks stand at fixed heights, while the figures below
    // them are stacked by `nextRow`. The tutorial step comes last, when everything on the page
    // exists.
    explicit ProfileScreen(Shell& shell)
        : Screen(shell, {}), page_(content.add<ScrollView>(pageFrame(area().height)).content()) {
        addTitle(page_, tr("profile"), kPageTitle);
        addName();
        addAccount();
        addFriendBlocks();
        addFigures();
        shell.tour.show_tutorial_step();
    }

private:
    // A moderator's name moves up by 13 to make room for the mark, which stands 18 below the row's
    // middle. A player without a name is shown under a translated general word.
    void addName() {
        const bool moderator = game.state.allSettingsArray.is_moderator == 1;
        page_.addImage("images/profile-person", {44, 44}, {kSheetLeft + 24, kNameY});
        page_.addText(game.state.username.empty() ? tr("user") : game.state.username,
                      serifBold(28).cutTo(280), {kNameLeft, kNameY - (moderator ? 13 : 0)}, Anchor::Left);
        if (moderator)
            page_.addText(concat("[", tr("moderator"), "]"), serifBold(20).colored(kModeratorInk),
                          {kNameLeft, kNameY + 18}, Anchor::Left);
    }

    void addAccount() {
        // Either a stored `gc_id` or a non-zero `vk` counts as linked. This decides the button's
        // colour, its second line and the tick; a press opens the login window in both cases.
        const bool linked = !game.settings.text("gc_id").empty() || game.settings.integer("vk") != 0;
        Button& button =
            page_.add<Button>(shell, linked ? kWideGreenButton : kWideRedButton,
                              concat(tr("profile_account_auth1"), "\n",
                                     tr(linked ? "profile_account_auth2" : "profile_account_auth3")),
                              kAccountAt, [this] { showLogin(); });
        button.silent();
        if (linked)
            button.addImage("images/checkbox-galko", {46, 45}, {-92, -3});
    }

    // The window lies in `controls`. `gameNetworkFound` reads the setting whenever it is asked, so
    // an id stored while the window is open is noticed.
    void showLogin() {
        Settings& settings = game.settings;
        controls.add<LoginWindow>(
            shell,
            LoginRules{.gameNetworkFound = [&settings] { return !settings.text("gc_id").empty(); },
                       .vkNamed = [&settings](const std::string& name) { settings.setText("vkName", name); },
                       .silent = true,
                       .emailAlpha = kEmailSignInAlpha});
    }

    // The right-hand block shows a random landscape stamp in foil, picked anew each time the
    // screen is built. Without landscapes the id is 0, and `addFriendBlock` then leaves the
    // picture out if the catalogue has no such stamp.
    void addFriendBlocks() {
        const auto landscapes = game.catalogue.stampsWhere(&Stamp::landscape);
        const int shown = landscapes.empty() ? 0 : game.random.pick(landscapes)->id;
        addFriendBlock(kSheetLeft, {.stamp = kInviteStamp}, "invite_friend", "invite", showInviteWindow);
        // Subtracting the block's own width of 303 lines its right edge up with that of the sheets
        // below.
        addFriendBlock(kSheetLeft + kSheetWidth - kFriendBlock.width, {.stamp = shown, .foil = kFoil},
                       "tell_friend", "tell", showTellFriendWindow);
    }

    // Draws one block: a dimmed stamp, a label and a button. `showWindow` is a plain function
    // pointer, which the button's handler copies and calls with `controls` as the layer.
    void addFriendBlock(double left, const StampUid& copy, std::string_view labelKey,
                        std::string_view buttonKey, void (*showWindow)(Shell&, Group&)) {
        constexpr double middle = kFriendBlock.width / 2;
        Sheet& block = page_.add<Sheet>(Rect(left, kBlocksTop, kFriendBlock.width, kFriendBlock.height));
        if (game.catalogue.stamp(copy.stamp))
            addCopy(game, block, copy.text(), {middle, 88}, {220, 144}).setAlpha(kDimmed);
        block.addText(tr(labelKey), serifBold(23).within(kFriendBlock.width - 30), {middle, 184});
        block.add<Button>(shell, kButton, tr(buttonKey), Point(middle, 243),
                          [this, showWindow] { showWindow(shell, controls); });
    }

    // The rows are read once, so the counts and the wealth describe the same state of the
    // collection. The wealth is also worked out once and serves both the table and the server.
    void addFigures() {
        const std::vector<CopyRow> rows = game.collection.rows();
        const Statistics figures = statisticsOf(rows, game.catalogue);
        const Coins wealth = calcTax(game.wallet.get_balance(), rows);
        addTable("stamps_in_collection2", {{"profile_unique", toText(figures.unique)},
                                           {"profile_foil", toText(figures.foil)},
                                           {"profile_mythical", toText(figures.mythical)},
                                           {"profile_total", toText(figures.total)}});
        // The order of these calls is the order on the page, since each takes the next free place.
        // A short screen drops the completed series and puts the wealth above the country; a tall
        // one puts the country first.
        if (area().height < kTallScreen) {
            addWealth(wealth);
            addCountry();
        } else {
            addTable("completed_series", {{"profile_regular", toText(figures.plainSeries)},
                                          {"profile_foil", toText(figures.foilSeries)}});
            addCountry();
            addWealth(wealth);
        }
        updateTax(game, wealth);
    }

    // The rate and the packet price are derived from the wealth passed in, while the discount is a
    // constant that does not depend on the player.
    void addWealth(Coins wealth) {
        addTable("profile_tax_info", {{"profile_your_money", toText(wealth)},
                                      {"profile_rate", toText(taxRate(wealth))},
                                      {"profile_discount", concat(kPacketReductionPercent, "%")},
                                      {"profile_total2", toText(packetPrice(wealth))}});
    }

    void addCountry() { page_.add<CountryRow>(shell, nextRow(CountryRow::kHeight), controls); }

    void addTable(std::string_view headingKey, const std::vector<Column>& columns) {
        Sheet& sheet = page_.add<Sheet>(Rect(kSheetLeft, nextRow(kTableHeight), kSheetWidth, kTableHeight));
        sheet.addText(tr(headingKey), serifBold(25).within(kSheetTextWidth), {kSheetWidth / 2, 28});
        addRule(sheet, {kSheetWidth / 2, 54}, kSheetTextWidth);
        // The columns share the text width equally, so there must be at least one. `x` is the
        // middle of the current column: it starts half a width in from the padding and moves on by
        // a full width.
        const double width = kSheetTextWidth / std::ssize(columns);
        double x = kSheetPadding + width / 2;
        for (const Column& column : columns) {
            sheet.addText(tr(column.key), serif(20).colored(kFadedInk).within(width - 8), {x, 78});
            Text& figure = sheet.addText(column.figure, serifBold(30).colored(kWineInk), {x, 116});
            // Only a figure too wide for its column is shrunk, so that long sums do not run into
            // their neighbours; the rest keep their normal size.
            if (figure.bounds().width > width - 8)
                figure.fit({width - 8, 0});
            x += width;
        }
    }

    /// Makes room under the rows so far, and returns its top.
    double nextRow(double height) { return std::exchange(top_, top_ + height + kGap); }

    Group& page_;
    // The first free y under the friend blocks: 187 + 290 + 14 = 491. A table of 150 placed there
    // moves it on to 655.
    double top_ = kBlocksTop + kFriendBlock.height + kGap;
};

} // namespace

void addProfileScene(Shell& shell) {
    shell.addScene<ProfileScreen>("profile");
}

} // namespace quimbrell::community
