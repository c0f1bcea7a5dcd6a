/*
 * Builds a landscape from a name and a seed. sceneryOf makes a Builder for one use, which looks
 * the name up in a table of recipes; the recipe adds paths to the far and near layers and to the
 * lines, and some set a ground for the subject. The recipes share one random generator, so the
 * same seed, area and name give the same shapes. Many of them hide the feet of far shapes behind
 * the near ones, which works only if the far layer is painted first, as the plate and air mail
 * styles do.
 */
#include "content/catalogue/stamps/scenery.h"

#include "content/catalogue/stamps/ornament.h"
#include "content/generator/job.h"

#include <QRandomGenerator>

#include <cmath>

namespace quimbrell::content {
namespace {

/// Heights are measured up from the bottom edge of the area, and x from its left edge.
class Builder {
public:
    // Keeps a reference to the sources, which must outlive the builder.
    Builder(const QRectF& area, quint32 seed, const Sources& sources)
        : area_(area), width_(area.width()), random_(seed), sources_(sources) {}

    // Runs the one recipe of that name; a name that is not in the table, an empty one included,
    // throws. The result is moved out, so a builder serves for a single call.
    Scenery build(const QString& name) {
        static const QHash<QString, void (Builder::*)()> recipes{{"battlements", &Builder::battlements},
                                                                 {"bunting", &Builder::bunting},
                                                                 {"chequer", &Builder::chequer},
                                                                 {"city", &Builder::city},
                                                                 {"clouds", &Builder::clouds},
                                                                 {"cogs", &Builder::cogs},
                                                                 {"craters", &Builder::craters},
                                                                 {"dunes", &Builder::dunes},
                                                                 {"ferns", &Builder::ferns},
                                                                 {"forest", &Builder::forest},
                                                                 {"grid", &Builder::grid},
                                                                 {"hills", &Builder::hills},
                                                                 {"meadow", &Builder::meadow},
                                                                 {"meander", &Builder::meander},
                                                                 {"mountains", &Builder::mountains},
                                                                 {"reeds", &Builder::reeds},
                                                                 {"savanna", &Builder::savanna},
                                                                 {"seabed", &Builder::seabed},
                                                                 {"stave", &Builder::stave},
                                                                 {"track", &Builder::track},
                                                                 {"volcanoes", &Builder::volcanoes},
                                                                 {"waves", &Builder::waves}};
        if (!recipes.contains(name))
            throw Error("unknown scenery " + name);
        (this->*recipes[name])();
        return std::move(scenery_);
    }

private:
    // Each call advances the generator, so adding, removing or reordering one changes what the
    // same seed draws from there on.
    qreal between(qreal low, qreal high) { return low + random_.bounded(high - low); }
    // Turns a height into a y, which grows downwards: with the area's bottom at 300, a height of
    // 30 gives 270.
    QPointF at(qreal x, qreal height) const { return {area_.left() + x, area_.bottom() - height}; }
    QPainterPath block(qreal x, qreal width, qreal height) const {
        return box({at(x, height), at(x + width, 0)});
    }
    void rule(QPointF from, QPointF to) { scenery_.lines.addPolygon(QPolygonF({from, to})); }

