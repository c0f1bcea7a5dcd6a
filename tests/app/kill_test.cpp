// The real game and the real server, as separate programs, killed right after each change that reaches the
// disk while a player buys, bids, collects, moves a copy or restores. After each kill, and after the restart
// that follows, both databases pass SQLite's own check and the action is wholly there or wholly absent.
//
// An action is a script for the game's driver, played from a stage that the harness sets in process against
// the same server, or, for a stage that takes hours, against the real server's code on the virtual clock, in
// the world that the server then takes over. A new action takes one line of the table at the bottom. The
// same actions are played in process as well, where the database refuses every change, and where the disk
// fills up just before them.

#include "server/games/contests.h"
#include "shell/style.h"
#include "tests/support/game_test.h"
#include "tools/drive/driver.h"

#include <QCoreApplication>
#include <QProcess>

#include <random>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quimbrell {
namespace {

namespace fs = std::filesystem;

constexpr int kStamp = 3;
constexpr int kPanda = 17;
constexpr Millis kSlide = 250ms;
const std::string kCopy = plainUid(kStamp);

/// A port that nothing listens on now, below those that the system hands out to the game's own connections,
/// so that none of them takes it while the server is down between kills.
int freePort() {
    std::random_device chance;
    for (;;) {
        const int port = std::uniform_int_distribution(20'000, 32'000)(chance);
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        const bool free = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        if (free)
            return port;
    }
}

std::string addressAt(int port) {
    return concat("http://127.0.0.1:", port, "/");
}

QString program(const char* name) {
    return QCoreApplication::applicationDirPath() + "/../" + name;
}

QProcessEnvironment dyingAfter(long long commits) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (commits > 0)
        environment.insert("QUIMBRELL_DIE_AFTER_COMMIT", QString::number(commits));
    return environment;
}

bool wasKilled(const QProcess& process) {
    return process.exitStatus() == QProcess::CrashExit;
}

