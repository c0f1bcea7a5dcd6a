/*
 * Answers a request in stages, so that the one lock on the world is held for part of the work
 * only. The request is checked, matched with a handler and parsed without the lock. Then it is
 * either run in a turn, under the lock and in a transaction that first settles what is due, or, as
 * a query, answered on a pooled read-only connection once that settling is committed. Slow work
 * that a handler leaves behind starts after its transaction has ended and its lock or connection
 * is given up. Exceptions become error responses at the outermost call.
 */
#include "server/server.h"

#include "rules/files.h"
#include "rules/folder_lock.h"
#include "rules/startup_error.h"
#include "server/checkpoints.h"
#include "server/router.h"
#include "server/static_pictures.h"

#include <atomic>
#include <iostream>
#include <limits>
#include <mutex>
#include <semaphore>

namespace quimbrell::server {
namespace {

constexpr int kMostSlowRequests = 16;
/// Collections are large and read often: more of them stay in memory, read straight from the file.
const std::string kCacheSettings = "PRAGMA cache_size = -65536; PRAGMA mmap_size = 1073741824";

HashForm hashFormOf(const Config& config) {
    return config.text("server.hashForm") == "digest" ? HashForm::Digest : HashForm::Keyed;
}

Form fieldsOf(std::string_view body, std::string_view query) {
    // Separators are counted before anything is parsed: 99 of them, so 100 fields, pass, and one
    // more is refused.
    constexpr std::ptrdiff_t kMostFields = 100;
    const std::string encoded = concat(body, body.empty() || query.empty() ? "" : "&", query);
    auto fields = std::ranges::count(encoded, '&') < kMostFields ? Form::parse(encoded) : std::nullopt;
    if (!fields)
        throw Refusal(Status::Malformed, "The request is not a well-formed form.");
    return std::move(*fields);
}

/// One of the few places for slow work, which must never take all the threads that serve requests.
class SlowPlace {
public:
    using Places = std::counting_semaphore<kMostSlowRequests>;

    explicit SlowPlace(Places& places) : places_(places) {
        // Does not wait for a place: the caller may be holding the world's lock, and everyone else
        // would wait with it. When this throws, the destructor does not run, so no place is given
        // back that was not taken.
        if (!places_.try_acquire())
            throw Refusal(Status::Busy, "The server is busy; try again in a moment.");
    }
    SlowPlace(const SlowPlace&) = delete;
    SlowPlace& operator=(const SlowPlace&) = delete;
    ~SlowPlace() { places_.release(); }

private:
    Places& places_;
};

/// Connections that only read the world, one for each query under way.
class Readers {
public:
    struct Reader {
        explicit Reader(const std::filesystem::path& world) : db(world, Database::Access::ReadOnly) {
            db.script(kCacheSettings);
        }

        Database db;
        /// A query has no use for chance, and must not share the world's.
        Random random{0};
    };

    class Borrowed {
    public:
        Borrowed(Readers& readers, std::unique_ptr<Reader> reader)
            : readers_(readers), reader_(std::move(reader)) {}
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;
        ~Borrowed() { readers_.giveBack(std::move(reader_)); }

        Reader* operator->() const { return reader_.get(); }

    private:
        Readers& readers_;
        std::unique_ptr<Reader> reader_;
    };

    explicit Readers(std::filesystem::path world) : world_(std::move(world)) {}

    // Reuses an idle connection or opens a new one, the latter outside the lock so that others
    // need not wait for it. Connections stay open when they come back, so the pool grows to the
    // largest number of queries that ran at once.
    Borrowed borrow() {
        {
            const std::scoped_lock lock(mutex_);
            if (!idle_.empty()) {
                std::unique_ptr<Reader> reader = std::move(idle_.back());
                idle_.pop_back();
                return {*this, std::move(reader)};
            }
        }
        return {*this, std::make_unique<Reader>(world_)};
    }

private:
    void giveBack(std::unique_ptr<Reader> reader) {
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(reader));
    }

    const std::filesystem::path world_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Reader>> idle_;
};

} // namespace

struct Server::State {
    State(Options given, Router routes) : options(std::move(given)), router(std::move(routes)) {
        db.checkpointOnlyWhenAsked();
        db.script(kCacheSettings);
        // The keys are checked in the same transaction that creates the tables, so a world that is
        // turned away is left as it was.
        db.transaction([&] {
            checkKeys();
            for (const std::string& script : router.schema())
                db.script(script);
        });
    }

    /// Rows that were hashed under other keys would be swept away by the game that restores them.
    void checkKeys() {
        db.script("CREATE TABLE IF NOT EXISTS hash_keys (fingerprint TEXT NOT NULL)");
        const auto stored = db.one<std::string>("SELECT fingerprint FROM hash_keys");
        if (!stored)
            db.run("INSERT INTO hash_keys VALUES (?)", signer.fingerprint());
        else if (*stored != signer.fingerprint())
            throw StartupError(concat("The world in ", options.dataFolder.string(),
                                      " was made with other hash keys or another hash form."));
    }

