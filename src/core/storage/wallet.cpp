/*
 * Works out what the player can spend: the stored balance, if its hash holds, less the live holds.
 * Holds exist only in memory and never change the balance, so a completed purchase must still take
 * its coins.
 */
#include "core/storage/wallet.h"

namespace quimbrell {

Coins Wallet::get_balance() {
    if (const auto balance = settings_.guardedPositive("balance"))
        return *balance;
    // A positive number here has failed its hash; storing 0 makes the row valid again.
    if (settings_.integer("balance") > 0)
        set_balance(0);
    return 0;
}

void Wallet::set_balance(Coins balance) {
    settings_.setGuarded("balance", std::max<Coins>(balance, 0));
}

Coins Wallet::available() {
    std::erase_if(holds_, [](const auto& hold) { return hold.expired(); });
    Coins free = get_balance();
    for (const auto& hold : holds_)
        free -= *hold.lock();
    return std::max<Coins>(free, 0);
}

CoinHold Wallet::hold(Coins amount) {
    // With 100 coins and holds of 30 and 50, a hold of 20 succeeds and 21 gives null.
    if (amount > available())
        return nullptr;
    const auto held = std::make_shared<const Coins>(std::max<Coins>(amount, 0));
    holds_.push_back(held);
    return held;
}

Coins Wallet::today_shopsell() {
    return state_.today_shopsell = settings_.guarded("today_shopsell").value_or(state_.today_shopsell);
}

void Wallet::set_today_shopsell(Coins total) {
    state_.today_shopsell = total;
    settings_.setGuarded("today_shopsell", total);
}

void Wallet::check_selled() {
    const int today = localDay(clock_.now());
    const std::int64_t counted = settings_.integer("shopsell_date");
    if (counted >= today)
        return;
    settings_.setInteger("shopsell_date", today);
    // A date of 0 means that no day was noted yet, so the total is kept.
    if (counted != 0)
        settings_.setGuarded("today_shopsell", 0);
}

} // namespace quimbrell
