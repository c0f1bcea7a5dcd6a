/*
 * Drives one running game as a person would. Each gesture goes to the stage and then lets the
 * world settle, so the replies are in before the caller looks at the screen. Lookups filter the
 * visible objects, which run from bottom to top, and taps by text or picture take the last match.
 * Changes made straight to the game go through `act`, as a task of the scheduler. The application
 * lives in an optional that `start` fills and `quit` empties, while scheduler, network, audio and
 * device outlast it.
 */
#include "tools/harness/player.h"

#include "engine/display/text_field.h"
#include "tools/harness/world.h"

#include <QImage>

namespace quimbrell {
namespace {

// Each step is a touch that settles the world, so a drag makes 18 touches, counting its beginning
// and end.
constexpr int kDragSteps = 16;
/// Qt's scale for PNG: this is light, quick compression.
constexpr int kPngQuality = 80;

// A break becomes one space, so "New\ngame" equals "New game".
std::string onOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

Player::Player(World& world, PlayerOptions options, std::uint64_t seed)
    : scheduler(world.clock), random(seed),
      network(scheduler, [&world](const HttpRequest& request) { return world.carry(request); }),
      audio(scheduler),
      device(scheduler,
             {.platform = options.platform, .language = options.language, .deviceId = options.deviceId},
             {"network-" + options.deviceId, options.name}),
      world_(world), options_(std::move(options)) {
    start();
}

void Player::start() {
    GameSetup setup{.config = world_.options_.config,
                    .dataFolder = options_.dataFolder,
                    .embeddedServer = world_.hasEmbeddedServer()};
    // World takes an empty `serverBaseUrl` in its own configuration as the sign of an embedded
    // server, so the address is set in the setup only.
    if (setup.embeddedServer)
        setup.config.set("serverBaseUrl", World::kServerUrl);
    application_.emplace(Platform{scheduler, random, network, audio, device}, std::move(setup),
                         options_.screen);
}

// Faults are read from the stage and the translations, which go with the application, so they are
// gathered first. The network hangs up after the reset, which also drops whatever the closing game
// still sent.
void Player::quit() {
    faults();
    application_.reset();
    network.hangUp();
    audio.stop(Audio::kAllChannels);
}

void Player::restart() {
    quit();
    start();
    world_.settle();
}

void Player::touch(Touch::Phase phase, Point at) {
    stage().touch(phase, at);
    world_.settle();
}

// The world settles between the two touches, so what the first one sets off has run before the
// finger lifts.
void Player::tap(Point at) {
    touch(Touch::Phase::Began, at);
    touch(Touch::Phase::Ended, at);
}

void Player::tap(std::string_view text) {
    tapTopmost(withText(std::string(text)), concat("no text \"", text, "\""));
}

void Player::tapPicture(const std::string& picture) {
    tapTopmost(withPicture(picture), "no picture " + picture);
}

void Player::tapTopmost(const std::vector<VisibleObject>& found, const std::string& what) {
    if (!found.empty())
        return tap(found.back().inView.center());
    // The error reads like: no text "Play" on the screen "menu", which shows: [Shop] [Quit].
    std::string message = concat(what, " on the screen \"", scene(), "\", which shows:");
    for (const std::string& text : texts())
        message += concat(" [", text, "]");
    throw DriveError(message);
}

void Player::drag(Point from, Point to) {
    touch(Touch::Phase::Began, from);
    // Step 4 of 16 lies a quarter of the way: 80 on a drag from 0 to 320. The 1.0 avoids integer
    // division, which would give 0 until the last step.
    for (int step = 1; step <= kDragSteps; ++step)
        touch(Touch::Phase::Moved, from + (to - from) * (1.0 * step / kDragSteps));
    touch(Touch::Phase::Ended, to);
}

void Player::type(const std::string& text) {
    TextField* const field = stage().keyboardFocus();
    if (!field)
        throw DriveError("no text field has the keyboard");
    field->type(text);
    world_.settle();
}

bool Player::back() {
    const bool consumed = stage().back();
    world_.settle();
    return consumed;
}

void Player::open(const std::string& scene, const Params& params) {
    // Checked outside the action, so a wrong name throws before the game has done anything.
    if (!shell().scenes.has(scene))
        throw DriveError("there is no scene " + scene);
    act([&](Game&) { shell().scenes.open(scene, params); });
}

std::vector<std::string> Player::stack() {
    std::vector<std::string> names;
    for (const Location& entry : game().navigation.currentLocation)
        names.push_back(entry.scene);
    return names;
}

std::vector<std::string> Player::texts() {
    std::vector<std::string> texts;
    for (const VisibleObject& object : visibleObjects(stage()))
        if (object.text)
            texts.push_back(*object.text);
    return texts;
}

std::vector<VisibleObject> Player::withText(const std::string& text) {
    auto objects = visibleObjects(stage());
    // Erasing keeps the order of the rest, on which `tapTopmost` relies. The whole text has to
    // match: "Play" does not find "Play again".
    std::erase_if(objects, [&](const VisibleObject& object) {
        return !object.text || onOneLine(*object.text) != onOneLine(text);
    });
    return objects;
}

std::vector<VisibleObject> Player::withPicture(const std::string& picture) {
    auto objects = visibleObjects(stage());
    std::erase_if(objects, [&](const VisibleObject& object) {
        // The slash before both names makes a match start at a folder boundary: "del" finds
        // "images/del" but not "images/model".
        return !("/" + object.picture).ends_with("/" + picture);
    });
    return objects;
}

std::set<std::string> Player::faults() {
    if (application_) {
        faults_.insert(stage().faults().begin(), stage().faults().end());
        for (const std::string& key : game().translation_main.missing())
            faults_.insert("missing text " + key);
    }
    return faults_;
}

void Player::shot(const std::filesystem::path& file) {
    if (!stage().shot().save(QString::fromStdString(file), "PNG", kPngQuality))
        throw DriveError("cannot write " + file.string());
}

// Callers capture locals by reference, as `giveStamp` does with `added`, so the action has to be
// over when this returns.
void Player::act(const std::function<void(Game&)>& action) {
    scheduler.perform([&] { action(game()); });
    world_.settle();
}

void Player::giveCoins(Coins amount) {
    act([&](Game& game) {
        game.wallet.add(amount);
        game.version.incr_version();
    });
}

void Player::giveStamp(const std::string& uid, std::int64_t count, Placement placement) {
    bool added = false;
    act([&](Game& game) {
        if ((added = game.collection.addStamp(uid, count, placement)))
            game.version.incr_version();
    });
    // Thrown here and not in the action, so the error does not pass through the scheduler.
    if (!added)
        throw DriveError(concat("cannot add ", count, " of ", uid));
}

void Player::skipTour() {
    act([this](Game&) { shell().tour.end(); });
}

} // namespace quimbrell
