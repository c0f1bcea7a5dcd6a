// The rules of the quiz: how many questions of which kind, and how a question and its answers are drawn.
#pragma once

#include "rules/catalogue.h"
#include "rules/random.h"

namespace quimbrell::games {

/// What the player names.
enum class QuestionKind { Stamp = 1, Series = 2, Section = 3 };

/// The kinds of one run in a random order: 3, 5 or 7 of them by difficulty.
std::vector<QuestionKind> drawKindOrder(int difficulty, Random& random);

struct Answer {
    int id;
    std::string text;
    bool right = false;
};

struct Question {
    const Stamp* stamp = nullptr;
    QuestionKind kind;
    /// The right one first, then up to three wrong ones.
    std::vector<Answer> answers;
};

/// Any stamp may be asked but those of the rare series, the scarce and the very rare ones.
bool askable(const Stamp& stamp);

/// Nothing when the catalogue has no stamp to ask.
std::optional<Question> drawQuestion(const Catalogue& catalogue, Random& random, QuestionKind kind,
                                     Language language);

/// The prize of the quiz: a plain copy of an askable stamp of the difficulty's type; empty when none.
std::string drawQuizPrize(const Catalogue& catalogue, Random& random, int difficulty);

} // namespace quimbrell::games
