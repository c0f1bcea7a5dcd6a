#include "server/server.h"

#include "rules/files.h"
#include "rules/folder_lock.h"
#include "rules/startup_error.h"
#include "server/checkpoints.h"
#include "server/router.h"
#include "server/static_pictures.h"

#include <iostream>
#include <mutex>
#include <semaphore>

namespace quimbrell::server {
namespace {

constexpr int kMostSlowRequests = 16;
constexpr int kCachedKibibytes = 64 * 1024;
constexpr std::int64_t kMappedBytes = std::int64_t{1} << 30;

HashForm hashFormOf(const Config& config) {
    return config.text("server.hashForm") == "digest" ? HashForm::Digest : HashForm::Keyed;
}

Form fieldsOf(std::string_view body, std::string_view query) {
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
        if (!places_.try_acquire())
            throw Refusal(Status::Busy, "The server is busy; try again in a moment.");
    }
    SlowPlace(const SlowPlace&) = delete;
    SlowPlace& operator=(const SlowPlace&) = delete;
    ~SlowPlace() { places_.release(); }

private:
    Places& places_;
};

} // namespace

struct Server::State {
    State(Options given, Router routes) : options(std::move(given)), router(std::move(routes)) {
        db.checkpointOnlyWhenAsked();
        // Collections are large and read often: more of them stay in memory, read straight from the file.
        db.script(concat("PRAGMA cache_size = -", kCachedKibibytes, "; PRAGMA mmap_size = ", kMappedBytes));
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
        const std::string_view path = target.substr(0, mark).substr(1);
        if (auto picture = staticPicture(path, options.dataFolder))
            return std::move(*picture);
        const Form fields = fieldsOf(request.body, mark == target.npos ? "" : target.substr(mark + 1));
        const std::optional<std::string> action = fields.find("action");
        const Handler& handler = router.find(posted, path, action);
        // Reading a large upload takes as long as storing it, and needs nothing of the world.
        const ParsedFields parsed = parseJsonFields(fields);
        std::any prepared = router.prepare(path, action, parsed);
        return run(handler, fields, parsed, prepared);
    }

    Response run(const Handler& handler, const Form& fields, const ParsedFields& parsed, std::any& prepared) {
        Reply reply{Response{}};
        std::optional<SlowPlace> place;
        std::unique_lock turn(mutex);
        db.transaction([&] {
            Call call({db, catalogue, options.config, signer, random, options, router.hooks(), options.now()},
                      fields, parsed, prepared);
            for (const SettleStep& settle : router.hooks().settle)
                settle(call);
            reply = handler(call);
            if (reply.slowWork)
                place.emplace(slowPlaces);
        });
        turn.unlock();
        checkpoints.afterRequest();
        return reply.slowWork ? reply.slowWork() : std::move(reply.response);
    }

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