    // Samples the height every 2 units from left to right. It starts 2 units outside the area and
    // runs as far past the other side, so that the slanting ends of a filled shape stay out of
    // sight.
    QPolygonF curve(const std::function<qreal(qreal)>& heightAt) const {
        QPolygonF points;
        for (qreal x = -2; x <= width_ + 2; x += 2)
            points << at(x, heightAt(x));
        return points;
    }
    // The phase is drawn once for the whole curve and covers a full turn. One wave is about 6.28
    // times `length`, so a length of 60 gives a wave of 377 units.
    QPolygonF swell(qreal height, qreal amplitude, qreal length) {
        const qreal phase = between(0, 6.3);
        return curve([&](qreal x) { return height + amplitude * std::sin(x / length + phase); });
    }
    // Adds the bottom right corner and then the bottom left one, so the skyline must run from left
    // to right or the outline would cross itself. The polygon is a copy; the caller can go on
    // using its own.
    QPainterPath below(QPolygonF skyline) const {
        QPainterPath path;
        path.addPolygon(skyline << at(width_ + 2, 0) << at(-2, 0));
        return path;
    }
    /// A row of one silhouette in sizes up to `tallest`, standing at `foot`.
    void row(std::vector<QPainterPath>& layer, const QString& name, qreal foot, qreal tallest, qreal pitch) {
        const QPainterPath shape = sources_.silhouette(name);
        for (qreal x = between(0, pitch / 2); x < width_ + 10; x += pitch * between(0.75, 1.25)) {
            const qreal size = tallest * between(0.62, 1);
            const QPainterPath placed = fitted(shape, squareAround(at(x, 0), size));
            // Fitting leaves the silhouette somewhere within its square, so it is moved until its
            // own lowest point is at the foot.
            layer.push_back(placed.translated(0, at(x, foot).y() - placed.boundingRect().bottom()));
        }
    }
    /// Blades that taper from the ground; `heads` of them carry a bulrush's head.
    void blades(qreal tallest, qreal pitch, qreal heads) {
        for (qreal x = 0; x < width_; x += pitch * between(0.4, 1.6)) {
            const qreal height = tallest * between(0.45, 1);
            // The tip strays up to 16 units to either side of the base, which is 5 wide.
            const QPointF tip = at(x + between(-16, 16), height);
            QPainterPath blade(at(x - 2.5, 0));
            blade.quadTo(at(x - 1.5, height * 0.6), tip);
            blade.quadTo(at(x + 1.5, height * 0.6), at(x + 2.5, 0));
            scenery_.near.push_back(blade);
            // A share of 0.3 gives about three blades in ten a head; with 0 the test never
            // succeeds.
            if (between(0, 1) < heads) {
                QPainterPath head;
                head.addRoundedRect(-3, -4, 6, 22, 3, 3);
                // The head turns about the tip first and is then moved there. A tip 10 units to
                // the right turns it by 14 degrees, which swings its lower end back towards the
                // base.
                scenery_.near.push_back(QTransform::fromTranslate(tip.x(), tip.y())
                                            .rotate((tip.x() - at(x, 0).x()) * 1.4)
                                            .map(head));
            }
        }
    }
    // Alternates valleys and summits, starting with a valley. It begins at least 5 units left of
    // the area and ends beyond its right side, so the edges that below() adds stay outside.
    QPolygonF peaks(qreal low, qreal high, qreal pitch) {
        QPolygonF points;
        bool summit = false;
        for (qreal x = -between(5, pitch); x < width_ + 2 * pitch;
             x += pitch * between(0.7, 1.3), summit = !summit)
            points << at(x, (summit ? high : low) * between(0.75, 1));
        return points;
    }

