// The plain text tables that the catalogue is written in.
#pragma once

#include "content/generator/job.h"

#include <QHash>

#include <vector>

namespace quimbrell::content {

class Row {
public:
    Row(QString origin, QHash<QString, QString> cells)
        : origin_(std::move(origin)), cells_(std::move(cells)) {}

    QString text(const QString& column) const;
    /// An empty cell is 0.
    int number(const QString& column) const;
    /// An error that points at this row's file and line.
    Error error(const QString& message) const { return Error(origin_ + ": " + message); }

private:
    QString origin_;
    QHash<QString, QString> cells_;
};

/// Cells are separated by "|" and the first row names the columns. Empty lines and "#" lines are skipped.
std::vector<Row> readTable(const QString& path);

} // namespace quimbrell::content
