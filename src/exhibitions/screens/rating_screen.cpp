// The server's rating tables of all players: the global one on a podium and in two columns, and eight more.

#include "engine/display/scroll_view.h"
#include "exhibitions/controls/cup.h"
#include "exhibitions/controls/hall_decor.h"
#include "exhibitions/controls/leader_column.h"
#include "exhibitions/screens/screens.h"
#include "shell/frame/screen.h"

namespace quimbrell::exhibitions {
namespace {

constexpr double kViewLeft = 34;
constexpr double kViewWidth = 700;
constexpr double kViewTop = 53;
constexpr double kMiddle = kViewWidth / 2;
constexpr Point kTitle{kMiddle, 75};
constexpr Point kPodiumAt{kMiddle, 470};
// Indexed by place minus one, and used for the cup, its shadow and the height of the winner's
// name, so all three shrink together from the first step to the third.
constexpr std::array<double, 3> kCupScales = {1.0, 0.9, 0.8};
constexpr Size kCupShadow{130, 20};
constexpr double kNameAboveCup = 12;
constexpr double kGlobalHeading = 640;
constexpr double kRowHeight = 34;
/// The columns keep clear of the curtain's drapes, which hang over the view's edges.
constexpr double kColumnWidth = 290;
constexpr double kLeftColumn = 28;
constexpr double kRightColumn = kViewWidth / 2 + 12;
// A level's rows begin 56 below its top and seven rows of 34 take 238, so 340 leaves 46 before the
// next level's rule.
constexpr double kLevelHeight = 340;
// The last place in the global columns. Places 4 to 17 are fourteen, which show() splits as seven
// and seven, so a change here needs the literal sevens changed as well.
constexpr int kGlobalRows = 17;
constexpr int kTableRows = 7;

// `key` names the table both in the request to readLeaders and in the lookup in show(), `ownKey`
// is the reply key paired with it, and `heading` is the key of a translated text.
struct TableSpot {
    const char* key;
    const char* ownKey;
    const char* heading;
};

/// Two to a level, the left one first.
constexpr std::array<TableSpot, 8> kTables = {
    TableSpot{"completed_series", "user_completed_series", "completed_series_leaders"},
    {"rating", "user", "foil"},
    {"mythic", "user_mythic", "mythic_leaders"},
    {"stampel", "user_stampel", "stampel"},
    {"plovex", "user_plovex", "plovex_leaders"},
    {"ufr", "user_ufr", "ufr_leaders"},
    {"stampel_foil", "user_stampel_foil", "stampel_foil_leaders"},
    {"ualt", "user_ualt", "ualt_leaders"}};

// The constructor draws everything that needs no reply and then asks for the tables; show() later
// lays names and rows over that fixed page. Both work out positions from the same constants and
// kTables, so a shift made in only one of them separates the rows from their headings.
class RatingScreen : public Screen {
public:
    explicit RatingScreen(Shell& shell)
        : Screen(shell, {.background = "images/zalslavy-wood-bg"}),
          view_(content.add<ScrollView>(Rect(kViewLeft, kViewTop, kViewWidth, area().height - kViewTop))),
          page_(view_.content()) {
        game.events.clearNotifications();
        addCurtain(controls);
        addTitle(page_, tr("rating"), kTitle);
        // The steps in kPodiumSteps are offsets from the middle of the podium's top edge; show()
        // repeats this sum to find the same feet.
        const Point podiumTop = kPodiumAt - Point(0, kPodium.height / 2);
        page_.addImage("images/lotereya-podium", kPodium, kPodiumAt);
        for (std::size_t place = 0; place < 3; ++place) {
            const Point foot = podiumTop + kPodiumSteps[place];
            page_.addImage("images/zalslavy-cup-shadow", kCupShadow * kCupScales[place], foot);
            addCup(page_, 5, 0, foot, kCupScales[place]);
        }
        addShelf(page_, {kMiddle, kPodiumAt.y + kPodium.height / 2});
        addHeading(tr("global_leaders"), kGlobalHeading, kMiddle, 28);
        page_.addRect({kMiddle, kGlobalHeading + 40, 1, kRowHeight * 7}, {.fill = kFadedInk.withAlpha(0.3)});
        // Eight tables make four levels. Level 2, side 1 is kTables[5], the "ufr" table.
        for (std::size_t level = 0; level < kTables.size() / 2; ++level) {
            const double top = levelTop(level);
            addRule(page_, {kMiddle, top}, kViewWidth - 20);
            for (const std::size_t side : {0, 1}) {
                const TableSpot& spot = kTables[level * 2 + side];
                // Compared as a string_view because comparing two `const char*` values would
                // compare addresses rather than letters.
                const bool smaller = std::string_view(spot.key) == "plovex";
                addHeading(tr(spot.heading), top + 28, side == 0 ? kMiddle / 2 : kMiddle * 1.5,
                           smaller ? 20 : 23);
            }
        }
        // Reaches from the top of the page to 40 below the last level: 2328 + 40 = 2368. It is set
        // before the reply, so it does not depend on which tables arrive.
        page_.addZone({0, 0, kViewWidth, levelTop(kTables.size() / 2) + 40});
        std::vector<std::pair<std::string, std::string>> keys{{"global", "user_global"}};
        for (const TableSpot& spot : kTables)
            keys.emplace_back(spot.key, spot.ownKey);
        // The callback uses the screen and may be due after the player has left, hence whileHere.
        // It holds its own copy of `keys`, since the constructor's local is gone by then. A reply
        // that readLeaders cannot read leaves the headings without rows.
        const Guarded<const Reply&> shown = whileHere([this, keys](const Reply& reply) {
            if (const auto leaders = readLeaders(reply, keys))
                show(*leaders);
        });
        game.gateway.post(endpoint::kProduct, Form("foilRating").add("userid", game.state.userid),
                          [shown](const Reply& reply) { shown(reply); });
    }

private:
    // Level 0 starts at 640 + 60 + 238 + 30 = 968, below the global columns, and each further
    // level 340 lower. Passing the number of levels gives the bottom of the last one.
    static double levelTop(std::size_t level) {
        return kGlobalHeading + 60 + kRowHeight * 7 + 30 + level * kLevelHeight;
    }

