// Collects whose work the shipped files are made from, and under which licence.
#pragma once

#include <QString>

#include <map>
#include <set>

namespace quimbrell::content {

struct Credit {
    /// The work, its author, and the package it is read from.
    QString source;
    QString licence;
};

class Credits {
public:
    /// `use` is a shipped file or a few words, such as "interface icons".
    void add(const Credit& credit, const QString& use);
    /// The text of credits.txt, in an order that does not depend on the order of the calls.
    QString text() const;

private:
    std::map<std::pair<QString, QString>, std::set<QString>> uses_;
};

} // namespace quimbrell::content
