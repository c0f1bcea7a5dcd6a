// The game in this process, on the harness's virtual clock, timed by the real one.

#include "core/online/full_state.h"
#include "core/online/signed_form.h"
#include "core/online/sync.h"
#include "tools/bench/figures.h"
#include "tools/harness/world.h"

#include <QImage>
#include <QPainter>

#include <fstream>
#include <iostream>

namespace quimbrell::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr PixelSize kSmall{768, 1024};
constexpr PixelSize kLarge{1536, 2048};
constexpr std::size_t kCollectionRows = 5000;
// At 16 ms a frame this is 3.84 seconds of the game's time.
constexpr int kAnimatedFrames = 240;
constexpr Millis kFrame = 16ms;
constexpr int kRepaints = 20;
constexpr int kFurtherScreenChanges = 2000;
/// The series whose album page is painted; its stamps are landscape.
constexpr int kAlbumSeries = 2;

std::string sizeName(PixelSize size) {
    return concat(size.width, "x", size.height);
}

/// Some thousands of different copies: every stamp in each finish, then with postmarks and numbers.
std::vector<std::string> variedCopies(const Catalogue& catalogue, std::size_t count) {
    std::vector<std::string> copies;
    // The number is the outermost loop, so all stamps in all three finishes come once before any
    // number is raised. Only an added copy brings the end nearer, so the catalogue must hold at
    // least one stamp.
    for (int serial = 0; copies.size() < count; ++serial)
        for (int foil : {kPlain, kFoil, kMythical})
            for (const Stamp& stamp : catalogue.stamps())
                if (copies.size() < count)
                    copies.push_back(StampUid{.stamp = stamp.id, .foil = foil, .serial = serial}.text());
    return copies;
}

// Adds all the rows within a single act, one copy of each uid. The uids differ from one another,
// which is what makes the collection long and not merely rich in duplicates.
void giveCollection(Player& player) {
    player.act([](Game& game) {
        for (const std::string& uid : variedCopies(game.catalogue, kCollectionRows))
            game.collection.addStamp(uid, 1);
    });
}

/// A player on the menu with a large collection.
Player& collector(World& world, PixelSize screen) {
    Player& player = world.join({.screen = screen});
    giveCollection(player);
    player.giveCoins(1'000'000);
    return player;
}

/// Opens the scene and paints its first frame; the time that takes. What the screen asks of the network
/// (its data, the large pictures it fetches) is answered after that frame, as it would be over any real
/// connection, and so is not counted.
double openAndPaint(World& world, Player& player, const std::string& scene, const Params& params = {}) {
    // The image is allocated before the clock starts, so the figure holds the opening and the
    // painting but not the allocation.
    QImage frame(player.stage().screen().width, player.stage().screen().height, QImage::Format_RGB32);
    const auto start = Clock::now();
    player.scheduler.perform([&] { player.shell().scenes.open(scene, params); });
    player.scheduler.runDue();
    player.stage().paint(frame);
    const double time = millisSince(start);
    // Runs after the time has been taken. It also leaves no answers pending that would otherwise
    // be handled inside the next measurement.
    world.settle();
    return time;
}

/// The 99th percentile of frames in which time moves on by one frame and `step` happens.
double frameTimes(World& world, Player& player, const std::function<void(int)>& step) {
    QImage frame(player.stage().screen().width, player.stage().screen().height, QImage::Format_RGB32);
    // An unmeasured paint first, so that the cost of a screen's very first frame does not count as
    // a frame of the animation.
    player.stage().paint(frame);
    std::vector<double> samples;
    for (int number = 0; number < kAnimatedFrames; ++number) {
        const auto start = Clock::now();
        step(number);
        world.wait(kFrame);
        player.stage().paint(frame);
        samples.push_back(millisSince(start));
    }
    // Of 240 sorted samples this picks index 237, the third slowest, so two stray slow frames do
    // not decide the figure.
    return percentile(samples, 0.99);
}

