// Carries out the driver's commands, one line at a time, on one player.
#pragma once

#include "tools/harness/world.h"

#include <ostream>

namespace quimbrell {

class Driver {
public:
    Driver(World& world, Player& player, std::ostream& output)
        : world_(world), player_(player), output_(output) {}

    /// Blank lines and those that start with "#" do nothing. Throws when the command cannot be done.
    void run(std::string_view line);

private:
    class Words;

    void open(Words& words);
    void tap(Words& words);
    void tapPicture(Words& words);
    void give(Words& words);
    void sql(const std::string& statement);
    void dump();

    World& world_;
    Player& player_;
    std::ostream& output_;
};

} // namespace quimbrell
