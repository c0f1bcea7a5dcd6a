/*
 * Describes four sprite sheets as named rectangles, so that callers can ask for a frame by name. A
 * list of names is laid over a regular grid, row by row, which makes the order of the names decide
 * which rectangle each one gets. Each sheet is built on the first call of its function and then
 * shared by reference for the rest of the run.
 */
#include "shell/sprite_sheets.h"

#include "rules/text.h"

namespace quimbrell {
namespace {

// The pitch is the distance between the origins of neighbouring cells, so it includes the gap:
// cells 82 wide at a pitch of 84 leave 2 between them.
struct Grid {
    Rect first;
    Point pitch;
    int columns;
};

void addFrame(SpriteSheet& described, const std::string& name, Rect frame) {
    described.sheet.frames.push_back(frame);
    // Taken after the push, the size is the new frame's number counted from 1. A repeated name
    // would point to its later frame.
    described.frameIndex[name] = static_cast<int>(described.sheet.frames.size());
}

// Cells fill from left to right, then down. On the dial sheet, i = 7 is "3": column 1, row 1, so
// left is 2 + 84 = 86 and top 2 + 55 = 57, and its frame number is 8.
SpriteSheet cutUp(std::string picture, Size size, Grid grid, const std::vector<std::string>& names) {
    SpriteSheet described{std::move(picture), {{}, size.width, size.height}};
    for (int i = 0; i < std::ssize(names); ++i)
        addFrame(described, names[i],
                 {grid.first.left + grid.pitch.x * (i % grid.columns),
                  grid.first.top + grid.pitch.y * (i / grid.columns), grid.first.width, grid.first.height});
    return described;
}

std::vector<std::string> digitNames(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> names;
    for (const char* prefix : prefixes)
        for (int digit = 0; digit <= 9; ++digit)
            names.push_back(concat(prefix, digit));
    return names;
}

std::vector<std::string> keyNames() {
    std::vector<std::string> keys = digitNames({""});
    keys.insert(keys.end(), {"backspace", "restart"});
    std::vector<std::string> names;
    // The pushed form comes first for each key, as in the picture. Twelve keys give 24 names,
    // which fill four rows of six.
    for (const std::string& key : keys)
        names.insert(names.end(), {key + "-pushed", key});
    return names;
}

} // namespace

std::optional<int> SpriteSheet::getFrameIndex(const std::string& name) const {
    // An unknown name yields no value; find is used so that the lookup adds no entry to the map.
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

const SpriteSheet& dialButtonsSheet() {
    static const SpriteSheet sheet =
        cutUp("images/dial-buttons", {506, 222}, {{2, 2, 82, 53}, {84, 55}, 6}, keyNames());
    return sheet;
}

const SpriteSheet& digitsSheet() {
    static const SpriteSheet sheet = cutUp("images/digits", {292, 122}, {{2, 2, 27, 38}, {29, 40}, 10},
                                           digitNames({"green-", "red-", "yellow-"}));
    return sheet;
}

const SpriteSheet& indicatorsSheet() {
    static const SpriteSheet sheet =
        cutUp("images/indicators", {196, 49}, {{0, 0, 49, 49}, {49, 0}, 4},
              {"allow-active", "allow-not-active", "deny-active", "deny-not-active"});
    return sheet;
}

const SpriteSheet& timerSheet() {
    static const SpriteSheet sheet = [] {
        SpriteSheet timer =
            cutUp("images/timer", {111, 63}, {{2, 2, 17, 29}, {18, 30}, 6}, digitNames({"timer-"}));
        // The ten digits end at the fourth cell of the second row, and the dots start in the
        // fifth, at 2 + 4 * 18 = 74. They are only 5 wide, so the empty figure follows at 80, off
        // the grid. Both are added by hand as frames 11 and 12.
        addFrame(timer, "timer-dots", {74, 32, 5, 13});
        addFrame(timer, "timer-empty", {80, 32, 17, 29});
        return timer;
    }();
    return sheet;
}

} // namespace quimbrell
