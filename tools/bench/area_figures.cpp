// The moments that the areas are played for: the megapack's reveal, the wheel, the shuffle, and a large sale.

#include "tools/bench/figures.h"
#include "tools/harness/world.h"

#include <QImage>

namespace quimbrell::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr PixelSize kSizes[] = {{768, 1024}, {1536, 2048}};
constexpr double kFrameBudgets[] = {8, 16};
constexpr Millis kFrame = 16ms;
constexpr int kSoldCopies = 100;

/// The 99th percentile of the frames of the next `duration`, each of which moves time on by one frame.
double frames(World& world, Player& player, Millis duration) {
    QImage frame(player.stage().screen().width, player.stage().screen().height, QImage::Format_RGB32);
    player.stage().paint(frame);
    std::vector<double> samples;
    for (Millis passed{0}; passed < duration; passed += kFrame) {
        const auto start = Clock::now();
        world.wait(kFrame);
        player.stage().paint(frame);
        samples.push_back(millisSince(start));
    }
    return percentile(samples, 0.99);
}

/// A stroke along the packet's tear strip, one frame at a time.
double tear(World& world, Player& player) {
    QImage frame(player.stage().screen().width, player.stage().screen().height, QImage::Format_RGB32);
    const double y = player.stage().area().center().y - 209;
    std::vector<double> samples;
    player.touch(Touch::Phase::Began, {100, y});
    for (double x = 100; x <= 650; x += 20) {
        const auto start = Clock::now();
        player.touch(Touch::Phase::Moved, {x, y});
        world.wait(kFrame);
        player.stage().paint(frame);
        samples.push_back(millisSince(start));
    }
    player.touch(Touch::Phase::Ended, {650, y});
    return percentile(samples, 0.99);
}

void animationFigures(Figures& figures, PixelSize size, double budget) {
    const std::string at = concat(size.width, "x", size.height, ", 99th percentile");
    World world;
    Player& player = world.join({.screen = size});
    player.giveCoins(100'000);
    // The large pictures that the reveal fetches are checked and saved while the frames go on.
    world.awaitWorkers = false;

    player.open("shop");
    player.tapKey("big");
    player.tapKey("yes");
    // The sealed packet is on the screen for a while before the finger reaches it: its first frame belongs to
    // opening it, and not to the tear.
    frames(world, player, 1s);
    const double tearing = tear(world, player);
    figures.push_back({"a frame of the megapack's tear at " + at, tearing, "ms", budget});
    figures.push_back({"a frame of the megapack's reveal at " + at, frames(world, player, 4s), "ms", budget});
    // The overlay lies above every screen until it is closed.
    player.tapKey("continue");

    player.open("choose_game");
    player.open("wheel");
    player.tapKey("wheel_rotate");
    figures.push_back({"a frame of the wheel at " + at, frames(world, player, 7s), "ms", budget});

    player.open("choose_game");
    player.open("ugadayka", {{"difficulty", 3}});
    player.tapKey("start_game");
    figures.push_back({"a frame of the shuffle at " + at, frames(world, player, 10s), "ms", budget});
}

void saleFigure(Figures& figures) {
    World world;
    Player& player = world.join();
    const Stamp& stamp = player.game().catalogue.stamps().front();
    player.act([&](Game& game) {
        for (int serial = 1; serial <= kSoldCopies; ++serial)
            game.collection.addStamp(StampUid{.stamp = stamp.id, .serial = serial}.text(), 1);
    });
    player.open("sell", {{"id", stamp.series}, {"stampid", stamp.id}});
    player.tapKey("select_all");
    player.tap(concat(player.tr("sell"), "\n", player.tr("to_system")));
    const auto start = Clock::now();
    player.tapKey("sell");
    const double time = millisSince(start);
    const bool sold = player.game().collection.rowsOfStamp(stamp.id).empty();
    figures.push_back({sold ? "selling 100 copies" : "selling 100 copies: they were not sold",
                       sold ? time : 1e9, "ms", 100});
}

} // namespace

Figures areaFigures() {
    Figures figures;
    for (std::size_t index = 0; index < std::size(kSizes); ++index)
        animationFigures(figures, kSizes[index], kFrameBudgets[index]);
    saleFigure(figures);
    return figures;
}

} // namespace quimbrell::bench