    // Takes y before x, the reverse of Point.
    void addHeading(const std::string& text, double y, double x, double size) {
        page_.addText(text, serifBold(size).embossed().within(kColumnWidth), {x, y});
    }

    // The figure is read from "foils" whichever table is shown. The player's id goes to
    // leaderSlots along with the range of places.
    ColumnRows rowsOf(const LeaderTable& table, int first, int last, bool purify) const {
        return {.slots = leaderSlots(table, first, last, game.state.userid),
                .figure = [](const ShownRow& row) { return row.row.value("foils"); },
                .purify = purify};
    }

    void show(const LeaderReply& leaders) {
        const ColumnLook look{kColumnWidth, kRowHeight};
        if (const auto global = leaders.tables.find("global"); global != leaders.tables.end()) {
            const Point podiumTop = kPodiumAt - Point(0, kPodium.height / 2);
            // Places count from 1 in the reply but from 0 in the step and scale arrays. A place
            // missing from the reply leaves its cup standing without a name.
            for (int place = 1; place <= 3; ++place)
                if (const auto row = global->second.rows.find(place); row != global->second.rows.end()) {
                    const Point foot = podiumTop + kPodiumSteps[place - 1];
                    const double top = foot.y - kCup.height * kCupScales[place - 1] - kNameAboveCup;
                    addPodiumName(shell, page_, row->second, {foot.x, top},
                                  concat(tr("points"), " ", row->second.value("foils")));
                }
            const double rowsTop = kGlobalHeading + 40;
            // One mark runs through both columns: a player listed at the left keeps the last place for its
            // holder.
            ColumnRows left = rowsOf(global->second, 4, kGlobalRows, true);
            // Both halves come from one list: the left keeps its first seven slots, places 4 to
            // 10, and the right drops those same seven. Building them separately would break the
            // single mark described above.
            ColumnRows right = left;
            left.slots.resize(7);
            right.slots.erase(right.slots.begin(), right.slots.begin() + 7);
            addLeaderColumn(shell, page_, {kLeftColumn, rowsTop}, look, left);
            addLeaderColumn(shell, page_, {kRightColumn, rowsTop}, look, right);
        }
        // Repeats the constructor's layout: an even index goes left, and half the index is the
        // level. Index 5 goes right at 968 + 2 * 340 + 56 = 1704. An absent table is skipped
        // without moving the others.
        for (std::size_t index = 0; index < kTables.size(); ++index) {
            const auto table = leaders.tables.find(kTables[index].key);
            if (table == leaders.tables.end())
                continue;
            const double left = index % 2 == 0 ? kLeftColumn : kRightColumn;
            addLeaderColumn(shell, page_, {left, levelTop(index / 2) + 56}, look,
                            rowsOf(table->second, 1, kTableRows, false));
        }
    }

    // Must stay declared before `page_`, which is initialised from it; members are initialised in
    // order of declaration.
    ScrollView& view_;
    Group& page_;
};

} // namespace

void addRatingScene(Shell& shell) {
    shell.addScene<RatingScreen>("foil_rating");
}

} // namespace quimbrell::exhibitions
