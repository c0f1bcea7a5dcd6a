// What a player does with letters: sorting them, queueing one, and taking what one brings.
#pragma once

#include "core/game.h"

namespace quimbrell::community {

enum class Folder { Inbox = 1, Outbox, All };

/// The copy in each attachment slot; empty for none.
using Slots = std::array<std::string, 3>;

struct Draft {
    std::string recipient;
    std::string text;
    Slots slots;
};

/// Newest first.
std::vector<Letter> lettersIn(const Letters& letters, Folder folder);

/// Removes the delivered letters, and the read ones that hold nothing more.
void delete_readed(Letters& letters);

/// The logins of the players who have written, in byte order.
std::vector<std::string> contacts(const Letters& letters);

/// `allowed` hears whether the server takes another letter today.
void checkSendMail(Game& game, Guarded<bool> allowed);

/// Queues the letter for the next exchange, and holds its copies until then. When a copy has left the
/// collection, its slot is emptied instead, nothing else changes, and the result is false.
[[nodiscard]] bool queueLetter(Game& game, Draft& draft);

/// The verified copies in the letter that the catalogue knows.
std::vector<std::string> claimableCopies(const Game& game, const Letter& letter);

/// Moves those copies into the collection, and returns them. A verified copy of a stamp that the catalogue
/// lacks stays in the letter, for a later catalogue.
std::vector<std::string> getAttach(Game& game, std::int64_t letterId);

/// Pays what a bonus letter is worth now, and returns that; 0 for any other letter.
Coins payBonus(Game& game, Letter& letter);

/// The picture for the letter's direction, and for whether it has been read.
const char* stateIcon(const Letter& letter);
bool holdsSomething(const Letter& letter);

} // namespace quimbrell::community
