#include "tools/gallery/scripts.h"

#include <gmock/gmock.h>

namespace quimbrell::gallery {

void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

namespace {

class Gallery : public testing::TestWithParam<Script> {};

// Nothing is painted here. The shortest screen has the least room, and the tallest has layouts of its own.
TEST_P(Gallery, ShowsNothingMissingOrCutOff) {
    for (const Variant& variant : {Variant{"ru", {768, 1024}}, Variant{"en", {1080, 1920}}})
        EXPECT_THAT(play(GetParam(), variant).faults, testing::IsEmpty()) << variant.name();
}

INSTANTIATE_TEST_SUITE_P(Script, Gallery, testing::ValuesIn(allScripts()), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace quimbrell::gallery
