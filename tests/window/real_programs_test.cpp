// One player's walk through the real game in a real window, against the real server in a process of its own.

#include "rules/database.h"
#include "rules/packing.h"
#include "rules/text.h"
#include "tests/support/event_loop.h"
#include "tests/window/virtual_desktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

constexpr QSize kWindow{480, 800};
/// The stage is 768 points wide.
constexpr double kPixelsPerPoint = kWindow.width() / 768.0;
/// The packet's tear strip lies this far above the middle of the stage, in points, and the stroke runs along
/// it.
constexpr int kStripAboveMiddle = 209;
constexpr int kStripY = static_cast<int>(kWindow.height() / kPixelsPerPoint) / 2 - kStripAboveMiddle;
constexpr int kStrokeFrom = 100;
constexpr int kStrokeTo = 650;
constexpr int kStrokeSteps = 20;
/// Each channel of a control as the window draws it may differ this much, on average, from the same control
/// drawn off screen.
constexpr double kLikeness = 6;
/// A mixed packet holds five copies, and two of them may be alike.
constexpr std::int64_t kCopiesInAPacket = 5;
/// A player signed in to the game network, which then asks nothing.
constexpr const char* kPlayerName = "Anna";

/// The same walk through the game, driven off screen at the window's size, which tells where each control
/// lies and how it looks when it is ready for a touch.
class Walk {
public:
    struct Sight {
        QJsonArray objects;
        QImage screen;
    };

    Walk(QProcessEnvironment environment, std::vector<std::string> lines)
        : environment_(std::move(environment)), lines_(std::move(lines)) {}

    void then(const std::string& line) {
        lines_.push_back(line);
        seen_.reset();
    }

    /// The rectangle in window pixels of the topmost visible object with this text, or with this picture
    /// after "@".
    QRect find(const std::string& what) {
        const Sight& sight = look();
        const bool picture = what.starts_with('@');
        const QString wanted = QString::fromStdString(picture ? what.substr(1) : what);
        for (auto object = sight.objects.end(); object != sight.objects.begin();) {
            const QJsonObject found = (--object)->toObject();
            const bool matches = picture ? found["picture"].toString().endsWith("/" + wanted)
                                         : found["text"].toString() == wanted;
            if (matches) {
                const QRectF points(found["x"].toDouble() - found["w"].toDouble() / 2,
                                    found["y"].toDouble() - found["h"].toDouble() / 2, found["w"].toDouble(),
                                    found["h"].toDouble());
                return QRectF(points.topLeft() * kPixelsPerPoint, points.size() * kPixelsPerPoint).toRect();
            }
        }
        throw std::runtime_error("The walk shows no " + what);
    }

