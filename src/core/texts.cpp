/*
 * Parses the text files into entries, chooses a language and answers lookups by key. readTextFiles
 * gathers the entries of a whole folder, and a Texts then copies the strings of one language out
 * of them, so another language needs another Texts. Plural words take the same path as other
 * texts: countWord picks one of three keys and looks it up with operator[].
 */
#include "core/texts.h"

#include "rules/files.h"
#include "rules/startup_error.h"
#include "rules/text.h"

#include <algorithm>
#include <sstream>

namespace quimbrell {
namespace {

// Trimming comes before the replacement, so a break written at either end of a text is kept.
std::string withLineBreaks(std::string_view escaped) {
    std::string text(trimmed(escaped));
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

// A "ru:" or "en:" line belongs to the key read last, and a repeated one replaces the text before
// it. With no key read yet, such a line is an error.
void readTextFile(const std::filesystem::path& file, std::vector<TextEntry>& entries) {
    std::istringstream lines(readFile(file).value_or(""));
    for (std::string raw; std::getline(lines, raw);) {
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (!entries.empty() && line.starts_with("ru:"))
            entries.back().ru = withLineBreaks(line.substr(3));
        else if (!entries.empty() && line.starts_with("en:"))
            entries.back().en = withLineBreaks(line.substr(3));
        else if (line.find_first_of(" :") == std::string_view::npos)
            entries.push_back({std::string(line)});
        else
            throw StartupError(concat(file.string(), " has a line that is neither a key nor a text: ", line));
    }
}

} // namespace

Language chooseLanguage(std::string_view preference) {
    // The Belarusian name really comes with the invisible U+202C at its end.
    constexpr std::string_view kReadRussian[] = {"русский",    "Русский", "Беларуская\xE2\x80\xAC",
                                                 "українська", "uk",      "be"};
    // Two letters are enough for "ru", so "ru_RU" is Russian too, while the listed names must
    // match whole.
    const bool russian = preference.starts_with("ru") || std::ranges::count(kReadRussian, preference) > 0;
    return russian ? Language::Russian : Language::English;
}

std::vector<TextEntry> readTextFiles(const std::filesystem::path& folder) {
    std::error_code error;
    // The set sorts the paths, as a directory is listed in no fixed order. A folder that cannot be
    // opened gives an empty set, and so the same error as an empty one.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder, error), {});
    if (files.empty())
        throw StartupError(concat("The texts are missing from ", folder.string(), "."));
    std::vector<TextEntry> entries;
    for (const auto& file : files)
        readTextFile(file, entries);
    return entries;
}

Texts::Texts(const std::vector<TextEntry>& entries, Language language) : language_(language) {
    // An empty text is left out, so its key later counts as missing. Of two entries with the same
    // key, the first with a text wins.
    for (const TextEntry& entry : entries)
        if (const std::string& text = language == Language::Russian ? entry.ru : entry.en; !text.empty())
            translation_.emplace(entry.key, text);
}

std::string Texts::operator[](std::string_view key) const {
    const auto found = translation_.find(key);
    // The set returns its own copy of the key, whether just added or noted before, and that is the
    // text shown.
    return found != translation_.end() ? found->second : *missing_.emplace(key).first;
}

std::string Texts::countWord(std::int64_t count, std::string_view one, std::string_view few,
                             std::string_view many) const {
    // The remainder is taken before the sign is dropped, since the lowest 64-bit number has no
    // positive counterpart.
    const std::int64_t lastTwo = std::abs(count % 100);
    const std::int64_t last = lastTwo % 10;
    if (language_ == Language::English)
        return (*this)[count == 1 || count == -1 ? one : many];
    // The Russian rule: 12 has the tens digit 1 and takes many, as do 5 and 20, while 21 takes one
    // and 23 takes few.
    if (lastTwo / 10 == 1 || last == 0 || last > 4)
        return (*this)[many];
    return (*this)[last == 1 ? one : few];
}

} // namespace quimbrell
