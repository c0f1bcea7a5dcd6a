// HTTP through libcurl, driven by Qt's event loop.
#pragma once

#include "engine/platform/http.h"

#include <chrono>
#include <memory>

namespace quimbrell {

/// Speaks only http and https. A GET follows redirects; nothing else is ever sent a second time.
/// Requests that are under way when this object goes are dropped, and their listeners are not called.
class CurlHttp final : public Http {
public:
    static constexpr std::size_t kReplyLimit = 64 << 20;

    /// A reply that is longer than the limit, once inflated, counts as none.
    explicit CurlHttp(std::size_t replyLimit = kReplyLimit);
    ~CurlHttp() override;

    void send(HttpRequest request, Listener listener) override;
    ConnectionStatus statusFor(const std::string& url) const override;

    bool idle() const;
    /// Blocks until every request is answered, also those that listeners send. Needs no event loop.
    void finishAll();
    /// The same, but gives up after a while.
    void finishWithin(std::chrono::milliseconds patience);

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers_;
    std::size_t replyLimit_;
};

} // namespace quimbrell
