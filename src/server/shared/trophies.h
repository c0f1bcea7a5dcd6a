// The cups in a player's hall of fame.
#pragma once

#include "server/world.h"

namespace quimbrell::server {

class Router;

enum class TrophyEvent { WeeklyExhibition = 1, MonthlyExhibition, AnnualExhibition, FoilRating };

struct Trophy {
    TrophyEvent event_type;
    std::int64_t event; ///< which one of its kind
    int place;
    int type;             ///< the cup's picture, 1 to 5
    std::string name, en; ///< the title in Russian and in English
    UnixTime date;
};

void addTrophies(Router& router);

/// A player gets one trophy for an event, however often it is awarded.
void award(World& world, AccountId winner, const Trophy& trophy);

} // namespace quimbrell::server
