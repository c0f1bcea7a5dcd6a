/*
 * Builds the bar across the top of a screen and keeps it current by timers. The constructor
 * creates the texts first, because updateBar and update_mailstatus write through the pointers that
 * addTexts sets. updateBar also stores the balance in current_money_, from which redeem_check
 * later works out the score bonuses.
 */
#include "shell/frame/bar.h"

namespace quimbrell {
namespace {

constexpr Size kBookmark{72, 81};
constexpr Point kLeftBookmark{52, 46};
constexpr Point kRightBookmark{716, 46};

constexpr double kLineY = 24;
constexpr double kOnlineX = 24;
constexpr double kNameX = 42;
constexpr double kCoinX = 268;
constexpr double kBalanceX = 287;
constexpr double kRankLabelEnd = 512;
constexpr double kMailX = 648;
constexpr double kClockEnd = 756;
constexpr TextStyle kBarText = sans(25).colored(kLightGold).embossed();

constexpr Millis kMailAnimation = 200ms;

} // namespace

StatusBar::StatusBar(Shell& shell, bool withButtons) : Panel(shell) {
    // Added before the bar's picture so that the bar covers their upper ends: the bookmarks start
    // at 46, and the bar reaches down to 53.
    if (withButtons)
        addButtons();
    addImage("images/bar", {kScreenWidth, kHeight}, {0, 0}, Anchor::TopLeft);
    addTexts();
    updateBar();

    after(5s, [this] { updateBar(); });
    // The periodic refresh covers only the clock and the mail. Name, balance and rank change on
    // updateBar alone.
    every(10s, [this] {
        updateClock();
        update_mailstatus();
    });
    update_mailstatus();
    // Bonuses need a positive userid. The first check may run at once because updateBar has
    // already filled current_money_.
    if (game.state.userid > 0) {
        every(60s, [this] { redeem_check(); });
        redeem_check();
    }
}

void StatusBar::addButtons() {
    const auto hang = [this](const char* picture, Point at) -> Node& {
        return addImage(picture, kBookmark, at, Anchor::Top);
    };
    const std::string top = game.navigation.top();
    if (top != "menu")
        hang("images/homebtn", kRightBookmark).onTap(clicking(opening("menu")));

    if (top == "menu")
        hang("images/searchbtn", kLeftBookmark).onTap(clicking(opening("search")));
    else if (top == "postamt")
        hang("images/refresh-btn", kLeftBookmark).onTap(clicking(opening("postamt")));
    else if (top == "hall_of_fame")
        hang("images/cheat-btn", kLeftBookmark);
    else if (game.navigation.canGoBack())
        hang("images/backbtn", kLeftBookmark).onTap(clicking([this] { shell.back(); }));
}

void StatusBar::addTexts() {
    addImage(game.state.is_online ? "images/user-online" : "images/user-offline", {30, 30},
             {kOnlineX, kLineY});
    name_ = &addText("", kBarText.cutTo(200), {kNameX, kLineY}, Anchor::Left);
    addImage("images/money", {32, 32}, {kCoinX, kLineY});
    balance_ = &addText("000000", kBarText.cutTo(140), {kBalanceX, kLineY}, Anchor::Left);
    addText(tr("player_rank") + ":", kBarText, {kRankLabelEnd, kLineY}, Anchor::Right);
    rank_ = &addText("0", kBarText.cutTo(105), {kRankLabelEnd + 3, kLineY}, Anchor::Left);
    mail_ = &addImage("images/mail", {40, 30}, {kMailX, kLineY});
    // Starts transparent; update_mailstatus fades it in when there is unread mail.
    mail_->setAlpha(0);
    clock_ = &addText("00:00", kBarText, {kClockEnd, kLineY}, Anchor::Right);
}

void StatusBar::updateBar() {
    updateClock();
    current_money_ = game.wallet.get_balance();
    balance_->setText(std::to_string(current_money_));
    name_->setText(game.state.username);
    rank_->setText(std::to_string(game.state.userlevel));
}

void StatusBar::updateClock() {
    clock_->setText(formatLocal(game.now(), "%H:%M"));
}

void StatusBar::update_mailstatus() {
    const bool unread = game.letters.unreadCount() > 0;
    // The previous state is kept in the shell, so it outlasts this bar and the next screen's bar
    // can tell old mail from new. Mail that was already known spins the icon a full turn at each
    // check, while new mail shrinks it from double size.
    const bool showed = std::exchange(shell.current_mailstatus, unread);
    if (unread && showed)
        mail_->setRotation(360).transition(kMailAnimation, {.scale = 1, .rotation = 0, .alpha = 1});
    else if (unread)
        mail_->setScale(2).transition(kMailAnimation, {.scale = 1, .alpha = 1});
    else if (mail_->shown())
        mail_->transition(kMailAnimation, {.scale = 0.5, .alpha = 0});
}

void StatusBar::redeem_check() {
    // A written daily letter refreshes the bar first, so the score check below uses the balance
    // just read.
    if (shell.bonusLetters.redeemDaily())
        updateBar();
    shell.bonusLetters.redeemScores(current_money_);
}

} // namespace quimbrell
