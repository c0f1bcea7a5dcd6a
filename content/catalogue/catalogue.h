// The catalogue as it is written down in data/.
#pragma once

#include "content/catalogue/stamps/design.h"

#include <QDir>

#include <optional>
#include <vector>

namespace quimbrell::content {

struct Section {
    int id = 0;
    QString name;
    QString en;
};

struct Series {
    int id = 0;
    int section = 0;
    QString name;
    QString en;
    QString country;
    int bonus = 0;
    int bonusDays = 0;
    /// The stamp that a matched series is traded for; otherwise 0.
    int result = 0;
};

struct Stamp {
    int id = 0;
    int series = 0;
    int section = 0;
    int type = 0;
    int chance = 0;
    QString name;
    QString en;
    QString description;
    Design design;
    std::optional<Design> alternative;
};

struct Postmark {
    int id = 0;
    /// YYYYMMDD.
    int date = 0;
    QString image;
    QString shape;
    QColor ink;
    QString emblem;
    QString name;
    QString en;
    QString description;
    QString descriptionEn;
};

/// Sections and series are in the order in which the game shows them.
struct Catalogue {
    std::vector<Section> sections;
    std::vector<Series> series;
    std::vector<Stamp> stamps;
    std::vector<Postmark> postmarks;
};

/// A row that makes no sense raises an Error with its file and line.
Catalogue readCatalogue(const QDir& folder);

} // namespace quimbrell::content
