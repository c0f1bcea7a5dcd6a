// Ties timers, transitions and callbacks to the life of an object, so that nothing late finds it gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace quimbrell {

/// Tells whether some object is still there.
class Owner {
public:
    Owner() = default;
    explicit Owner(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    bool alive() const { return !token_.expired(); }

private:
    std::weak_ptr<const void> token_;
};

/// A member that stands for the life of the object that holds it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    operator Owner() const { return Owner(token_); }
    bool ended() const { return !token_; }

    void end() { token_.reset(); }
    /// Ends everything that was tied to it so far, and goes on.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A callback that is not called once its owner has gone, and may therefore capture it.
template <class Callback>
struct OwnedCallback {
    Owner owner;
    Callback callback;
};

template <class Callback>
OwnedCallback<Callback> whileAlive(Owner owner, Callback callback) {
    return {std::move(owner), std::move(callback)};
}

/// The parameter type for the half of a reply that draws. It accepts only a callback with an owner.
template <class... Arguments>
class Guarded {
public:
    Guarded() = default;
    template <class Callback>
    Guarded(OwnedCallback<Callback> owned)
        : owner_(std::move(owned.owner)), callback_(std::move(owned.callback)) {}

    void operator()(Arguments... arguments) const {
        if (owner_.alive())
            callback_(std::forward<Arguments>(arguments)...);
    }

private:
    Owner owner_;
    std::function<void(Arguments...)> callback_;
};

} // namespace quimbrell
