// The status bar: name, coins, rank, unread mail and clock, with the screen's navigation buttons below it.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell {

class StatusBar : public Panel {
public:
    static constexpr double kHeight = 53;

    StatusBar(Shell& shell, bool withButtons);

    /// Shows the current time, balance, name and rank.
    void updateBar();

private:
    void addButtons();
    void addTexts();
    void updateClock();
    void update_mailstatus();
    void redeem_check();

    Text* name_;
    Text* balance_;
    Text* rank_;
    Text* clock_;
    Image* mail_;
    Coins current_money_ = 0;
};

} // namespace quimbrell
