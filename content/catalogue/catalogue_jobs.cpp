/*
 * Reads the catalogue and the countries while planning, then adds the jobs that depend on them:
 * the database, the flags, the postmarks and one or two designs for each stamp. The database
 * itself is written later, when its job runs on the data it captured.
 */
#include "content/catalogue/catalogue_jobs.h"

#include "content/catalogue/database.h"
#include "content/catalogue/flags.h"
#include "content/catalogue/postmarks.h"
#include "content/catalogue/stamps/stamp_jobs.h"

namespace quimbrell::content {
namespace {

void addDatabaseJob(Plan& plan, const Catalogue& catalogue, const std::vector<Country>& countries) {
    QString countryNames;
    for (const Country& country : countries)
        countryNames += country.code + country.ru + country.en;
    // The country names come from system packages, outside the project's own files, so their text
    // enters the fingerprint directly. The lock file stands for the npm packages behind
    // ForeignNames.
    plan.jobs.push_back({{"data.db"},
                         fingerprint({plan.sources.ownFingerprint({"catalogue", "package-lock.json"}),
                                      countryNames.toUtf8()}),
                         [catalogue, countries, &sources = plan.sources](const QStringList& paths) {
                             // The catalogue and countries are copies, since the originals end
                             // with addCatalogueJobs. The sources are a reference, so the plan
                             // must outlive this job.
                             writeDatabase(paths[0], catalogue, countries, ForeignNames(sources));
                         }});
    plan.credits.add({"Country names (Debian iso-codes)", "LGPL-2.1 or later"}, "data.db");
    plan.credits.add({"Names of things, from the Unicode CLDR (npm emojibase-data)", "MIT"}, "data.db");
    plan.credits.add(StarAtlas::credit(), "data.db");
}

} // namespace

void addCatalogueJobs(Plan& plan) {
    const Catalogue catalogue = readCatalogue(plan.sources.ownFile("catalogue/data"));
    const std::vector<Country> countries =
        readCountries(plan.sources.ownFile("catalogue/data/countries.txt"));
    addDatabaseJob(plan, catalogue, countries);
    addFlagJobs(plan, countries);
    addPostmarkJobs(plan, catalogue.postmarks);

    StampJobs stampJobs(plan);
    for (const Stamp& stamp : catalogue.stamps) {
        // Stamp 12 gives "stamp12", and "stamp12_alt" if it has an alternative.
        const QString stem = QString("stamp%1").arg(stamp.id);
        stampJobs.add(stem, stamp.design);
        if (stamp.alternative)
            stampJobs.add(stem + "_alt", *stamp.alternative);
    }
}

} // namespace quimbrell::content
