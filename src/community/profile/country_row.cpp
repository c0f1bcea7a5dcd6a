/*
 * Shows the player's country as a flag and a name, and lets another be picked from a sorted list.
 * The constructor reads the stored code and finds its name in the catalogue; a tap in the chooser
 * goes through `choose`, which saves the code, updates the state in memory and redraws the row.
 * Both paths end in `show`, so the flag and the name change together.
 */
#include "community/profile/country_row.h"

#include "community/stationery.h"
#include "shell/windows/list_window.h"

namespace quimbrell::community {
namespace {

constexpr Size kFlag{38, 38};
constexpr double kCountryY = 62;
constexpr double kListRow = 52;

} // namespace

CountryRow::CountryRow(Shell& shell, double top, Group& windows) : Panel(shell) {
    Sheet& sheet = add<Sheet>(Rect(kSheetLeft, top, kSheetWidth, kHeight));
    sheet.addText(tr("user_country"), serif(20).colored(kFadedInk), {kSheetPadding, 24}, Anchor::Left);
    sheet.add<Button>(shell, kButton, tr("choose_country"), Point(kSheetWidth - 105, kHeight / 2 + 2),
                      [this, &windows] { openChooser(windows); });
    country_ = &sheet.addGroup({kSheetPadding, kCountryY});

    const std::string& code = game.state.allSettingsArray.userlang;
    const auto& countries = game.catalogue.countries();
    const auto found = std::ranges::find(countries, code, &Country::lower);
    // The name is in Russian only for the code "ru" and in English for the rest. An unknown code
    // leaves the name empty.
    show(code, found == countries.end() ? "" : code == "ru" ? found->name_ru : found->name_en);
}

void CountryRow::show(const std::string& code, const std::string& name) {
    // The same group is used for every country shown, so the former flag and name must go first.
    country_->clear();
    addFlag(*country_, code, kFlag, {kFlag.width / 2 + 2, 0});
    country_->addText(name, serifBold(26).cutTo(330), {kFlag.width + 14, 0}, Anchor::Left);
}

void CountryRow::openChooser(Group& windows) {
    const auto name =
        game.translation_main.language() == Language::Russian ? &Country::name_ru : &Country::name_en;
    std::vector<Country> countries = game.catalogue.countries();
    // Sorts a local copy by the name that the list displays, which leaves the catalogue's own
    // order alone.
    std::ranges::sort(countries, {}, name);

    ListWindow& window = windows.add<ListWindow>(shell, tr("choose_country"));
    window.list().setRows({countries.size(), kListRow}, [=, this, &window](Group& row, std::size_t index) {
        const Country& country = countries[index];
        addFlag(row, country.lower, kFlag, {30, kListRow / 2});
        ListWindow::addTextRow(row, country.*name, 46);
        // Holds copies of the country and the member pointer. Removing the window comes last,
        // because this handler belongs to a row inside it.
        row.onTap([=, this, &window] {
            choose(country.lower, country.*name);
            window.remove();
        });
    });
}

void CountryRow::choose(const std::string& code, const std::string& name) {
    game.settings.setText("userlang", code);
    game.state.allSettingsArray.userlang = code;
    show(code, name);
}

} // namespace quimbrell::community