    void hills() {
        // The far swell stays between 47 and 77 and the near one between 21 and 39, so a strip of
        // the far hills shows everywhere.
        scenery_.far.push_back(below(swell(62, 15, 60)));
        scenery_.near.push_back(below(swell(30, 9, 85)));
    }
    void forest() {
        // The trees stand at 18, below the near swell's lowest point of 22, which hides their
        // feet.
        row(scenery_.far, "pine-tree", 18, 120, 44);
        scenery_.near.push_back(below(swell(28, 6, 70)));
    }
    void savanna() {
        row(scenery_.far, "baobab", 30, 85, 150);
        scenery_.far.push_back(below(swell(42, 5, 90)));
        scenery_.near.push_back(below(swell(22, 4, 70)));
        blades(44, 13, 0);
    }
    void dunes() {
        hills();
        // A foot of 42 is under the lowest point of the far hills, 47, so the trunks grow out of
        // the ground.
        row(scenery_.far, "palm-tree", 42, 95, 130);
    }
    void meadow() {
        scenery_.far.push_back(below(swell(52, 10, 75)));
        row(scenery_.near, "daisy", 8, 66, 95);
        blades(54, 5, 0);
    }
    void reeds() {
        scenery_.far.push_back(below(swell(50, 8, 70)));
        scenery_.near.push_back(below(swell(16, 3, 50)));
        blades(88, 11, 0.3);
    }
    void ferns() {
        row(scenery_.far, "fern", -6, 125, 62);
        row(scenery_.near, "fern", -12, 75, 52);
    }
    void seabed() {
        row(scenery_.far, "coral", 8, 100, 80);
        scenery_.near.push_back(below(swell(18, 6, 45)));
        row(scenery_.near, "algae", 2, 70, 110);
        for (int i = 0; i < 20; ++i)
            scenery_.lines.addPath(circle(
                {between(0, width_) + area_.left(), area_.bottom() - between(40, 190)}, between(2, 6)));
    }
    void waves() {
        const auto crests = [&](qreal height, qreal shift) {
            // The sine's zeros give sharp crests at `height`, about 41 units apart, with round
            // troughs 9 lower.
            return curve([=](qreal x) { return height - 9 * std::abs(std::sin(x / 13 + shift)); });
        };
        scenery_.far.push_back(below(crests(62, 1.5)));
        scenery_.near.push_back(below(crests(44, 0)));
        for (int i = 0; i < 3; ++i)
            scenery_.lines.addPolygon(crests(44 - 14 * i, 1.5 * i));
        // The near water's surface runs between 35 and 44, so a subject resting at 30 reaches
        // below it.
        scenery_.ground = at(0, 30).y();
        scenery_.afloat = true;
    }
    void mountains() {
        scenery_.far.push_back(below(peaks(62, 140, 58)));
        scenery_.near.push_back(below(swell(30, 5, 110)));
        scenery_.lines.addPolygon(swell(13, 3, 90));
        scenery_.ground = at(0, 22).y();
    }
    void volcanoes() {
        // One cone near each side, which keeps the middle free for the subject.
        for (const qreal x : {between(60, 130), width_ - between(30, 80)}) {
            const qreal height = between(95, 130);
            // The foot of the cone is at 20, behind a near swell that does not drop below 23.
            QPainterPath cone(at(x - 130, 20));
            cone.quadTo(at(x - 45, 50), at(x - 14, height));
            cone.lineTo(at(x + 14, height - 3));
            cone.quadTo(at(x + 45, 50), at(x + 130, 20));
            scenery_.far.push_back(cone);
            // The smoke drifts right ever faster as it rises: by 3, 12 and 27 units, with radii of
            // 7.5, 11 and 14.5.
            for (int puff = 1; puff <= 3; ++puff)
                scenery_.far.push_back(circle(at(x + puff * puff * 3, height + puff * 15), 4 + 3.5 * puff));
        }
        scenery_.near.push_back(below(swell(30, 7, 70)));
    }
    void city() {
        for (qreal x = -10; x < width_;) {
            const qreal width = between(26, 48);
            const qreal height = between(55, 135);
            scenery_.far.push_back(block(x, width, height));
            // Windows stop near the top of the street, 30 high, since lines are drawn over both
            // layers. A house 70 high gets floors at 58 and 42, and one 40 wide gets three windows
            // on each.
            for (qreal floor = height - 12; floor > 34; floor -= 16) {
                for (qreal window = x + 7; window < x + width - 6; window += 10)
                    rule(at(window, floor), at(window, floor - 5));
            }
            x += width + between(0, 5);
        }
        scenery_.near.push_back(block(0, width_, 30));
        scenery_.ground = at(0, 17).y();
    }
    void battlements() {
        scenery_.far.push_back(below(swell(70, 16, 70)));
        // Adding 2 keeps the remainder from going negative at the curve's first point. Each 48
        // units hold a merlon of 28 at height 50 and a gap of 20 at height 34.
        scenery_.near.push_back(below(curve([](qreal x) { return std::fmod(x + 2, 48) < 28 ? 50 : 34; })));
        for (int course = 0; course < 2; ++course) {
            const qreal top = 28 - 14 * course;
            rule(at(0, top), at(width_, top));
            // The second course starts half a stone later, so its joints fall between those above.
            for (qreal x = 16 * course; x < width_; x += 32)
                rule(at(x, top), at(x, top - 14));
        }
    }
    void clouds() {
        for (qreal x = -10; x < width_ + 30; x += between(30, 48)) {
            const qreal lift = between(14, 44);
            scenery_.far.push_back(circle(at(x, lift), between(28, 42)));
            // The centre lies between 22 below the bottom edge and 8 above it, so little more than
            // the upper half of the circle shows.
            scenery_.near.push_back(circle(at(x + 15, lift - 36), between(28, 38)));
        }
    }
    void craters() {
        // An arc that is highest in the middle: in an area 420 wide it falls from 72 to 23 at the
        // sides. Beyond a width of about 509 the sides would drop below the bottom edge.
        scenery_.near.push_back(
            below(curve([&](qreal x) { return 72 - std::pow(x - width_ / 2, 2) / 900; })));
        for (qreal x = 30; x < width_; x += between(45, 70)) {
            const qreal radius = between(9, 20);
            scenery_.lines.addEllipse(at(x, between(10, 32)), radius, radius / 3);
        }
        for (int i = 0; i < 22; ++i) {
            const qreal x = between(0, width_);
            // Starting at 100 keeps the stars above the ground's highest point, 72.
            scenery_.lines.addPath(star(at(x, between(100, area_.height() - 70)), 3, 0.5, 4));
        }
    }
    void cogs() {
        row(scenery_.far, "cog", -8, 125, 92);
        row(scenery_.near, "cog", -32, 84, 62);
    }
    void bunting() {
        // A full turn of the sine across the width makes two loops, which hang from 96 at the
        // sides and the middle down to 66.
        const auto sag = [&](qreal x) { return 96 - 30 * std::abs(std::sin(x / width_ * 6.283)); };
        for (qreal x = 3; x < width_; x += 25) {
            QPainterPath pennant;
            pennant.addPolygon(
                QPolygonF({at(x, sag(x)), at(x + 21, sag(x + 21)), at(x + 10, sag(x + 10) - 26)}));
            (scenery_.near.size() > scenery_.far.size() ? scenery_.far : scenery_.near).push_back(pennant);
        }
        scenery_.near.push_back(below(curve([](qreal x) { return 16 + 9 * std::abs(std::sin(x / 9)); })));
    }
    void chequer() {
        constexpr qreal kDepth = 66;
        scenery_.far.push_back(block(0, width_, kDepth));
        const auto corner = [&](int file, qreal height) {
            // Files narrow with height, from 64 units at the bottom to about 36 at the back, and
            // so run towards each other.
            return at(width_ / 2 + file * (64 - height * 0.42), height);
        };
        const std::array<qreal, 5> ranks{0, 23, 41, 55, kDepth};
        for (int rank = 0; rank < 4; ++rank) {
            // Odd ranks start one file later, which makes the pattern alternate; the far block
            // shows through as the other colour.
            for (int file = -10 + rank % 2; file < 10; file += 2) {
                QPainterPath square;
                square.addPolygon(
                    QPolygonF({corner(file, ranks[rank]), corner(file + 1, ranks[rank]),
                               corner(file + 1, ranks[rank + 1]), corner(file, ranks[rank + 1])}));
                scenery_.near.push_back(square);
            }
        }
    }
    void grid() {
        scenery_.near.push_back(block(0, width_, 50));
        for (const qreal height : {14, 30, 42, 50})
            rule(at(0, height), at(width_, height));
        for (int i = -12; i <= 12; ++i)
            rule(at(width_ / 2 + i * 28, 50), at(width_ / 2 + i * 52, 0));
    }
    void track() {
        const auto lane = [&](qreal height) {
            // Lanes curve up to the sides, by about 17 units in an area 420 wide.
            return curve([&](qreal x) { return height + std::pow(x - width_ / 2, 2) / 2600; });
        };
        scenery_.far.push_back(below(lane(64)));
        scenery_.near.push_back(below(lane(46)));
        // The lane at -2 is below the edge in the middle and comes into view towards the sides.
        for (const qreal height : {46, 32, 16, -2})
            scenery_.lines.addPolygon(lane(height));
    }
    void stave() {
        // Kept in a variable because another swell would draw a new phase; the five lines copy
        // this one and so stay parallel to the edge.
        const QPolygonF line = swell(62, 10, 60);
        scenery_.near.push_back(below(line));
        for (int i = 1; i <= 5; ++i)
            scenery_.lines.addPolygon(line.translated(0, 8 * i));
        row(scenery_.far, "musical-notes", 78, 42, 100);
    }
    void meander() {
        scenery_.far.push_back(block(0, width_, 54));
        scenery_.near.push_back(block(0, width_, 44));
        // Each key begins at the point where the next one turns upwards, so the separate polygons
        // read as one band.
        for (qreal x = 0; x < width_; x += 30)
            scenery_.lines.addPolygon(
                QPolygonF({at(x + 30, 9), at(x, 9), at(x, 35), at(x + 22, 35), at(x + 22, 17), at(x + 8, 17),
                           at(x + 8, 27), at(x + 15, 27)}));
    }

    QRectF area_;
    qreal width_;
    QRandomGenerator random_;
    const Sources& sources_;
    Scenery scenery_;
};

} // namespace

Scenery sceneryOf(const Design& design, const QRectF& area, const Sources& sources) {
    // The area's width also steers the result, since many recipes draw random numbers until they
    // reach the far side.
    return Builder(area, design.seed, sources).build(design.scenery);
}

void fillShapes(QPainter& painter, const std::vector<QPainterPath>& shapes, const QColor& colour) {
    // Shapes are filled one by one, so a translucent colour would show wherever two overlap.
    for (const QPainterPath& shape : shapes)
        painter.fillPath(shape, colour);
}

} // namespace quimbrell::content