    /// The screen at the end of the walk.
    const Sight& look() {
        if (seen_)
            return *seen_;
        const TemporaryFolder folder;
        const QString shot = QString::fromStdString(folder.path() / "shot.png");
        QProcess drive;
        drive.setProcessEnvironment(environment_);
        drive.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        drive.start(QCoreApplication::applicationDirPath() + "/../quimbrell-drive",
                    {"--size", QString("%1x%2").arg(kWindow.width()).arg(kWindow.height()), "--lang", "en",
                     "--player-name", kPlayerName, "--data-dir",
                     QString::fromStdString(folder.path() / "data")});
        for (const std::string& line : lines_)
            drive.write(QByteArray::fromStdString(line + "\n"));
        drive.write("dump\nshot " + shot.toUtf8() + "\n");
        drive.closeWriteChannel();
        if (!drive.waitForFinished(60'000) || drive.exitCode() != 0)
            throw std::runtime_error("The walk could not be driven");
        const QByteArray printed = drive.readAllStandardOutput().trimmed();
        return seen_.emplace(
            QJsonDocument::fromJson(printed.mid(printed.lastIndexOf('\n') + 1)).object()["objects"].toArray(),
            QImage(shot).convertToFormat(QImage::Format_RGB32));
    }

private:
    QProcessEnvironment environment_;
    std::vector<std::string> lines_;
    std::optional<Sight> seen_;
};

double differenceOf(const QImage& one, const QImage& other) {
    double total = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            total +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    return total / (3.0 * std::max<qsizetype>(1, one.width() * one.height()));
}

class RealPrograms : public testing::Test {
protected:
    RealPrograms() {
        desktop.start(server, "../quimbrell-server",
                      {"--listen", "127.0.0.1:0", "--data-dir", QString::fromStdString(serverFolder())});
        const std::string greeting = server.nextLine();
        if (!greeting.starts_with("Listening on "))
            throw std::runtime_error("The server did not start: " +
                                     server.readAllStandardError().toStdString());
        serverUrl = QString::fromStdString(greeting.substr(std::string_view("Listening on ").size()));
    }

    std::filesystem::path serverFolder() const { return desktop.home() / "server"; }
    std::filesystem::path gameFolder() const { return desktop.home() / "game"; }
    std::filesystem::path database() const { return gameFolder() / "documents" / "data.db"; }

    void launch(RunningProgram& game) {
        desktop.start(game, "../quimbrell",
                      {"--size", QString("%1x%2").arg(kWindow.width()).arg(kWindow.height()), "--lang", "en",
                       "--player-name", kPlayerName, "--data-dir", QString::fromStdString(gameFolder()),
                       "--server", serverUrl});
        ASSERT_EQ(desktop.takeWindow("Quimbrell"), kWindow);
    }

    void quit(RunningProgram& game) {
        desktop.closeWindow();
        ASSERT_TRUE(game.waitForFinished(60'000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    }

    /// True once the window shows, where `what` lies at the end of the walk, what the walk shows there.
    bool shows(Walk& walk, const std::string& what) {
        const QRect area = walk.find(what);
        const QImage expected = walk.look().screen.copy(area);
        return eventually([&] { return differenceOf(desktop.screen().copy(area), expected) < kLikeness; });
    }

    /// Clicks `what` once the window shows it as the walk does, and takes the walk there too.
    void tap(Walk& walk, const std::string& what, int settleMs = 2000) {
        ASSERT_TRUE(shows(walk, what)) << what;
        desktop.click(walk.find(what).center());
        walk.then("tap " + (what.starts_with('@') ? what : "\"" + what + "\""));
        walk.then("wait " + std::to_string(settleMs));
    }

    /// Goes from the menu to the albums, with the coins that are left after the packet on the bar.
    void openTheCollection(Walk& walk) {
        tap(walk, "Collection");
        EXPECT_TRUE(shows(walk, "Choose an album"));
        EXPECT_TRUE(shows(walk, "100"));
    }

    /// A real stroke of the pointer along the strip, with the button held.
    void tear(Walk& walk) {
        const auto pixel = [](double points) { return std::lround(points * kPixelsPerPoint); };
        QString words = QString("mousemove %1 %2 mousedown 1").arg(pixel(kStrokeFrom)).arg(pixel(kStripY));
        for (int step = 1; step <= kStrokeSteps; ++step)
            words += QString(" sleep 0.02 mousemove %1 %2")
                         .arg(pixel(kStrokeFrom + (kStrokeTo - kStrokeFrom) * step / double(kStrokeSteps)))
                         .arg(pixel(kStripY));
        desktop.xdotool(words + " mouseup 1");
        walk.then(concat("drag ", kStrokeFrom, " ", kStripY, " ", kStrokeTo, " ", kStripY));
        walk.then("wait 4000");
    }

    /// The rows of the player's collection, each as "UID×COUNT@PLACEMENT".
    std::vector<std::string> copies() const {
        try {
            Database db(database(), Database::Access::ReadOnly);
            return db.all<std::string>("SELECT stamp_unique_id || '×' || count || '@' || placement "
                                       "FROM stamps_collection ORDER BY stamp_unique_id");
        } catch (const DatabaseError&) {
            return {};
        }
    }

    /// Alike copies share a row, so this is what counts them.
    std::int64_t copiesInAll() const {
        try {
            return Database(database(), Database::Access::ReadOnly)
                .number("SELECT coalesce(sum(count), 0) FROM stamps_collection");
        } catch (const DatabaseError&) {
            return 0;
        }
    }

    /// What the server keeps of every player, to hand back to a new install.
    std::string storedOnServer() const {
        try {
            Database db(serverFolder() / "world.db", Database::Access::ReadOnly);
            std::string stored;
            for (const std::string& state : db.all<std::string>("SELECT download FROM player_states"))
                stored += unpacked(state).value_or("");
            return stored;
        } catch (const DatabaseError&) {
            return {};
        }
    }

    VirtualDesktop desktop;
    RunningProgram server;
    QString serverUrl;
};

TEST_F(RealPrograms, BuyAPacketTearItOpenAndFindTheCopiesAgainAfterARestartAndFromTheServer) {
    std::vector<std::string> bought;
    std::optional<Walk> backAtTheMenu;
    {
        RunningProgram game;
        launch(game);
        Walk walk(desktop.environment(), {"wait 12000"});
        tap(walk, "@del", 1000);
        tap(walk, "End it");
        tap(walk, "Shop");
        tap(walk, "Assorted", 1000);
        tap(walk, "Yes");
        ASSERT_TRUE(shows(walk, "@pack-notcutline"));
        EXPECT_THAT(copies(), testing::IsEmpty());

        tear(walk);
        ASSERT_TRUE(eventually([&] { return copiesInAll() == kCopiesInAPacket; }));
        bought = copies();
        for (const std::string& copy : bought)
            EXPECT_THAT(copy, testing::EndsWith("@1")) << "each copy lies in the collection";
        tap(walk, "Continue", 1000);
        tap(walk, "@homebtn", 1000);
        backAtTheMenu = walk;
        openTheCollection(walk);
        quit(game);
    }
    EXPECT_EQ(copies(), bought);

    // The same copies on the next launch, which also hands them to the server.
    {
        RunningProgram game;
        launch(game);
        Walk walk = *backAtTheMenu;
        openTheCollection(walk);
        EXPECT_EQ(copies(), bought);
        // The game uploads at its next version check, which a busy machine may hold back a while.
        EXPECT_TRUE(eventually(
            [&] {
                const std::string stored = storedOnServer();
                return std::ranges::all_of(bought, [&](const std::string& copy) {
                    return stored.find(copy.substr(0, copy.find("×"))) != std::string::npos;
                });
            },
            std::chrono::minutes(2)));
        quit(game);
    }

    // A new install in the same place gets them back from the server, and the coins that were left.
    for (const char* file : {"data.db", "data.db-wal", "data.db-shm"})
        std::filesystem::remove(gameFolder() / "documents" / file);
    {
        RunningProgram game;
        launch(game);
        EXPECT_TRUE(eventually([&] { return copies() == bought; }));
        Walk walk = *backAtTheMenu;
        openTheCollection(walk);
        quit(game);
    }
}

} // namespace
} // namespace quimbrell
