// The partner contest: who brought most friends this month, with a podium of personal stamps and a claim.

#include "exhibitions/controls/hall_decor.h"
#include "exhibitions/controls/leader_column.h"
#include "exhibitions/screens/screens.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/reply_windows.h"

namespace quimbrell::exhibitions {
namespace {

constexpr std::array<double, 3> kStampScales = {0.35, 0.32, 0.30};
constexpr double kSampleScale = 0.8;
constexpr Size kSample{262, 184};
constexpr Size kShadow{130, 20};
constexpr double kNameBlock = 62;
constexpr double kRowHeight = 38;
constexpr int kRowsPerColumn = 6;
constexpr double kColumnWidth = 320;
constexpr double kLeftColumn = 34;
constexpr double kRightColumn = 414;
constexpr ButtonLook kClaimLook{"images/zalslavy-btn1", {171, 66}, serifBold(22)};

constexpr double kDaysBelowShelf = 62;
constexpr double kHeadingBelowShelf = 100;
constexpr double kRowsBelowShelf = 134;
constexpr double kFootnoteAboveBottom = 40;
constexpr Size kFootnote{520, 60};

/// Nothing of the podium comes nearer the title's ornament than this.
constexpr double kTitleClearance = 5;
constexpr double kPodiumTop = kPageTitleBottom + kTitleClearance;
/// From the top of a podium's copy to the top of the flag and the lines over it.
constexpr double kPlaceHeadroom = 95;

/// How far above the podium's top its places reach at most: a portrait copy on every step.
constexpr double tallestPlace() {
    double tallest = 0;
    for (std::size_t nth = 0; nth < kPodiumSteps.size(); ++nth)
        tallest =
            std::max(tallest, kStampFrame.width * kStampScales[nth] - kPodiumSteps[nth].y + kPlaceHeadroom);
    return tallest;
}

/// Where the shelf stands, and the scale of the podium on it.
struct ShelfLayout {
    double stand, podiumScale;
};

/// The shelf keeps to mid-height where the podium fits under the title. It goes lower for a tall podium, yet
/// no lower than leaves the table above the footnote; should the podium still not fit, it shrinks.
ShelfLayout layoutFor(double height) {
    constexpr double podium = kPodium.height + tallestPlace();
    const double lowest =
        height - kFootnoteAboveBottom - kFootnote.height / 2 - kRowsBelowShelf - kRowHeight * kRowsPerColumn;
    const double stand = std::min(std::max(height / 2, kPodiumTop + podium), lowest);
    return {stand, std::min(1.0, (stand - kPodiumTop) / podium)};
}

class PartnerScreen : public Screen {
public:
    explicit PartnerScreen(Shell& shell)
        : Screen(shell, {.background = "images/zalslavy-wood-bg"}), layout_(layoutFor(area().height)),
          stand_(layout_.stand), podium_(podiumOn(content)) {
        game.events.clearNotifications();
        addCurtain(background);
        addTitle(background, tr("rating"));
        addShelf(background, {kCenterX, stand_});
        podiumOn(background).addImage("images/lotereya-podium", kPodium, {0, -kPodium.height / 2});
        const double heading = stand_ + kHeadingBelowShelf;
        background.addText(tr("partner_leaders"), serifBold(26).embossed().within(600), {kCenterX, heading});
        addRule(background, {kCenterX, heading + 24});
        background.addRect({kCenterX, stand_ + kRowsBelowShelf, 1, kRowHeight * kRowsPerColumn},
                           {.fill = kFadedInk.withAlpha(0.3)});
        background.addText(tr("partner_note"),
                           italic(16).wrapped(kFootnote.width).within(kFootnote.width, kFootnote.height),
                           {40, area().height - kFootnoteAboveBottom}, Anchor::Left);
        const Guarded<const Reply&> shown = whileHere([this](const Reply& reply) {
            const auto leaders = readLeaders(reply, {{"rating", "user"}});
            if (leaders && leaders->tables.contains("rating"))
                show(*leaders);
        });
        game.gateway.post(endpoint::kProduct, Form("partnerRating").add("userid", game.state.userid),
                          [shown](const Reply& reply) { shown(reply); });
    }

private:
    /// The podium and what stands on it share one scale, about the middle of the shelf.
    Group& podiumOn(Group& layer) const {
        Group& podium = layer.addGroup({kCenterX, stand_});
        podium.setScale(layout_.podiumScale);
        return podium;
    }

    static Point footOf(int place) { return Point(0, -kPodium.height) + kPodiumSteps[place - 1]; }

