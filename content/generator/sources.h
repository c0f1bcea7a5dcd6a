// Everything the generator reads: our own files under content/ and the installed packages.
#pragma once

#include "content/generator/credits.h"

#include <QDir>
#include <QJsonObject>
#include <QPainterPath>

namespace quimbrell::content {

/// Safe to use from any thread. Whatever is missing raises an Error that names its package.
class Sources {
public:
    /// Also registers the fonts, so the application object must exist.
    Sources(const QString& contentDir, const QString& npmDir);

    /// The full path of one of our own files, given relative to content/.
    QString ownFile(const QString& path) const;
    /// A digest of our own files and folders, given relative to content/: the code and data behind a job.
    QByteArray ownFingerprint(const QStringList& paths) const;
    /// The same with the painting helpers, the fonts and the npm packages added: what a picture depends on.
    QByteArray paintingFingerprint(const QStringList& paths) const;

    /// `path` itself, once it is known to exist.
    static QString debianFile(const QString& package, const QString& path);
    /// The full path of a program.
    static QString debianProgram(const QString& package, const QString& name);
    QString npmFile(const QString& package, const QString& path) const;
    /// The full paths of the typefaces that the pictures use and the game ships.
    static QStringList fontFiles();

    /// A game-icons silhouette by its name, within a square of 512 units.
    QPainterPath silhouette(const QString& name) const;
    static Credit silhouetteCredit();
    /// A coloured Noto picture by its name, as an SVG document.
    QByteArray colouredSvg(const QString& name) const;
    static Credit colouredCredit();

private:
    QDir content_;
    QDir npm_;
    QJsonObject silhouettes_;
    QJsonObject coloured_;
    QByteArray paintingFingerprint_;
};

} // namespace quimbrell::content
