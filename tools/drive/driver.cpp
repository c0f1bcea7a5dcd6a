/*
 * Turns one line of text into one action on the player or the world. run() picks the handler by
 * the first word and hands it the same Words object, so each handler takes its arguments from the
 * left and run() can tell at the end whether something is left over. Bad input surfaces as a
 * DriveError. Only sql and dump write to output_, one line of JSON each.
 */
#include "tools/drive/driver.h"

#include <charconv>

namespace quimbrell {

/// The arguments of a command, taken from the left.
class Driver::Words {
public:
    // Only a view is kept, so the characters of the line must outlive this object.
    explicit Words(std::string_view line) : rest_(trimmed(line)) {}

    bool empty() const { return rest_.empty(); }
    bool startsWith(char mark) const { return rest_.starts_with(mark); }
    // Empties the remainder as it returns it, which lets a command that takes the whole tail pass
    // the check for leftovers in run().
    std::string rest() { return std::string(std::exchange(rest_, {})); }

    std::string word() {
        if (empty())
            throw DriveError("an argument is missing");
        // With no further blank, find_first_of gives npos and substr takes all that is left.
        // Trimming what follows lets startsWith() see the first character of the next argument.
        const std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
        rest_ = trimmed(rest_.substr(word.size()));
        return word;
    }

    template <class Number>
    Number number() {
        const std::string text = word();
        Number value{};
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up: "12ab" stops at "a" and is refused, as is a number too
        // big for the type or a minus sign for an unsigned one.
        if (error != std::errc() || stop != text.data() + text.size())
            throw DriveError(concat("\"", text, "\" is not a number"));
        return value;
    }

    Point point() {
        const auto x = number<double>();
        return {x, number<double>()};
    }

    /// The rest of the line, in double quotes. Inside them \n, \" and \\ mean what they do in JSON.
    std::string quoted() {
        const std::string text = rest();
        if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"'))
            throw DriveError("a text in double quotes is expected");
        // The text is parsed as the single item of an array. When that does not give exactly one
        // item, as with "a","b" which gives two, the characters between the outer quotes are taken
        // as they stand.
        const auto asJson = Json::parse("[" + text + "]").items();
        return asJson.size() == 1 ? *asJson.front().text() : text.substr(1, text.size() - 2);
    }

private:
    std::string_view rest_;
};

namespace {

Params toParams(const Json& table) {
    if (!table.isObject())
        throw DriveError("the parameters must be a JSON object");
    Params params;
    for (const auto& [name, value] : table.members()) {
        Params::List list;
        for (const Json& item : value.items())
            list.push_back(item.text().value_or(""));
        // A null leaves the name unset, and a value without a text form is set to "1".
        if (value.isArray())
            params.set(name, list);
        else if (!value.isNull())
            params.set(name, value.text().value_or("1"));
    }
    return params;
}

Json rounded(double value) {
    // Two decimals are kept: 12.3456 becomes 1235 / 100 = 12.35.
    return std::round(value * 100) / 100;
}

} // namespace

void Driver::run(std::string_view line) {
    Words words(line);
    if (words.empty() || words.startsWith('#'))
        return;
    const std::string command = words.word();
    if (command == "wait") {
        world_.wait(Millis(words.number<std::uint32_t>()));
    } else if (command == "open") {
        open(words);
    } else if (command == "tap") {
        tap(words);
    } else if (command == "drag") {
        // Read in a statement of its own, because C++ does not fix the order in which the
        // arguments of a call are evaluated, and the first two numbers must be the start.
        const Point from = words.point();
        player_.drag(from, words.point());
    } else if (command == "type") {
        player_.type(words.quoted());
    } else if (command == "back") {
        player_.back();
    } else if (command == "give") {
        give(words);
    } else if (command == "skip-tour") {
        player_.skipTour();
    } else if (command == "sql") {
        sql(words.quoted());
    } else if (command == "dump") {
        dump();
    } else if (command == "shot") {
        player_.shot(words.startsWith('"') ? words.quoted() : words.rest());
    } else {
        throw DriveError("there is no command " + command);
    }
    // Known only after the handler has taken its words, so "wait 100 5" lets the time pass and
    // then throws.
    if (!words.empty())
        throw DriveError("too many arguments");
}

void Driver::open(Words& words) {
    const std::string scene = words.word();
    player_.open(scene, words.empty() ? Params() : toParams(Json::parse(words.rest())));
}

void Driver::tap(Words& words) {
    if (words.startsWith('"'))
        player_.tap(words.quoted());
    else if (words.startsWith('@'))
        tapPicture(words);
    else
        player_.tap(words.point());
}

/// The topmost object with the picture, or the n-th from the bottom, counting from 1, as "dump" lists them:
/// the keys of a keypad share one picture.
void Driver::tapPicture(Words& words) {
    const std::string picture = words.word().substr(1);
    if (words.empty())
        return player_.tapPicture(picture);
    const auto nth = words.number<std::size_t>();
    const std::vector<VisibleObject> found = player_.withPicture(picture);
    // Zero parses as a valid size_t, so it is refused here before nth - 1 could wrap round.
    if (nth == 0 || nth > found.size())
        throw DriveError(concat("there is no object ", nth, " with the picture ", picture, ", of ",
                                found.size(), " on the screen \"", player_.scene(), "\""));
    player_.tap(found[nth - 1].inView.center());
}

void Driver::give(Words& words) {
    const std::string what = words.word();
    if (what == "coins")
        return player_.giveCoins(words.number<Coins>());
    if (what != "stamp")
        throw DriveError("only coins and a stamp can be given");
    const std::string uid = words.word();
    const int count = words.number<int>();
    player_.giveStamp(uid, count,
                      words.empty() ? Placement::Collection : static_cast<Placement>(words.number<int>()));
}

void Driver::sql(const std::string& statement) {
    std::vector<Json> rows;
    player_.game().db_storage.each(statement, {}, [&](const SqlRow& row) {
        Json::Members columns;
        for (int i = 0; i < row.size(); ++i)
            columns.emplace_back(row.name(i), row.isNull(i)      ? Json()
                                              : row.isInteger(i) ? Json(row.integer(i))
                                              : row.isReal(i)    ? Json(row.real(i))
                                                                 : Json(row.text(i)));
        rows.push_back(Json::object(columns));
    });
    // std::endl flushes, so a program that reads the output through a pipe gets the answer before
    // it sends the next command.
    output_ << Json::array(rows).dump() << std::endl;
}

void Driver::dump() {
    std::vector<Json> objects;
    for (const VisibleObject& object : visibleObjects(player_.stage()))
        objects.push_back(
            Json::object({{object.text ? "text" : "picture", object.text.value_or(object.picture)},
                          {"x", rounded(object.bounds.center().x)},
                          {"y", rounded(object.bounds.center().y)},
                          {"w", rounded(object.bounds.width)},
                          {"h", rounded(object.bounds.height)},
                          {"alpha", rounded(object.alpha)}}));
    const std::vector<std::string> stack = player_.stack();
    output_ << Json::object({{"scene", player_.scene()},
                             {"stack", Json::array({stack.begin(), stack.end()})},
                             {"objects", Json::array(objects)}})
                   .dump()
            << std::endl;
}

} // namespace quimbrell
