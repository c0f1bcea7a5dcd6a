/*
 * Groups the uses under each pair of source and licence. The sorted map and sets put the text in a
 * fixed order and drop repeats, so a credit added twice for the same use is listed once.
 */
#include "content/generator/credits.h"

namespace quimbrell::content {

void Credits::add(const Credit& credit, const QString& use) {
    uses_[{credit.source, credit.licence}].insert(use);
}

QString Credits::text() const {
    QString text = "Quimbrell: sources and licences\n\n"
                   "The works below were cropped, recoloured or otherwise adapted. A picture made from a\n"
                   "share-alike or GPL work is offered under that work's licence.\n";
    for (const auto& [credit, uses] : uses_) {
        text += QString("\n%1\n  Licence: %2\n").arg(credit.first, credit.second);
        for (const QString& use : uses)
            text += QString("  Used in: %1\n").arg(use);
    }
    return text;
}

} // namespace quimbrell::content
