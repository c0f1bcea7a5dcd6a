// One install of the game in a World, and the hands and eyes of the person who plays it.
#pragma once

#include "app/application.h"
#include "engine/display/inspection.h"
#include "tools/harness/recording_device.h"
#include "tools/harness/simulated_network.h"

namespace quimbrell {

class World;

struct PlayerOptions {
    /// The alias on the game network, which the account takes on 3 seconds after launch.
    std::string name;
    std::string language = "en";
    PixelSize screen;
    std::string platform = "Android";
    /// When empty, each player gets their own.
    std::string deviceId;
    std::filesystem::path dataFolder;
};

/// What was asked of a player cannot be done, such as a tap on a text that is not there.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// After each gesture, every request that it caused has been answered; no time has passed.
class Player {
public:
    Player(World& world, PlayerOptions options, std::uint64_t seed);

    Game& game() { return application_.value().game(); }
    Shell& shell() { return application_.value().shell(); }
    Stage& stage() { return application_.value().stage(); }

    // --- Hands ---

    void tap(Point at);
    /// Touches the middle of the topmost object with this text. Whatever covers it gets the touch.
    void tap(std::string_view text);
    void tapKey(std::string_view key) { tap(tr(key)); }
    /// By its stem, with or without the folder: "images/del" or "del".
    void tapPicture(const std::string& picture);
    void touch(Touch::Phase phase, Point at);
    void drag(Point from, Point to);
    /// Into the field that has the keyboard.
    void type(const std::string& text);
    bool back();
    void open(const std::string& scene, const Params& params = {});

    // --- Eyes ---

    std::string scene() { return shell().scenes.current(); }
    std::vector<std::string> stack();
    std::string tr(std::string_view key) { return game().translation_main[key]; }
    /// All from bottom to top, also what is covered.
    std::vector<std::string> texts();
    std::vector<VisibleObject> withText(const std::string& text);
    std::vector<VisibleObject> withPicture(const std::string& picture);
    bool sees(const std::string& text) { return !withText(text).empty(); }
    bool seesKey(std::string_view key) { return sees(tr(key)); }
    bool seesPicture(const std::string& picture) { return !withPicture(picture).empty(); }
    /// Missing pictures, texts and scenes, and texts that did not fit, since the first launch.
    std::set<std::string> faults();
    void shot(const std::filesystem::path& file);

    // --- Setting the stage, through the game's own operations ---

    /// Runs any code as one action of the game.
    void act(const std::function<void(Game&)>& action);
    void giveCoins(Coins amount);
    void giveStamp(const std::string& uid, std::int64_t count = 1,
                   Placement placement = Placement::Collection);
    void skipTour();

    Coins coins() { return game().wallet.get_balance(); }
    std::int64_t copies(const std::string& uid, Placement placement = Placement::Collection) {
        return game().collection.count(uid, placement);
    }

    void quit();
    /// Launches the game again on the same data folder, after quitting it if it runs.
    void restart();
    std::filesystem::path databaseFile() const { return options_.dataFolder / "documents" / "data.db"; }

    Scheduler scheduler;
    Random random;
    SimulatedNetwork network;
    RecordingAudio audio;
    RecordingDevice device;

private:
    void start();
    void tapTopmost(const std::vector<VisibleObject>& found, const std::string& what);

    World& world_;
    PlayerOptions options_;
    std::set<std::string> faults_;
    std::optional<Application> application_;
};

} // namespace quimbrell