    Response dispatch(const Request& request) {
        const bool posted = request.method == "POST";
        if (!posted && request.method != "GET")
            throw Refusal(Status::WrongMethod, "Only GET and POST are served.");
        if (request.body.size() > kLargestBody)
            throw Refusal(Status::TooLarge, "The request is too large.");
        const std::string_view target = request.target;
        if (!target.starts_with('/'))
            throw Refusal(Status::Malformed, "The path must start with a slash.");
        const std::size_t mark = target.find('?');
        // For "/a/b?x=1" the mark is 4, the path "a/b" and the query "x=1".
        const std::string_view path = target.substr(0, mark).substr(1);
        if (auto picture = staticPicture(path, options.dataFolder))
            return std::move(*picture);
        // Without a question mark, `mark + 1` would wrap round to 0 and the whole target would be
        // read as fields.
        const Form fields = fieldsOf(request.body, mark == target.npos ? "" : target.substr(mark + 1));
        const std::optional<std::string> action = fields.find("action");
        const Handler& handler = router.find(posted, path, action);
        // Reading a large upload takes as long as storing it, and needs nothing of the world.
        const ParsedFields parsed = parseJsonFields(fields);
        std::any prepared = router.prepare(path, action, parsed);
        if (router.isQuery(path, action))
            try {
                // A query that turns out to need writing starts over below, its handler called
                // afresh with the same fields and prepared value.
                return query(handler, fields, parsed, prepared);
            } catch (const TurnNeeded&) {
            }
        return run(handler, fields, parsed, prepared);
    }

    Response run(const Handler& handler, const Form& fields, const ParsedFields& parsed, std::any& prepared) {
        Reply reply{Response{}};
        std::optional<SlowPlace> place;
        std::unique_lock turn(mutex);
        // Read under the lock, so a request that had to wait gets the time of its turn rather than
        // of its arrival.
        const UnixTime now = options.now();
        db.transaction([&] {
            Call call({db, catalogue, options.config, signer, random, options, router.hooks(), now}, fields,
                      parsed, prepared);
            settle(call);
            reply = handler(call);
            // Taken before the commit, so that when no place is left the refusal also undoes what
            // the handler changed. The place is held until the slow work is done.
            if (reply.slowWork)
                place.emplace(slowPlaces);
        });
        // Moves only after the commit, and not backwards if the clock does.
        settledBy = std::max(settledBy.load(), now);
        turn.unlock();
        checkpoints.afterRequest();
        return reply.slowWork ? reply.slowWork() : std::move(reply.response);
    }

    Response query(const Handler& handler, const Form& fields, const ParsedFields& parsed,
                   std::any& prepared) {
        const UnixTime now = options.now();
        // Has to commit before the reader's transaction begins, since a read-only connection can
        // neither settle nor see what is uncommitted.
        settleBy(now);
        Reply reply{Response{}};
        std::optional<SlowPlace> place;
        {
            // Goes back to the pool at the end of this block, before any slow work starts.
            const Readers::Borrowed reader = readers.borrow();
            reader->db.transaction([&] {
                Call call({reader->db, catalogue, options.config, signer, reader->random, options,
                           router.hooks(), now, false},
                          fields, parsed, prepared);
                reply = handler(call);
                if (reply.slowWork)
                    place.emplace(slowPlaces);
            });
        }
        return reply.slowWork ? reply.slowWork() : std::move(reply.response);
    }

    void settle(World& world) {
        for (const SettleStep& step : router.hooks().settle)
            step(world);
    }

    /// What comes due, comes due as the clock moves on, and every turn settles it first: so a query need
    /// take a turn to settle only in the first second that it sees.
    void settleBy(UnixTime now) {
        if (settledBy.load() >= now)
            return;
        const std::scoped_lock turn(mutex);
        // Checked again because another thread may have settled while this one waited. If ten
        // queries arrive at 1000 with `settledBy` at 999, one settles and the others return
        // without doing so.
        if (settledBy.load() >= now)
            return;
        db.transaction([&] {
            World world{db, catalogue, options.config, signer, random, options, router.hooks(), now};
            settle(world);
        });
        // Set only after the commit: if a step throws, the old time stands and the next query
        // tries again.
        settledBy = now;
    }

    // Members are built in this order and destroyed in reverse. The signer reads `options`, and
    // the folder lock is taken before the database opens and released after the connections are
    // closed.
    const Options options;
    const Router router;
    const Catalogue catalogue{resourceFolder() / "data.db"};
    const Signer signer{options.config, hashFormOf(options.config)};
    const FolderLock lock{options.dataFolder, "server"};
    SlowPlace::Places slowPlaces{kMostSlowRequests};

    std::mutex mutex; ///< guards what follows
    Database db{options.dataFolder / "world.db", Database::Access::ReadWrite};
    Random random{options.seed};
    Checkpoints checkpoints{options.dataFolder / "world.db", mutex};
    /// The time up to which all that was due has been settled and committed; written in a turn.
    std::atomic<UnixTime> settledBy = std::numeric_limits<UnixTime>::min();
    Readers readers{options.dataFolder / "world.db"};
};

Server::Server(Options options) : Server(std::move(options), allRoutes()) {}

Server::Server(Options options, Router router) {
    const std::string folder = options.dataFolder;
    try {
        state_ = std::make_unique<State>(std::move(options), std::move(router));
    } catch (const DatabaseError& error) {
        throw StartupError(concat("The world in ", folder, " cannot be opened: ", error.what()));
    }
}

Server::~Server() = default;

Response Server::handle(const Request& request) {
    // A Refusal is itself a std::exception, so its handler has to come first, or refusals would be
    // answered with a 500.
    try {
        return state_->dispatch(request);
    } catch (const Refusal& refusal) {
        return {static_cast<int>(refusal.status), refusal.what()};
    } catch (const std::exception& error) {
        // Only the path is logged: the query and the body carry hashes and tokens.
        std::cerr << concat("A request to ", request.target.substr(0, request.target.find('?')),
                            " failed: ", error.what(), "\n");
        return {500, "The server failed."};
    }
}

} // namespace quimbrell::server
