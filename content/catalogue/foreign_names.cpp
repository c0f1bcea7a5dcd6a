/*
 * Gathers translations from two npm packages at construction and answers of() from memory. Emoji
 * and planets share one table under a normalised English name; constellations have their own,
 * under their id. Planets are added after the emoji, so a planet's entry replaces an emoji's of
 * the same name.
 */
#include "content/catalogue/foreign_names.h"

#include "content/generator/files.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quimbrell::content {
namespace {

constexpr std::array kLanguages{"it", "es", "de", "fr", "zh", "ja"};

// "The Red Fox" becomes "red-fox". Stamps, emoji and planets all pass through here, so that their
// names can meet.
QString keyOf(const QString& english) {
    QString key = english.toLower().replace(' ', '-');
    return key.startsWith("the-") ? key.mid(4) : key;
}

ForeignNames::Names namesIn(const QJsonValue& object) {
    ForeignNames::Names names;
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = object[kLanguages[i]].toString().simplified();
    return names;
}

} // namespace

ForeignNames::ForeignNames(const Sources& sources) {
    const auto json = [&](const QString& package, const QString& path) {
        return QJsonDocument::fromJson(readFile(sources.npmFile(package, path)));
    };
    const auto emoji = [&](const QString& language) {
        return json("emojibase-data", language + "/compact.json").array();
    };

    // The hexcode is the link between the languages, so the English labels are read first to turn
    // each code into a key.
    QHash<QString, QString> keyOfCode;
    for (const QJsonValue entry : emoji("en"))
        keyOfCode[entry["hexcode"].toString()] = keyOf(entry["label"].toString());
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        for (const QJsonValue entry : emoji(kLanguages[i]))
            things_[keyOfCode[entry["hexcode"].toString()]][i] = entry["label"].toString();
    }
    for (const QJsonValue planet : json("d3-celestial", "data/planets.json").object())
        things_[keyOf(planet["name"].toString())] = namesIn(planet);
    for (const QJsonValue entry : json("d3-celestial", "data/constellations.json")["features"].toArray())
        constellations_[entry["id"].toString()] = namesIn(entry["properties"]);
}

ForeignNames::Names ForeignNames::of(const Stamp& stamp) const {
    const Picture& picture = stamp.design.picture;
    // On a const QHash a missing key yields a default Names, six empty strings.
    if (picture.kind == Picture::Kind::Constellation)
        return constellations_[picture.name];
    const QString key = keyOf(stamp.en);
    // The stamp's English name comes first; a Coloured picture falls back to its own name when
    // that is unknown.
    return things_[picture.kind == Picture::Kind::Coloured && !things_.contains(key) ? picture.name : key];
}

} // namespace quimbrell::content
