// The older list of lots: those of one stamp, in all its variants. No other screen leads here.

#include "auction/screens/table_screen.h"

namespace quimbrell::auction {
namespace {

// The 360 is the sum of the first two columns, 160 and 200, and the three figure columns share the
// rest equally. Changing either width means changing this number too.
constexpr double kFigureWidth = (kTableWidth - 360) / 3;
constexpr Column kColumns[] = {{160}, {200}, {kFigureWidth}, {kFigureWidth}, {kFigureWidth}};
constexpr TableLayout kLayout{kColumns, 160, 100};
constexpr int kDefaultStamp = 3;

class StampShowroomScreen : public TableScreen {
public:
    // The series name is looked up once, before the request, because all rows belong to one stamp
    // and fillRow reads it from the member. It stays empty when stamp or series is unknown. There
    // is a single request in a visit, so whileHere suffices to guard the reply.
    explicit StampShowroomScreen(Shell& shell) : TableScreen(shell, "auction", kLayout) {
        const int id = params.integer("id", kDefaultStamp);
        const Stamp* const stamp = game.catalogue.stamp(id);
        if (const Series* const series = stamp ? game.catalogue.series(stamp->series) : nullptr)
            seriesName_ = series->name;
        addStampFooter();
        getAllStampLots(game, id, whileHere([this](const Lots& lots) {
                            table.show(lots, std::bind_front(&StampShowroomScreen::fillRow, this));
                        }));
    }

private:
    void fillRow(TableRow& row, const Lot& lot) {
        row.addPicture(lot.unique_stamp_id, kLargePicture);
        row.addText(1, seriesName_);
        row.addFigure(2, lot.bids_amount);
        row.addFigure(3, lot.max_bid);
        row.addFigure(4, lot.buy_it_now);
        row.group.onTap(clicking([this, uid = lot.unique_stamp_id] { openVariantOf(uid); }));
    }

    // The variant is read from the tapped lot's uid, as the rows differ in finish and postmark. A
    // uid that cannot be parsed, or a stamp that the catalogue lacks, brings up the update offer
    // instead.
    void openVariantOf(const std::string& uid) {
        const auto copy = StampUid::parse(uid);
        if (!copy || !game.catalogue.stamp(copy->stamp))
            return updateGame(shell, modal);
        open("auction_stamp_info", stampInfoParams({copy->stamp, copy->foil, copy->stampel}, uid));
    }

    std::string seriesName_;
};

} // namespace

void addStampShowroomScene(Shell& shell) {
    shell.addScene<StampShowroomScreen>("auction_stamp_showroom");
}

} // namespace quimbrell::auction