    void show(const LeaderReply& leaders) {
        const LeaderTable& table = leaders.tables.at("rating");
        const auto found = leaders.fields.find("days_to_go");
        if (found != leaders.fields.end()) {
            const std::int64_t days = parseInteger(found->second).value_or(0);
            content.addText(concat(tr("partner_date"), " ", days, " ", game.translation_main.daysWord(days)),
                            serifBold(22).cutTo(600), {kCenterX, stand_ + kDaysBelowShelf});
        }
        std::optional<Point> claimAt;
        const auto redemption = leaders.objects.find("redemption");
        for (int place = 1; place <= 3; ++place) {
            const auto row = table.rows.find(place);
            if (row == table.rows.end())
                continue;
            const Rect stamp = addPodiumStamp(place, row->second.value("personal_stamp"));
            addPodiumName(shell, podium_, row->second, {stamp.center().x, stamp.top - kNameBlock + 20},
                          concat(tr("invites_qty"), " ", row->second.value("invites")));
            podium_.addText(concat(tr("reposts_qty"), " ", row->second.value("repost")), serif(18).cutTo(220),
                            {stamp.center().x, stamp.top - 12});
            if (redemption != leaders.objects.end()) {
                const auto flagged = redemption->second.find(toText(place));
                if (flagged != redemption->second.end() && flagged->second == "1")
                    claimAt = controls.fromStage(podium_.toStage(stamp.center()));
            }
        }
        if (claimAt)
            addClaim(*claimAt);

        const ColumnLook look{kColumnWidth, kRowHeight};
        const auto slots = leaderSlots(table, 4, 15, game.state.userid);
        const auto figure = [](const ShownRow& row) {
            return concat(row.row.value("invites"), "/", row.row.value("repost"),
                          row.row.id == "4" ? "*" : "");
        };
        const double top = stand_ + kRowsBelowShelf;
        addLeaderColumn(shell, content, {kLeftColumn, top}, look,
                        {{slots.begin(), slots.begin() + kRowsPerColumn}, figure});
        addLeaderColumn(shell, content, {kRightColumn, top}, look,
                        {{slots.begin() + kRowsPerColumn, slots.end()}, figure});
    }

    /// Returns where the stamp stands, on the podium.
    Rect addPodiumStamp(int place, const std::string& personal) {
        const Point foot = footOf(place);
        podium_.addImage("images/zalslavy-cup-shadow", kShadow, foot);
        const double scale = kStampScales[place - 1];
        Node* stamp = nullptr;
        if (!personal.empty()) {
            stamp = showPostMark(game, podium_, personal);
        } else if (place == 1) {
            stamp = &podium_.addImage("images/personal-stamp", kSample);
            stamp->setScale(kSampleScale / scale);
        } else {
            stamp = showPostMark(game, podium_, placeholder(), kSmallPicture);
        }
        if (!stamp)
            return Rect::around(foot, {});
        stamp->setScale(stamp->scale().x * scale);
        stamp->place(Anchor::Bottom, foot);
        return stamp->bounds();
    }

    /// A foil copy of some rare portrait stamp, new at every opening.
    std::string placeholder() {
        const auto stamps = game.catalogue.stampsWhere([](const Stamp& stamp) {
            return stamp.series != kRareSeries && stamp.type == kRare && stamp.orientation == 2;
        });
        return stamps.empty() ? plainUid(1)
                              : StampUid{.stamp = game.random.pick(stamps)->id, .foil = kFoil}.text();
    }

    void addClaim(Point at) {
        const double size = game.translation_main.language() == Language::English ? 24 : 19;
        claim_ =
            &controls.add<Button>(shell, ButtonLook{kClaimLook.picture, kClaimLook.size, serifBold(size)},
                                  tr("GET"), at, [this] { claim(); });
    }

    /// Once a visit: the answer comes in a window over whatever screen is shown by then.
    void claim() {
        claim_->setEnabled(false);
        const Hashes& hashes = game.hashes;
        game.gateway.post(endpoint::kProduct,
                          Form("partnerStampRequest")
                              .add("userid", game.state.userid)
                              .add("hash", hashes.enhash(hashes.tag("tag.partnerStamp"), game.state.userid)),
                          [&shell = shell](const Reply& reply) { personalStampListener(shell, reply); });
    }

    Button* claim_ = nullptr;
    const ShelfLayout layout_;
    const double stand_;
    Group& podium_;
};

} // namespace

void addPartnerScene(Shell& shell) {
    shell.addScene<PartnerScreen>("partner_rating");
}

} // namespace quimbrell::exhibitions
