// One copy of an exhibition entry, to look at.
#include "collection/detail/stamp_card.h"
#include "collection/screens.h"
#include "shell/frame/screen.h"

namespace quimbrell::collection {
namespace {

constexpr double kBottomMargin = 30;

// Shows the copy named by stampID, or kDefaultCopy without one. The card fits itself to the bottom
// passed here, 30 above the screen's lower edge, shrinking to half its size at most.
class ExhibitionCardScreen : public Screen {
public:
    explicit ExhibitionCardScreen(Shell& shell) : Screen(shell, {}) {
        content.add<StampCard>(shell, CardContents{.uid = params.text("stampID", kDefaultCopy),
                                                   .bottom = area().height - kBottomMargin});
    }
};

} // namespace

void addExhibitionCardScene(Shell& shell) {
    shell.addScene<ExhibitionCardScreen>("plovex_stamp_info");
}

} // namespace quimbrell::collection
