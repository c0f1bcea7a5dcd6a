/*
 * Turns the text tables of one folder into a Catalogue. Rows refer to others by name or id, so
 * Reader loads palettes first, then series, then stamps: a series row leaves behind a half-filled
 * Stamp, which each of its stamps copies and completes from its own cells. The picture cell is
 * read last and may replace the palette or ask for a second design. A reference that finds nothing
 * raises the error of the row that made it.
 */
#include "content/catalogue/catalogue.h"

#include "content/catalogue/table.h"

namespace quimbrell::content {
namespace {

template <typename Value>
Value lookUp(const QHash<QString, Value>& values, const QString& key, const QString& what, const Row& row) {
    // A const QHash returns a default value for a missing key, so without this test a misspelt
    // palette would pass as an empty one.
    if (!values.contains(key))
        throw row.error(QString("unknown %1 \"%2\"").arg(what, key));
    return values[key];
}

QColor colourOf(const Row& row, const QString& column) {
    const QColor colour(row.text(column));
    if (!colour.isValid())
        throw row.error(column + " is not a colour");
    return colour;
}

qreal positiveNumber(const QString& text, const Row& row) {
    const qreal value = text.toDouble();
    if (value <= 0)
        throw row.error(QString("\"%1\" is not a number above 0").arg(text));
    return value;
}

class Reader {
public:
    Catalogue read(const QDir& folder) {
        for (const Row& row : readTable(folder.filePath("palettes.txt")))
            palettes_[row.text("name")] = {colourOf(row, "ink"), colourOf(row, "tone"),
                                           colourOf(row, "light"), colourOf(row, "accent")};
        for (const Row& row : readTable(folder.filePath("sections.txt")))
            catalogue_.sections.push_back({row.number("id"), row.text("name"), row.text("en")});
        for (const Row& row : readTable(folder.filePath("series.txt")))
            addSeries(row);
        for (const QFileInfo& file : QDir(folder.filePath("stamps")).entryInfoList({"*.txt"})) {
            for (const Row& row : readTable(file.filePath()))
                addStamp(row);
        }
        for (const Row& row : readTable(folder.filePath("postmarks.txt")))
            catalogue_.postmarks.push_back({row.number("id"), row.number("date"), row.text("image"),
                                            row.text("shape"), colourOf(row, "ink"), row.text("emblem"),
                                            row.text("name"), row.text("en"), row.text("desc"),
                                            row.text("desc_en")});
        // A plain return would copy the member. The move leaves this Reader spent, so it serves a
        // single read.
        return std::move(catalogue_);
    }

private:
    void addSeries(const Row& row) {
        catalogue_.series.push_back({row.number("id"), row.number("section"), row.text("name"),
                                     row.text("en"), row.text("country"), row.number("bonus"),
                                     row.number("days"), row.number("result")});
        // "rays hills" gives the sky "rays" and the scenery "hills"; a single word is scenery
        // alone and leaves the sky empty.
        const QString scenery = row.text("scenery");
        // The key is the id as text, so a stamps row must spell it alike: "07" would not find "7".
        blanks_[row.text("id")] = {
            .series = row.number("id"),
            .section = row.number("section"),
            .design = {.style = row.text("style"),
                       .portrait = lookUp<bool>({{"landscape", false}, {"portrait", true}},
                                                row.text("format"), "format", row),
                       .palette = lookUp(palettes_, row.text("palette"), "palette", row),
                       .sky = scenery.contains(' ') ? scenery.section(' ', 0, 0) : QString(),
                       .scenery = scenery.section(' ', -1)}};
    }

    void addStamp(const Row& row) {
        Stamp stamp = lookUp(blanks_, row.text("series"), "series", row);
        stamp.id = row.number("id");
        stamp.type = row.number("type");
        stamp.chance = row.number("chance");
        stamp.name = row.text("name");
        stamp.en = row.text("en");
        stamp.description = row.text("desc");
        stamp.design.caption = stamp.en;
        stamp.design.note = row.text("note");
        stamp.design.value = row.number("value");
        stamp.design.seed = static_cast<quint32>(stamp.id);
        // Comes after the other design fields, because an alternative is a copy of the design as
        // it stands then.
        readPicture(row, stamp);
        catalogue_.stamps.push_back(std::move(stamp));
    }

    /// The cell is "kind:name", followed by any number of "option=value".
    void readPicture(const Row& row, Stamp& stamp) const {
        using enum Picture::Kind;
        // simplified() leaves single spaces, so no empty word reaches the option loop. An empty
        // cell still splits into one empty word, which then fails as a kind.
        QStringList words = row.text("picture").simplified().split(' ');
        const QString source = words.takeFirst();
        Picture& picture = stamp.design.picture;
        picture.kind = lookUp<Picture::Kind>({{"icon", Silhouette},
                                              {"noto", Coloured},
                                              {"photo", Photo},
                                              {"board", Board},
                                              {"stars", Constellation}},
                                             source.section(':', 0, 0), "kind of picture", row);
        picture.name = source.section(':', 1);

        // Held back until all options are read, so that the copy below has the final focus, zoom
        // and palette whatever their order in the cell.
        std::optional<Palette> alternative;
        for (const QString& word : words) {
            const QString option = word.section('=', 0, 0);
            const QString value = word.section('=', 1);
            // Without a comma the second part is empty, counts as 0 and is refused.
            if (option == "focus")
                picture.focus = {positiveNumber(value.section(',', 0, 0), row),
                                 positiveNumber(value.section(',', 1), row)};
            else if (option == "zoom")
                picture.zoom = positiveNumber(value, row);
            else if (option == "figure")
                picture.figure = value;
            else if (option == "listed")
                picture.listedAs = value;
            else if (option == "piece")
                picture.piece = qRound(positiveNumber(value, row));
            else if (option == "palette")
                stamp.design.palette = lookUp(palettes_, value, "palette", row);
            else if (option == "alt")
                alternative = lookUp(palettes_, value, "palette", row);
            else
                throw row.error("unknown option " + option);
        }
        // With "palette=a alt=b" the stamp keeps a, and the alternative is the same design in b.
        if (alternative)
            stamp.alternative.emplace(stamp.design).palette = *alternative;
    }

    Catalogue catalogue_;
    QHash<QString, Palette> palettes_;
    /// What the stamps of a series have in common, by the series' id.
    QHash<QString, Stamp> blanks_;
};

} // namespace

Catalogue readCatalogue(const QDir& folder) {
    return Reader().read(folder);
}

} // namespace quimbrell::content
