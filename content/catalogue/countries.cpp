/*
 * Builds the country list from the ISO table of the iso-codes package and its Russian
 * translations, both read from the installed files. A further table then replaces the names of
 * chosen countries with its own. Codes are put in lower case first, and that is the form in which
 * the table must give them.
 */
#include "content/catalogue/countries.h"

#include "content/catalogue/table.h"
#include "content/generator/files.h"
#include "content/generator/job.h"
#include "content/generator/sources.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <algorithm>

namespace quimbrell::content {
namespace {

constexpr auto kPackage = "iso-codes";

/// Reads a gettext file itself: gettext would translate only if a Russian locale were installed.
QHash<QString, QString> readTranslations(const QString& path) {
    const QByteArray file = readFile(path);
    const auto word = [&](qsizetype offset) {
        if (offset + 4 > file.size())
            throw Error(path + " is cut short");
        return qFromLittleEndian<quint32>(file.constData() + offset);
    };
    if (word(0) != 0x950412de)
        throw Error(path + " is not a little-endian gettext file");
    // A table entry is two 32-bit words, the length and then the position of a string. For entry 2
    // of a table at 28 the length is at 44 and the position at 48.
    const auto text = [&](qsizetype table, qsizetype index) {
        return QString::fromUtf8(file.mid(word(table + 8 * index + 4), word(table + 8 * index)));
    };
    QHash<QString, QString> translations;
    // The header holds the number of strings at 8, and at 12 and 16 the positions of the tables of
    // originals and translations.
    for (quint32 i = 0; i < word(8); ++i)
        translations[text(word(12), i)] = text(word(16), i);
    return translations;
}

} // namespace

std::vector<Country> readCountries(const QString& everydayNames) {
    const auto russian =
        readTranslations(Sources::debianFile(kPackage, "/usr/share/locale/ru/LC_MESSAGES/iso_3166-1.mo"));
    const auto list = QJsonDocument::fromJson(
        readFile(Sources::debianFile(kPackage, "/usr/share/iso-codes/json/iso_3166-1.json")));

    std::vector<Country> countries;
    for (const QJsonValue entry : list["3166-1"].toArray()) {
        const QString formal = entry["name"].toString();
        const QString common = entry["common_name"].toString(formal);
        // The Russian name is sought under the common name, then the formal one; failing both, the
        // English name stands in.
        countries.push_back({entry["alpha_2"].toString().toLower(),
                             russian.value(common, russian.value(formal, common)), common});
    }
    for (const Row& row : readTable(everydayNames)) {
        const auto country = std::ranges::find(countries, row.text("code"), &Country::code);
        if (country == countries.end())
            throw row.error("unknown country " + row.text("code"));
        *country = {row.text("code"), row.text("name"), row.text("en")};
    }
    return countries;
}

} // namespace quimbrell::content