/// quimbrell-server, listening on the given port.
class ServerProgram {
public:
    /// A game remembers its server by address, so each start takes the same port.
    ServerProgram(const fs::path& folder, int port, long long dieAfter = 0) {
        url = addressAt(port);
        process_.setProcessEnvironment(dyingAfter(dieAfter));
        process_.start(program("quimbrell-server"), {"--data-dir", QString::fromStdString(folder), "--listen",
                                                     QString("127.0.0.1:%1").arg(port)});
        // It may die before it listens, when the commit to die after is among those of its start.
        bool listening = false;
        while (!listening && process_.waitForReadyRead(10'000))
            listening = process_.readLine().startsWith("Listening on ");
        if (!listening && (process_.waitForFinished(10'000), process_.state() != QProcess::NotRunning))
            throw std::runtime_error("the server did not start: " +
                                     process_.readAllStandardError().toStdString());
    }
    ~ServerProgram() { stop(); }

    /// Without an event loop, the process learns of its end only when it waits for it.
    bool died() {
        process_.waitForFinished(100);
        return process_.state() == QProcess::NotRunning && wasKilled(process_);
    }
    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        process_.waitForFinished();
    }

    std::string url;

private:
    QProcess process_;
};

struct Someone {
    std::string name;
    std::string device;
};

const Someone kSeller{"Seller", "device-seller"};
const Someone kBuyer{"Buyer", "device-buyer"};
const Someone kRival{"Rival", "device-rival"};

/// What the real game did with one script.
struct Played {
    bool killed = false;
    int status = 0;
    std::string errors;
};

fs::path dataOf(const fs::path& stage, const Someone& who) {
    return stage / who.name;
}

fs::path databaseOf(const fs::path& stage, const Someone& who) {
    return dataOf(stage, who) / "documents" / "data.db";
}

fs::path worldOf(const fs::path& stage) {
    return stage / "server" / "world.db";
}

/// The rows an action may change, on both sides, as text.
struct Snapshot {
    std::string game;
    std::string server;

    bool operator==(const Snapshot&) const = default;
    friend void PrintTo(const Snapshot& snapshot, std::ostream* out) {
        *out << "\ngame:\n" << snapshot.game << "server:\n" << snapshot.server;
    }
};

std::string rowsAsText(Database& db, std::string_view sql) {
    std::string text;
    db.each(sql, {}, [&](const SqlRow& row) {
        for (int column = 0; column < row.size(); ++column)
            text += concat(row.text(column), column + 1 < row.size() ? "|" : "\n");
    });
    return text;
}

std::string integrityOf(const fs::path& file) {
    Database db(file, Database::Access::ReadWrite);
    return db.one<std::string>("PRAGMA integrity_check").value_or("");
}

std::string gameRows(const fs::path& file) {
    if (!exists(file))
        return "no database";
    Database db(file, Database::Access::ReadWrite);
    return rowsAsText(db, "SELECT var, int, text, hash FROM settings WHERE var IN ('balance', 'version', "
                          "'individual_album', 'alti_album', 'postmarks_album') ORDER BY var") +
           rowsAsText(db, "SELECT stamp_unique_id, placement, count, hash FROM stamps_collection ORDER BY "
                          "stamp_unique_id, placement") +
           rowsAsText(
               db, "SELECT type, user, text, status, attach_1, attach_2, attach_3 FROM messages ORDER BY id");
}

std::string serverRows(const fs::path& file) {
    Database db(file, Database::Access::ReadWrite);
    return rowsAsText(db,
                      "SELECT id, seller, copy, buy_it_now, max_bid, winner, running, collected FROM lots "
                      "ORDER BY id") +
           rowsAsText(db, "SELECT bidder, lot, amount FROM lot_bids ORDER BY bidder, lot") +
           rowsAsText(db, "SELECT stamp, foil, stampel, lots FROM lot_groups ORDER BY stamp, foil, stampel") +
           rowsAsText(
               db,
               "SELECT recipient, sender_name, text, attach_1, attach_2, attach_3 FROM letters ORDER BY id") +
           rowsAsText(db, "SELECT account, shop, count FROM shop_purchases ORDER BY account, shop") +
           rowsAsText(db, "SELECT stamp, serial FROM rare_serials ORDER BY stamp") +
           rowsAsText(db, "SELECT stamp, qty FROM shares ORDER BY position") +
           rowsAsText(db, "SELECT id, player, taken FROM contest_tickets ORDER BY id") +
           rowsAsText(db, "SELECT user, data, redeemed, returned FROM exhibition_entries ORDER BY id") +
           rowsAsText(db, "SELECT inviter, invited, kind FROM invites ORDER BY inviter, invited, kind");
}

/// The players of the stage, in process, against the real server.
class Stage {
public:
    /// Without an address, the world's own server serves. With a world as well, the world's own server serves
    /// that world at that address.
    Stage(const fs::path& folder, const std::string& url, UnixTime now, const fs::path& world = {})
        : folder_(folder), world_(options(url, now, world)) {}

    Player& join(const Someone& who) {
        Player& player =
            world_.join({.name = who.name, .deviceId = who.device, .dataFolder = dataOf(folder_, who)});
        joined_[who.name] = &player;
        return player;
    }
    Player& operator[](const Someone& who) { return *joined_.at(who.name); }

    /// The form offers three hours at first.
    void list(Player& seller, bool buyNow, Coins price, int hours = 3) {
        seller.open("auction_sell_series", {{"id", seller.game().catalogue.stamp(kStamp)->series}});
        seller.tap(seller.withPicture("checkbox").at(0).bounds.center());
        if (const std::string unit = seller.tr("hours"); hours != 3) {
            seller.tap(concat(3, unit));
            world_.wait(kSlide);
            seller.tap(concat(hours, " ", unit));
        }
        seller.tapPicture("input-nick");
        world_.wait(kSlide);
        for (const char key : toText(price))
            seller.tap(seller.withPicture("dial-buttons")
                           .at(std::string_view("123456789<0C").find(key))
                           .bounds.center());
        seller.tap(Point(kCenterX, 200));
        world_.wait(kSlide);
        if (!buyNow)
            seller.tapPicture("checkbox");
        seller.tapKey("sell");
        seller.tapKey("add_item");
    }

    void openLots(Player& player) {
        player.open("auction_stamp_info",
                    {{"id", kStamp}, {"foil", 0}, {"stampel", 0}, {"unique_stamp_id", kCopy}});
        world_.wait(kSlide);
    }

    void bid(Player& player, Coins shown) {
        openLots(player);
        player.tap(player.withText(toText(shown)).at(0).bounds.center());
        player.tapKey("place");
    }

    void buy(Player& player) {
        openLots(player);
        player.tapPicture("basket");
        player.tapKey("rebuy");
    }

    /// A letter with one copy, which the letter exchanges deliver within the minute.
    void mail(Player& sender, const Someone& to) {
        sender.open("post_new_message", {{"name", to.name}});
        sender.tapPicture("pochta-text");
        sender.type("A harrier for you");
        sender.tapPicture("pochta-attach");
        world_.wait(kSlide);
        sender.tap("Feathered Friends");
        world_.wait(kSlide);
        sender.tap("Northern harrier");
        sender.tapKey("send");
        sender.tapKey("send");
        world_.wait(61s);
    }

    /// Lets each game upload what it has, and closes them all.
    void finish() {
        world_.wait(61s);
        for (const auto& player : world_.players())
            player->quit();
    }

    World& world() { return world_; }

private:
    static WorldOptions options(const std::string& url, UnixTime now, const fs::path& world) {
        WorldOptions options{.now = now, .serverFolder = world};
        if (!url.empty())
            options.config.set("serverBaseUrl", url);
        return options;
    }

    fs::path folder_;
    World world_;
    std::map<std::string, Player*> joined_;
};

/// One action: the stage it starts from, who plays it, and the script that plays it.
struct Action {
    std::string name;
    Someone actor;
    std::function<void(Stage&)> setStage;
    /// Given the English texts by key. Each line "# action" begins an action of its own; what comes before
    /// the first only leads to them, such as the opening of a screen, which may change something too.
    std::function<std::string(const std::function<std::string(std::string_view)>&)> script;
    /// A restore starts from no database at all, so only its end can be compared.
    bool startsFromNothing = false;
    /// A stage that waits hours out begins that long before the real programs take it over, on the virtual
    /// clock, and the real server's code plays the server's part in process.
    std::chrono::seconds lead{};

    friend void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }
};

class KillTest : public testing::TestWithParam<Action> {
protected:
    fs::path folder(const std::string& name) { return root.path() / name; }

    Played drive(const fs::path& stage, const std::string& url, const std::string& script,
                 long long dieAfter = 0) {
        const Someone& actor = GetParam().actor;
        QProcess game;
        game.setProcessEnvironment(dyingAfter(dieAfter));
        game.start(program("quimbrell-drive"),
                   {"--data-dir", QString::fromStdString(dataOf(stage, actor)), "--server",
                    QString::fromStdString(url), "--device-id", QString::fromStdString(actor.device),
                    "--player-name", QString::fromStdString(actor.name), "--lang", "en", "--now",
                    QString::number(now)});
        game.write(QByteArray::fromStdString(script));
        game.closeWriteChannel();
        if (!game.waitForFinished(300'000)) {
            game.kill();
            game.waitForFinished();
            ADD_FAILURE() << "the game hangs";
        }
        return {wasKilled(game), game.exitCode(), game.readAllStandardError().toStdString()};
    }

    /// A fresh copy of the stage that the action starts from.
    fs::path copyOfStart(const std::string& name) {
        const fs::path stage = folder(name);
        fs::remove_all(stage);
        fs::copy(folder("start"), stage, fs::copy_options::recursive);
        return stage;
    }

    Snapshot snapshot(const fs::path& stage) {
        return {gameRows(databaseOf(stage, GetParam().actor)), serverRows(worldOf(stage))};
    }

    /// Sets the stage, and plays the script whole to learn the states that whole actions leave.
    void prepare() {
        {
            const Action& action = GetParam();
            const fs::path world = folder("start") / "server";
            std::optional<ServerProgram> server;
            if (action.lead == 0s)
                server.emplace(world, port);
            Stage stage(folder("start"), addressAt(port), now - action.lead.count(),
                        server ? fs::path() : world);
            action.setStage(stage);
            script =
                action.script([&](std::string_view key) { return stage.world().players().front()->tr(key); });
            if (const UnixTime reached = stage.world().clock.now(); !server) {
                ASSERT_LE(reached, now) << "the stage takes longer than its lead";
                stage.world().wait(std::chrono::seconds(now - reached));
            }
            stage.finish();
        }
        if (GetParam().startsFromNothing)
            for (const char* suffix : {"", "-wal", "-shm"})
                fs::remove(databaseOf(folder("start"), GetParam().actor).string() + suffix);
        before = snapshot(folder("start"));

        const fs::path reference = copyOfStart("reference");
        ServerProgram server(reference / "server", port);
        const Played run = drive(reference, server.url, script);
        ASSERT_EQ(run.status, 0) << run.errors;
        server.stop();
        after = snapshot(reference);
        ASSERT_NE(after, before) << "the script did nothing";

        states = {before, after};
        for (std::size_t mark = script.find("# action"); mark != script.npos;
             mark = script.find("# action", mark + 1)) {
            const fs::path leading = copyOfStart("leading");
            ServerProgram again(leading / "server", port);
            ASSERT_EQ(drive(leading, again.url, script.substr(0, mark)).status, 0);
            again.stop();
            states.push_back(snapshot(leading));
        }
    }

    /// Each database on its own: the reply to a trade is not sent again when it is lost, so the server may
    /// hold an action that the game never heard of.
    void expectOneOfTheStates(const Snapshot& now) {
        EXPECT_TRUE(std::ranges::count(states, now.game, &Snapshot::game)) << now.game;
        EXPECT_TRUE(std::ranges::count(states, now.server, &Snapshot::server)) << now.server;
    }

    /// The state after a kill, and again after the game and the server have started afresh.
    void expectWholeOrAbsent(const fs::path& stage, const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(integrityOf(databaseOf(stage, GetParam().actor)), "ok");
        EXPECT_EQ(integrityOf(worldOf(stage)), "ok");
        if (!GetParam().startsFromNothing) {
            expectOneOfTheStates(snapshot(stage));
        }

        ServerProgram server(stage / "server", port);
        const Played run = drive(stage, server.url, "wait 10000\n");
        EXPECT_EQ(run.status, 0) << run.errors;
        server.stop();
        EXPECT_EQ(integrityOf(databaseOf(stage, GetParam().actor)), "ok");
        if (GetParam().startsFromNothing) {
            EXPECT_EQ(snapshot(stage).game, after.game) << "the restore did not finish after a restart";
        } else {
            SCOPED_TRACE("after a restart");
            expectOneOfTheStates(snapshot(stage));
        }
    }

    TemporaryFolder root;
    const UnixTime now = SystemClock().now();
    const int port = freePort();
    std::string script;
    Snapshot before, after;
    /// Those that a whole action leaves: at the start, at the end, and where each "# action" begins.
    std::vector<Snapshot> states;
};

TEST_P(KillTest, TheGameDiesAfterEachCommit) {
    prepare();
    if (HasFatalFailure())
        return;
    int kills = 0;
    for (long long commit = 1;; ++commit) {
        const fs::path stage = copyOfStart(concat("game", commit));
        ServerProgram server(stage / "server", port);
        const Played run = drive(stage, server.url, script, commit);
        server.stop();
        if (!run.killed) {
            ASSERT_EQ(run.status, 0) << run.errors;
            break;
        }
        ++kills;
        expectWholeOrAbsent(stage, concat("the game was killed after its commit ", commit));
        fs::remove_all(stage);
        if (HasFailure())
            break;
    }
    EXPECT_GT(kills, 0);
}

TEST_P(KillTest, TheServerDiesAfterEachCommit) {
    prepare();
    if (HasFatalFailure())
        return;
    int kills = 0;
    for (long long commit = 1;; ++commit) {
        const fs::path stage = copyOfStart(concat("server", commit));
        ServerProgram server(stage / "server", port, commit);
        // What the game cannot do once its server is gone, it leaves undone.
        EXPECT_FALSE(drive(stage, server.url, script).killed);
        const bool died = server.died();
        server.stop();
        if (!died)
            break;
        ++kills;
        expectWholeOrAbsent(stage, concat("the server was killed after its commit ", commit));
        fs::remove_all(stage);
        if (HasFailure())
            break;
    }
    EXPECT_GT(kills, 0);
}

using Texts = std::function<std::string(std::string_view)>;

std::string openLots() {
    return concat("open auction_stamp_info {\"id\": ", kStamp,
                  ", \"foil\": 0, \"stampel\": 0, \"unique_stamp_id\": \"", kCopy, "\"}\nwait 250\n");
}

const Action kActions[] = {
    {"Bidding", kBuyer,
     [](Stage& stage) {
         Player& seller = stage.join(kSeller);
         stage.join(kBuyer);
         seller.giveStamp(kCopy);
         stage.list(seller, false, 100);
     },
     [](const Texts& tr) {
         return concat(openLots(), "# action\ntap \"100\"\ntap \"", tr("place"), "\"\nwait 3000\n");
     }},
    {"BuyingNow", kBuyer,
     [](Stage& stage) {
         Player& seller = stage.join(kSeller);
         stage.join(kBuyer);
         seller.giveStamp(kCopy);
         stage.list(seller, true, 150);
     },
     [](const Texts& tr) {
         return concat(openLots(), "# action\ntap @basket\ntap \"", tr("rebuy"), "\"\nwait 3000\n");
     }},
    {"CollectingTheMoney", kSeller,
     [](Stage& stage) {
         Player& seller = stage.join(kSeller);
         Player& buyer = stage.join(kBuyer);
         seller.giveStamp(kCopy);
         stage.list(seller, true, 150);
         stage.buy(buyer);
     },
     [](const Texts& tr) {
         return concat("open auction_player_showroom\n# action\ntap \"", tr("take_money"), "\"\nwait 3000\n");
     }},
    {"TakingBackALostBid", kBuyer,
     [](Stage& stage) {
         Player& seller = stage.join(kSeller);
         Player& buyer = stage.join(kBuyer);
         Player& rival = stage.join(kRival);
         seller.giveStamp(kCopy);
         stage.list(seller, false, 100);
         stage.bid(buyer, 100);
         stage.bid(rival, 100);
     },
     [](const Texts& tr) {
         return concat("open auction_player_bids\n# action\ntap \"", tr("take_bid"), "\"\nwait 3000\n");
     }},
    {"WithdrawingALot", kSeller,
     [](Stage& stage) {
         Player& seller = stage.join(kSeller);
         seller.giveStamp(kCopy);
         stage.list(seller, true, 150);
     },
     [](const Texts& tr) {
         return concat("open auction_player_showroom\n# action\ntap \"", tr("remove_lot"), "\"\ntap \"",
                       tr("remove"), "\"\nwait 3000\n");
     }},
    {"MovingACopyIntoAnAlbum", kSeller,
     [](Stage& stage) {
         // The first visit lays out the album's empty first page, which is an action of its own.
         Player& owner = stage.join(kSeller);
         owner.giveStamp(plainUid(kPanda), 2);
         owner.open("individualki_album");
     },
     [](const Texts&) {
         return std::string(
             "open individualki_album\n# action\ntap @vistavka-stamp-add\ntap \"Mighty Animals\"\nwait "
             "200\ntap \"Giant panda\"\nwait 3000\n");
     }},
    {"MailingACopy", kSeller,
     [](Stage& stage) {
         stage.join(kSeller).giveStamp(kCopy);
         stage.join(kBuyer);
     },
     [](const Texts& tr) {
         return concat(
             "open post_new_message {\"name\": \"", kBuyer.name,
             "\"}\n# action\ntap @pochta-text\ntype \"A harrier for you\"\ntap @pochta-attach\nwait 250\n"
             "tap \"Feathered Friends\"\nwait 250\ntap \"Northern harrier\"\ntap \"",
             tr("send"), "\"\ntap \"", tr("send"), "\"\n# action\nwait 61000\n");
     }},
    {"ClaimingACopyFromALetter", kBuyer,
     [](Stage& stage) {
         Player& seller = stage.join(kSeller);
         stage.join(kBuyer);
         seller.giveStamp(kCopy);
         stage.mail(seller, kBuyer);
     },
     [](const Texts& tr) {
         return concat("open post\nwait 500\ntap \"", kSeller.name, "\"\n# action\ntap \"", tr("get_"), " 1 ",
                       tr("stamps1"), "\"\nwait 3000\n");
     }},
    {"ListingALot", kSeller, [](Stage& stage) { stage.join(kSeller).giveStamp(kCopy); },
     [](const Texts& tr) {
         // The keypad's keys from the top left: 1 to 9, then backspace, 0 and clear.
         return concat("open auction_sell_series\ntap \"Feathered Friends\"\n# action\ntap @checkbox 1\n"
                       "tap @input-nick\nwait 250\ntap @dial-buttons 1\ntap @dial-buttons 5\n"
                       "tap @dial-buttons 11\ntap ",
                       static_cast<int>(kCenterX), " 200\nwait 250\ntap \"", tr("sell"), "\"\ntap \"",
                       tr("add_item"), "\"\nwait 3000\n");
     }},
    {"CollectingAWonLot", kBuyer,
     [](Stage& stage) {
         Player& seller = stage.join(kSeller);
         Player& buyer = stage.join(kBuyer);
         seller.giveStamp(kCopy);
         stage.list(seller, false, 100, 1);
         stage.bid(buyer, 100);
         stage.world().wait(1h + 1min);
     },
     [](const Texts& tr) {
         return concat("open auction_player_bids\n# action\ntap \"", tr("take_item"), "\"\nwait 3000\n");
     },
     false, 1h + 5min},
    {"Restoring", kSeller,
     [](Stage& stage) {
         Player& seller = stage.join(kSeller);
         seller.giveStamp(plainUid(kPanda), 3);
         seller.giveCoins(77);
     },
     [](const Texts&) { return std::string("wait 10000\n"); }, true},
};

/// The share that a tap on "SELL" sells.
void buyShare(Player& player) {
    player.open("stock_market");
    player.tapKey("BUY");
    player.tapKey("buy");
}

std::string buyAt(std::string_view shop, int basket, const Texts& tr) {
    return concat("open ", shop, "\nwait 100\n# action\ntap @basket ", basket, "\ntap \"", tr("buy"),
                  "\"\nwait 3000\n");
}

/// Six copies of the first stamps, for the week's exhibition, uploaded to the server.
void stockAnEntry(Player& exhibitor, Stage& stage) {
    for (int stamp = 1; stamp <= 6; ++stamp)
        exhibitor.giveStamp(plainUid(stamp));
    stage.world().wait(61s);
}

std::string openTheEntry(const Texts& tr) {
    return concat("open menu\ntap @menu-painting\ntap \"", tr("participate"), "\"\n");
}

/// Puts the six copies into the entry's slots and sends it.
std::string fillTheEntry(const Texts& tr) {
    std::string script;
    for (const char* stamp :
         {"Kingfisher", "Purple heron", "Northern harrier", "Spoonbill", "Mute swan", "Collared aracari"})
        script +=
            concat("tap @vistavka-stamp-add\ntap \"Feathered Friends\"\nwait 400\ntap \"", stamp, "\"\n");
    return concat(script, "tap \"", tr("confirm"), "\"\n");
}

/// The seller's entry, in an exhibition that has just closed.
void exhibitForAWeek(Stage& stage) {
    Player& seller = stage.join(kSeller);
    stockAnEntry(seller, stage);
    const Texts tr = [&](std::string_view key) { return seller.tr(key); };
    std::ostringstream output;
    Driver driver(stage.world(), seller, output);
    std::istringstream script(openTheEntry(tr) + fillTheEntry(tr));
    for (std::string line; std::getline(script, line);)
        driver.run(line);
    stage.world().wait(61s);
    stage.world().jump(std::chrono::seconds(kWeek));
    stage.world().wait(61s);
}

/// Trades with the server itself, played in process only.
const Action kServerTrades[] = {
    {"BuyingAPostmarkedCopy", kBuyer, [](Stage& stage) { stage.join(kBuyer).giveCoins(100'000); },
     [](const Texts& tr) { return buyAt("postamt", 1, tr); }},
    {"BuyingARareCopy", kBuyer, [](Stage& stage) { stage.join(kBuyer).giveCoins(100'000); },
     [](const Texts& tr) { return buyAt("postamt", 2, tr); }},
    {"BuyingAShare", kBuyer, [](Stage& stage) { stage.join(kBuyer).giveCoins(10'000); },
     [](const Texts& tr) {
         return concat("open stock_market\n# action\ntap \"", tr("BUY"), "\"\ntap \"", tr("buy"),
                       "\"\nwait 3000\n");
     }},
    {"SellingAShare", kBuyer,
     [](Stage& stage) {
         Player& buyer = stage.join(kBuyer);
         buyer.giveCoins(10'000);
         buyShare(buyer);
     },
     [](const Texts& tr) {
         return concat("open stock_market\n# action\ntap \"", tr("SELL"), "\"\ntap \"", tr("sell"),
                       "\"\nwait 3000\n");
     }},
    {"BuyingALotteryTicket", kBuyer, [](Stage& stage) { stage.join(kBuyer); },
     [](const Texts& tr) {
         return concat("open lottery\n# action\ntap @lotereya-add-ticket\ntap \"", tr("YES"),
                       "\"\nwait 3000\n");
     }},
    {"TakingALotteryReward", kBuyer,
     [](Stage& stage) {
         Player& buyer = stage.join(kBuyer);
         buyer.open("lottery");
         for (int ticket = 0; ticket < 3; ++ticket) {
             buyer.tap(buyer.withPicture("lotereya-add-ticket").at(0).bounds.center());
             buyer.tapKey("YES");
         }
         stage.world().jump(std::chrono::seconds(server::kContestLength));
     },
     [](const Texts&) {
         return std::string("open lottery\n# action\ntap @lotereya-green-button\nwait 3000\n");
     }},
    {"InvitingAFriend", kSeller,
     [](Stage& stage) {
         stage.join(kSeller);
         stage.join(kBuyer);
     },
     [](const Texts& tr) {
         return concat("open profile\n# action\ntap \"", tr("invite"), "\"\ntap @user-nick-add\ntype \"",
                       kBuyer.name, "\"\ntap \"", tr("send"), "\"\nwait 3000\n");
     }},
    {"EnteringAnExhibition", kSeller, [](Stage& stage) { stockAnEntry(stage.join(kSeller), stage); },
     [](const Texts& tr) { return concat(openTheEntry(tr), "# action\n", fillTheEntry(tr), "wait 3000\n"); }},
    {"CollectingAnExhibitionPrize", kSeller, exhibitForAWeek,
     [](const Texts& tr) {
         return concat("open plovex\nwait 500\n# action\ntap \"", tr("get_prize"), "\"\nwait 3000\n");
     }},
    {"TakingBackExhibitedCopies", kSeller, exhibitForAWeek,
     [](const Texts& tr) {
         return concat("open plovex\nwait 500\n# action\ntap \"", tr("return_stamps"), "!\"\nwait 3000\n");
     }},
};

/// The same actions in process, where the disk refuses every change of coins, copies and settings.
class WriteFailureTest : public testing::TestWithParam<Action> {
protected:
    static constexpr const char* kTables[] = {"settings", "stamps_collection"};

    static void refuseWrites(Database& db) {
        for (const char* table : kTables)
            for (const char* change : {"INSERT", "UPDATE", "DELETE"})
                db.script(concat("CREATE TEMP TRIGGER refuse_", change, "_", table, " BEFORE ", change,
                                 " ON ", table, " BEGIN SELECT RAISE(FAIL, 'disk full'); END"));
    }

    void play(Player& player, std::string_view lines) {
        std::ostringstream output;
        Driver driver(stage.world(), player, output);
        std::istringstream script{std::string(lines)};
        for (std::string line; std::getline(script, line);)
            driver.run(line);
    }

    TemporaryFolder root;
    Stage stage{root.path(), "", SystemClock().now()};
};

TEST_P(WriteFailureTest, AnActionThatCannotBeSavedHasNotHappened) {
    const Action& action = GetParam();
    action.setStage(stage);
    Player& actor = stage[action.actor];
    const std::string script = action.script([&](std::string_view key) { return actor.tr(key); });
    const std::size_t mark = script.find("# action");
    play(actor, script.substr(0, mark));
    const std::string before = gameRows(actor.databaseFile());

    refuseWrites(actor.game().db_storage);
    play(actor, script.substr(mark));
    EXPECT_EQ(gameRows(actor.databaseFile()), before);
    EXPECT_TRUE(actor.seesKey("save_failed"));

    actor.restart();
    stage.world().wait(10s);
    EXPECT_EQ(integrityOf(actor.databaseFile()), "ok");
    EXPECT_EQ(gameRows(actor.databaseFile()), before) << "after a restart";
}

/// A filesystem of its own for the actor's saved game, which the test fills up. Only root can make one.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& at) : at_(at) {
        fs::create_directories(at);
        mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, "size=16m") == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            umount2(at_.c_str(), MNT_DETACH);
    }

    bool mounted() const { return mounted_; }
    /// Takes every block that is left.
    void fill() const {
        const int file = open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }
    void empty() const { fs::remove(at_ / "filler"); }

private:
    fs::path at_;
    bool mounted_ = false;
};

/// The same actions where the disk fills up just before them. Whatever the game does, it and the server
/// agree: both sides hold a state that whole actions leave, as the same script played on a roomy disk shows.
class FullDiskTest : public testing::TestWithParam<Action> {
protected:
    /// Sets the stage and plays what leads to the action, which starts at the first segment that is returned.
    std::vector<std::string> lead(Stage& stage) {
        const Action& action = GetParam();
        action.setStage(stage);
        Player& actor = stage[action.actor];
        const std::string script = action.script([&](std::string_view key) { return actor.tr(key); });
        std::vector<std::string> segments;
        for (std::size_t mark = script.find("# action"), next; mark != script.npos; mark = next) {
            next = script.find("# action", mark + 1);
            segments.push_back(script.substr(mark, next - mark));
        }
        play(stage, script.substr(0, script.find("# action")));
        return segments;
    }

    void play(Stage& stage, std::string_view lines) {
        std::ostringstream output;
        Driver driver(stage.world(), stage[GetParam().actor], output);
        std::istringstream script{std::string(lines)};
        for (std::string line; std::getline(script, line);)
            driver.run(line);
    }

    Snapshot snapshot(Stage& stage) {
        return {gameRows(stage[GetParam().actor].databaseFile()),
                serverRows(stage.world().serverFolder() / "world.db")};
    }

    /// On a roomy disk: the state before the action, after each of its steps, and at its end.
    std::vector<Snapshot> wholeStates() {
        Stage roomy(roomyRoot.path(), "", now);
        std::vector<Snapshot> states;
        for (const std::string& segment : lead(roomy)) {
            states.push_back(snapshot(roomy));
            play(roomy, segment);
        }
        states.push_back(snapshot(roomy));
        EXPECT_NE(states.back(), states.front()) << "the script did nothing";
        return states;
    }

    /// Plays the action on the small disk once it is full, and returns the state it reached.
    Snapshot playOnAFullDisk(const std::vector<Snapshot>& states, bool keepTheReserve) {
        const std::vector<std::string> segments = lead(stage);
        EXPECT_EQ(snapshot(stage), states.front()) << "the two stages differ";
        if (!keepTheReserve)
            fs::remove(stage[GetParam().actor].game().folders.reserve());
        disk.fill();
        for (const std::string& segment : segments)
            play(stage, segment);
        const Snapshot reached = snapshot(stage);
        EXPECT_TRUE(std::ranges::count(states, reached))
            << "no whole action leaves" << testing::PrintToString(reached);
        return reached;
    }

    /// A Monday, when the week's exhibition takes six copies.
    const UnixTime now = WorldOptions().now;
    TemporaryFolder roomyRoot;
    TemporaryFolder root;
    const SmallDisk disk{dataOf(root.path(), GetParam().actor) / "documents"};
    Stage stage{root.path(), "", now};
};

TEST_P(FullDiskTest, ATradeThatTheServerSettledIsRecorded) {
    if (!disk.mounted())
        GTEST_SKIP() << "only root can make a small disk";
    const std::vector<Snapshot> states = wholeStates();
    const Snapshot reached = playOnAFullDisk(states, true);
    if (states.back().server != states.front().server) {
        EXPECT_EQ(reached, states.back()) << "a trade went undone";
    }

    // Before the status bar, which may write bonus letters for the coins that the trade brought.
    disk.empty();
    Player& actor = stage[GetParam().actor];
    actor.restart();
    EXPECT_EQ(integrityOf(actor.databaseFile()), "ok");
    EXPECT_EQ(snapshot(stage), reached) << "after a restart";
}

TEST_P(FullDiskTest, WithoutRoomForTheReplyNoTradeIsSent) {
    if (!disk.mounted())
        GTEST_SKIP() << "only root can make a small disk";
    const std::vector<Snapshot> states = wholeStates();
    const Snapshot reached = playOnAFullDisk(states, false);
    EXPECT_EQ(reached.server, states.front().server);
    if (reached.game == states.front().game) {
        EXPECT_TRUE(stage[GetParam().actor].seesKey("save_failed")) << "the player was not told";
    }
}

TEST(FullDisk, EveryTradeInFlightWhenTheDiskFillsIsRecorded) {
    TemporaryFolder root;
    const SmallDisk disk{dataOf(root.path(), kBuyer) / "documents"};
    if (!disk.mounted())
        GTEST_SKIP() << "only root can make a small disk";
    Stage stage{root.path(), "", WorldOptions().now};
    Player& buyer = stage.join(kBuyer);
    const Coins before = buyer.coins();
    buyer.open("lottery");
    buyer.network.fates["buyTicket"] = Fate::holdReply();
    for (std::size_t slot = 0; slot < 3; ++slot) {
        buyer.tap(buyer.withPicture("lotereya-add-ticket").at(slot).bounds.center());
        buyer.tapKey("YES");
    }

    disk.fill();
    buyer.network.release();
    EXPECT_EQ(buyer.coins(), before - 3 * 50);
    Database world(stage.world().serverFolder() / "world.db", Database::Access::ReadWrite);
    EXPECT_EQ(
        world.number("SELECT count(*) FROM contest_tickets WHERE player = ?", buyer.game().state.userid), 3);
}

INSTANTIATE_TEST_SUITE_P(Actions, WriteFailureTest,
                         testing::ValuesIn(std::span(kActions).first(std::size(kActions) - 1)),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Actions, FullDiskTest,
                         testing::ValuesIn(std::span(kActions).first(std::size(kActions) - 1)),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(ServerTrades, FullDiskTest, testing::ValuesIn(kServerTrades),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Actions, KillTest, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });

} // namespace
} // namespace quimbrell
