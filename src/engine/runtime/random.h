// The source of chance, which the game shares with the server.
#pragma once

#include "rules/random.h"
