/*
 * Parses a text table into rows that look up their cells by column name. Each row carries its file
 * and line, so that a mistake found much later, when a cell is read, can still be traced to its
 * place.
 */
#include "content/catalogue/table.h"

#include "content/generator/files.h"

namespace quimbrell::content {

QString Row::text(const QString& column) const {
    if (!cells_.contains(column))
        throw error("there is no column " + column);
    return cells_[column];
}

int Row::number(const QString& column) const {
    const QString cell = text(column);
    bool ok = false;
    const int value = cell.toInt(&ok);
    // toInt() gives 0 when it fails, which is the value wanted for an empty cell; other text that
    // is no number is an error.
    if (!ok && !cell.isEmpty())
        throw error(QString("%1 must be a number, not \"%2\"").arg(column, cell));
    return value;
}

std::vector<Row> readTable(const QString& path) {
    std::vector<Row> rows;
    QStringList columns;
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(readFile(path)).split('\n')) {
        // Counted before any line is skipped, so the number matches what an editor shows.
        const QString origin = QString("%1:%2").arg(path).arg(++lineNumber);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList texts = line.split('|');
        if (columns.isEmpty()) {
            columns = texts;
            continue;
        }
        // A trailing "|" counts as one more, empty cell: "a|b|" has three.
        if (texts.size() != columns.size())
            throw Error(
                QString("%1: %2 cells for %3 columns").arg(origin).arg(texts.size()).arg(columns.size()));
        QHash<QString, QString> cells;
        for (qsizetype i = 0; i < columns.size(); ++i)
            cells[columns[i].trimmed()] = texts[i].trimmed();
        rows.emplace_back(origin, cells);
    }
    return rows;
}

} // namespace quimbrell::content
