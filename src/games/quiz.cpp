/*
 * Draws the order of question kinds for a run, then a question with its answers for one kind at a
 * time. A question starts from a random askable stamp; its own name, series or section becomes the
 * right answer, and other catalogue rows supply the wrong ones. The same askable test filters the
 * stamps asked about, the wrong stamp names and the prize.
 */
#include "games/quiz.h"

#include "games/model.h"

namespace quimbrell::games {
namespace {

constexpr int kWrongAnswers = 3;

/// Stamps, series and sections of each run, by difficulty.
constexpr std::array<std::array<int, 3>, 3> kRunKinds{{{1, 1, 1}, {1, 2, 2}, {2, 3, 2}}};

// Shuffling before cutting gives a random choice without repeats; when fewer rows pass the test,
// all of them are returned. The pointers refer into rows, which must outlive them. Callers name
// Row explicitly because it cannot be deduced from a lambda passed as a std::function.
template <class Row>
std::vector<const Row*> drawRows(const std::vector<Row>& rows, Random& random, int count,
                                 const std::function<bool(const Row&)>& test) {
    std::vector<const Row*> found;
    for (const Row& row : rows)
        if (test(row))
            found.push_back(&row);
    random.shuffle(found);
    if (std::ssize(found) > count)
        found.resize(static_cast<std::size_t>(count));
    return found;
}

template <class Row>
void addAnswers(Question& question, const std::vector<const Row*>& rows, Language language) {
    for (const Row* row : rows)
        question.answers.push_back({row->id, nameOf(*row, language)});
}

} // namespace

std::vector<QuestionKind> drawKindOrder(int difficulty, Random& random) {
    std::vector<QuestionKind> pool;
    // Difficulties outside 1 to 3 use the nearest row. Difficulty 2 gives 1, 2 and 2, so the pool
    // holds five kinds.
    const auto& counts = kRunKinds[static_cast<std::size_t>(std::clamp(difficulty, 1, 3) - 1)];
    for (int kind = 1; kind <= 3; ++kind)
        pool.insert(pool.end(), static_cast<std::size_t>(counts[static_cast<std::size_t>(kind - 1)]),
                    static_cast<QuestionKind>(kind));
    std::vector<QuestionKind> order;
    while (!pool.empty()) {
        // Drawing from a pool that still holds repeats keeps the counts exact while the order is
        // random.
        const auto drawn = pool.begin() + random.between(0, std::ssize(pool) - 1);
        order.push_back(*drawn);
        pool.erase(drawn);
    }
    return order;
}

bool askable(const Stamp& stamp) {
    return stamp.series != kRareSeries && stamp.chance != 3 && stamp.type != kVeryRare;
}

std::optional<Question> drawQuestion(const Catalogue& catalogue, Random& random, QuestionKind kind,
                                     Language language) {
    const auto stamps = catalogue.stampsWhere(askable);
    if (stamps.empty())
        return std::nullopt;
    const Stamp& stamp = *random.pick(stamps);
    Question question{&stamp, kind, {}};
    switch (kind) {
    case QuestionKind::Stamp:
        // The explicit true marks the right answer; addAnswers leaves the flag at its default of
        // false.
        question.answers.push_back({stamp.id, nameOf(stamp, language), true});
        addAnswers(
            question,
            drawRows<Stamp>(catalogue.stamps(), random, kWrongAnswers,
                            [&](const Stamp& other) { return other.id != stamp.id && askable(other); }),
            language);
        break;
    case QuestionKind::Series: {
        const Series* const series = catalogue.series(stamp.series);
        // A series missing from the catalogue still gets its right answer, with an empty text.
        question.answers.push_back({stamp.series, series ? nameOf(*series, language) : "", true});
        addAnswers(question,
                   drawRows<Series>(catalogue.allSeries(), random, kWrongAnswers,
                                    [&](const Series& other) {
                                        // The right series cannot be the rare one, because askable
                                        // has ruled it out, so the rare one is kept out of the
                                        // wrong answers too.
                                        return other.id != stamp.series && other.id != kRareSeries;
                                    }),
                   language);
        break;
    }
    case QuestionKind::Section: {
        const Section* const section = catalogue.section(stamp.section);
        question.answers.push_back({stamp.section, section ? nameOf(*section, language) : "", true});
        addAnswers(question,
                   drawRows<Section>(catalogue.sections(), random, kWrongAnswers,
                                     [&](const Section& other) { return other.id != stamp.section; }),
                   language);
        break;
    }
    }
    return question;
}

std::string drawQuizPrize(const Catalogue& catalogue, Random& random, int difficulty) {
    return drawPrizeCopy(catalogue, random, prizeFor(difficulty).stampType, askable);
}

} // namespace quimbrell::games
