// Requests to the game server: one request, one listener, no second attempt.
#pragma once

#include "core/actions.h"
#include "engine/platform/http.h"
#include "rules/endpoints.h"
#include "rules/form.h"

namespace quimbrell {

struct Reply {
    bool arrived = false; ///< false after a network failure or an error status
    std::string body;     ///< empty unless it arrived

    bool is(std::string_view text) const { return body == text; }
    Json json() const { return Json::parse(body); }
};

/// A request leaves when the action that made it has been saved, and its listener is an action of its own.
/// The listener always runs, on whatever screen, so it must not hold one: what it draws goes through a
/// Guarded. A reply to a request made under another account counts as failed.
class Gateway {
public:
    using Listener = std::function<void(const Reply&)>;
    enum class Encoding { Plain, Deflate };

    Gateway(Http& http, Scheduler& scheduler, Actions& actions, Reserve& reserve, SharedState& state,
            const Config& config)
        : http_(http), scheduler_(scheduler), actions_(actions), reserve_(reserve), state_(state),
          config_(config) {}

    /// Posts a form to a path under the server's base address.
    void post(std::string_view path, const Form& form, Listener listener = {},
              Encoding encoding = Encoding::Plain);

    /// Posts a trade that the server settles, such as a purchase or a bid: once the server has moved coins or
    /// copies, the reply must be saved whatever has become of the disk, so room is kept for it. Without that
    /// room nothing is sent, and this throws a DatabaseError, so that the action that trades is undone and
    /// the player told.
    void trade(std::string_view path, const Form& form, Listener listener);
    /// The same for a trade that the game makes by itself: without room it is not sent, and waits for its
    /// next turn. Says whether it was sent.
    bool tradeWhenThereIsRoom(std::string_view path, const Form& form, Listener listener);

    /// For a request that changes nothing on the device: `read` turns the reply into a value, and `show` gets
    /// it.
    template <class Value>
    void fetch(std::string_view path, const Form& form, Value (*read)(const Reply&),
               Guarded<std::type_identity_t<Value>> show) {
        post(path, form, [read, show](const Reply& reply) { show(read(reply)); });
    }

    /// Asks the family gateway whether it is there.
    void getPing(Guarded<bool> reachable);
    void getPingFile(Listener listener);

    /// Any request, with exactly its own headers. It fails unless the address is http or https.
    void send(HttpRequest request, Listener listener);

    std::string address(std::string_view path) const;
    std::string pictureServiceAddress(std::string_view path) const;

    /// Reads the connection status afresh into the shared state, and says whether it is up.
    bool checkConnection();

private:
    Http& http_;
    Scheduler& scheduler_;
    Actions& actions_;
    Reserve& reserve_;
    SharedState& state_;
    const Config& config_;
    Lifetime lifetime_;
};

} // namespace quimbrell