/// The resident memory of this process, in megabytes.
double residentMegabytes() {
    // The kernel gives VmRSS in kilobytes. The number is read after the six characters of the
    // label, with the blanks skipped and the unit ignored; 0 means that the line was not found.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

// The world is built before the clock starts, so only the launch, the making of the image and the
// first paint are timed.
void launchFigures(Figures& figures) {
    World world;
    const auto start = Clock::now();
    Player& player = world.launch({.screen = kSmall});
    QImage frame(kSmall.width, kSmall.height, QImage::Format_RGB32);
    player.stage().paint(frame);
    figures.push_back({"launch to first frame", millisSince(start), "ms", 400});
}

void screenFigures(Figures& figures, PixelSize size, double budget) {
    World world;
    Player& player = collector(world, size);
    double slowest = 0;
    std::string which;
    // Going back to the menu before each scene gives all of them the same starting point. The time
    // of that step is dropped, and only the scene's own time competes for the slowest.
    for (const std::string& scene : player.shell().scenes.names()) {
        openAndPaint(world, player, "menu");
        if (const double time = openAndPaint(world, player, scene); time > slowest)
            std::tie(slowest, which) = std::tuple(time, scene);
    }
    figures.push_back(
        {concat("opening the slowest screen (", which, ") at ", sizeName(size)), slowest, "ms", budget});

    // Measured apart from the loop above, so that the long list has a figure of its own even when
    // another screen is slower.
    if (player.shell().scenes.has("sell"))
        figures.push_back({concat("opening the sell list of thousands of copies at ", sizeName(size)),
                           openAndPaint(world, player, "sell"), "ms", budget});
}

void animationFigures(Figures& figures, PixelSize size, double budget) {
    World world;
    Player& player = world.join({.screen = size});
    // One mythical copy of each stamp in the series, so that the whole album page carries the
    // sheen. The large collection is added only after this figure, for the list that scrolls.
    player.act([](Game& game) {
        for (const Stamp* stamp : game.catalogue.stampsOfSeries(kAlbumSeries))
            game.collection.addStamp(StampUid{.stamp = stamp->id, .foil = kMythical}.text(), 1);
    });
    player.open("player_series_album", {{"id", kAlbumSeries}});
    figures.push_back({concat("a frame of the mythical sheen at ", sizeName(size), ", 99th percentile"),
                       frameTimes(world, player, [](int) {}), "ms", budget});

    giveCollection(player);
    player.open("auction_sell_series");
    // The wheel turns one way for 30 frames and back for 30, so the 240 frames make four round
    // trips and the list keeps moving instead of resting at an end.
    const Point middle = player.stage().area().center();
    figures.push_back(
        {concat("a frame of a scrolling list at ", sizeName(size), ", 99th percentile"),
         frameTimes(world, player,
                    [&](int number) { player.stage().wheel(middle, number % 60 < 30 ? 40 : -40); }),
         "ms", budget});
}

void albumFigures(Figures& figures) {
    World world;
    Player& player = collector(world, kLarge);
    player.open("player_series_album", {{"id", kAlbumSeries}});
    // This shot is thrown away: it fills the caches, so that the first cached round is not an
    // uncached one.
    player.stage().shot();

    const auto timed = [&](const std::function<void()>& paint) {
        std::vector<double> samples;
        for (int round = 0; round < kRepaints; ++round) {
            const auto start = Clock::now();
            paint();
            samples.push_back(millisSince(start));
        }
        // The median: with 20 rounds this is index 10 of the sorted samples, so a few disturbed
        // rounds do not move the ratios below.
        return percentile(samples, 0.5);
    };
    const double cached = timed([&] { player.stage().shot(); });
    // A page built afresh, with no bitmap kept from before, paints every picture from its file.
    const double uncached = timed([&] {
        player.stage().dropCaches();
        player.open("player_series_album", {{"id", kAlbumSeries}});
        player.stage().shot();
    });
    // The finished page is copied to an image of its own size, which gives the least that putting
    // so many pixels in place can cost. The last uncached round has left the album page open for
    // this shot.
    const QImage page = player.stage().shot();
    QImage target(page.size(), QImage::Format_RGB32);
    const double blit = timed([&] { QPainter(&target).drawImage(0, 0, page); });

    // The first ratio must reach its budget and the second must stay below its own. With 80 ms
    // uncached, 8 ms cached and 2 ms for the blit, they are 10 and 4, and both are met.
    figures.push_back(
        {"an album page at 1536x2048, uncached repaint / cached one", uncached / cached, "x", 8, true});
    figures.push_back({"an album page at 1536x2048, cached repaint / a bare blit", cached / blit, "x", 6});
}

// The first round opens each screen once, so that whatever is loaded once and kept is already in
// the baseline. The 2,000 changes after it go round the same screens, and growth there may be at
// most a twentieth of the baseline: 8 MB on 160 MB.
void memoryFigures(Figures& figures) {
    World world;
    Player& player = collector(world, kSmall);
    const std::vector<std::string> scenes = player.shell().scenes.names();
    for (const std::string& scene : scenes)
        openAndPaint(world, player, scene);
    const double visited = residentMegabytes();
    for (int change = 0; change < kFurtherScreenChanges; ++change)
        openAndPaint(world, player, scenes[change % scenes.size()]);
    const double after = residentMegabytes();
    figures.push_back({"memory after visiting every screen at 768x1024", visited, "MB", 200});
    figures.push_back(
        {"memory grown over 2,000 further screen changes", after - visited, "MB", 0.05 * visited});
}

void restoreFigures(Figures& figures) {
    World world;
    Player& player = collector(world, kSmall);
    // Raises the version and starts a sync, so that the server has this collection to give back.
    // The world must settle before the download is asked for.
    player.act([](Game& game) {
        game.version.incr_version();
        go_sync(game);
    });
    world.settle();

    // Filled by the reply's callback, which holds it by reference, while the world settles below.
    // It stays empty if no reply is handled.
    std::optional<DownloadedState> download;
    player.act([&](Game& game) {
        game.gateway.post(
            endpoint::kProduct, signedForm(game, "getAllUserData").add("client_version", clientVersion),
            [&](const Reply& reply) { download = readDownload(reply); }, Gateway::Encoding::Deflate);
    });
    world.settle();
    // Restoring nothing, or only a part, would look fast. A figure of 1e9 misses the budget
    // instead, and the check also guards the dereference below.
    if (!download || download->stamps.size() < kCollectionRows) {
        figures.push_back({"a full restore: the server kept no state to restore", 1e9, "ms", 100});
        return;
    }
    const auto start = Clock::now();
    // Only the restore itself is timed; the upload, the download and the reading of the reply are
    // over by now.
    player.act([&](Game& game) { restore(game, *download); });
    figures.push_back({"a full restore of 5,000 rows", millisSince(start), "ms", 100});
}

} // namespace

Figures gameFigures() {
    Figures figures;
    launchFigures(figures);
    // Before the larger worlds, whose freed heap the allocator keeps, and which the game would never have
    // had in it.
    memoryFigures(figures);
    screenFigures(figures, kSmall, 50);
    screenFigures(figures, kLarge, 100);
    animationFigures(figures, kSmall, 8);
    animationFigures(figures, kLarge, 16);
    albumFigures(figures);
    restoreFigures(figures);
    return figures;
}

} // namespace quimbrell::bench
