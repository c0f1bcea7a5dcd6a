// A column of a leader table: place, flag, name and figure on each row, and a band behind the player's own.
#pragma once

#include "exhibitions/leaders.h"
#include "shell/controls/panel.h"

namespace quimbrell::exhibitions {

struct ColumnLook {
    double width;
    double rowHeight;
    double textSize = 20;
    /// Instead of the flag, as on the cheaters board.
    const char* emblem = nullptr;
};

struct ColumnRows {
    std::vector<std::optional<ShownRow>> slots;
    std::function<std::string(const ShownRow&)> figure;
    /// The number in a row's first cell; the row's place unless it says otherwise.
    std::function<std::string(const ShownRow&, std::size_t position)> number;
    /// Listed logins in their display form; the own row's always as it came.
    bool purify = true;
};

/// Fills the column from its top left corner. Logins of listed rows are shown in their display form.
void addLeaderColumn(Shell& shell, Group& layer, Point topLeft, const ColumnLook& look,
                     const ColumnRows& rows);

} // namespace quimbrell::exhibitions
