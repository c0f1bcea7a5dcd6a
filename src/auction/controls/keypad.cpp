/*
 * Lays out the keys in a grid and builds the price from them digit by digit. Every press calls the
 * listener with the current price, even when the press changed nothing.
 */
#include "auction/controls/keypad.h"

#include "rules/auction_terms.h"
#include "shell/sprite_sheets.h"

namespace quimbrell::auction {
namespace {

constexpr std::array kKeys = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "backspace", "0", "restart"};
constexpr int kKeysPerRow = 3;
constexpr double kScale = 1.29;
constexpr Point kTitle{kCenterX, 19};
constexpr Point kTray{kCenterX, 212};
constexpr Size kKeyPitch{113, 76};

} // namespace

Keypad::Keypad(Shell& shell, std::function<void(Coins)> changed)
    : Panel(shell), changed_(std::move(changed)) {
    addText(tr("set_min_price"), serifBold(25).within(600), kTitle);
    addImage("images/auction-keypad", {}, kTray).setScale(kScale);

    const SpriteSheet& keys = dialButtonsSheet();
    for (int index = 0; const char* key : kKeys) {
        // Centres three columns and four rows on the tray: index 0 lies at (-113, -114) and index
        // 11 at (113, 114).
        const Point offset((index % kKeysPerRow - 1) * kKeyPitch.width,
                           (index / kKeysPerRow - 1.5) * kKeyPitch.height);
        addFrame(keys.picture, keys.getSheet(), keys.getFrameIndex(key).value(), kTray + offset)
            .setScale(kScale)
            .onTap(clicking([this, key] { press(key); }));
        ++index;
    }
}

void Keypad::press(std::string_view key) {
    if (const auto digit = parseInteger(key)) {
        // A digit that would pass the limit is ignored, not clamped, which also keeps the price
        // from overflowing.
        if (const Coins longer = price_ * 10 + *digit; longer <= kHighestListingPrice)
            price_ = longer;
    } else {
        // Integer division drops the last digit, so 125 becomes 12 and 5 becomes 0. The remaining
        // key, restart, clears the price.
        price_ = key == "backspace" ? price_ / 10 : 0;
    }
    changed_(price_);
}

} // namespace quimbrell::auction
