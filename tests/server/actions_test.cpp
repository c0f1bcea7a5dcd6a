// Every action that the game's code names is one the server answers, also where no test plays it yet.

#include "rules/files.h"
#include "server/reply.h"
#include "server/router.h"

#include <gmock/gmock.h>

#include <regex>

namespace quimbrell::server {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = QUIMBRELL_SOURCE_DIR "/src";

/// The first group of each match, in every file of the game's own code.
std::set<std::string> namedInTheGame(const std::regex& pattern) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        const fs::path relative = entry.path().lexically_relative(kSources);
        if (!entry.is_regular_file() || *relative.begin() == "server")
            continue;
        const std::string text = readFile(entry.path()).value();
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
            names.insert((*match)[1]);
    }
    return names;
}

TEST(Actions, EveryActionThatTheGameNamesIsDeclaredOnOneOfItsEndpoints) {
    std::set<std::string> endpoints;
    const std::string declared = readFile(kSources / "rules/endpoints.h").value();
    const std::regex endpoint(R"re(std::string_view k\w+ = "([^"]+)")re");
    for (std::sregex_iterator match(declared.begin(), declared.end(), endpoint), end; match != end; ++match)
        endpoints.insert((*match)[1]);
    ASSERT_THAT(endpoints, testing::Contains("quimbrell/gateway.php"));

    // A form opened with its action, also by a helper that signs it, an action added as a field, or one
    // passed on to a helper that opens the form.
    std::set<std::string> actions = namedInTheGame(std::regex(R"re(Form(?: \w+)?\("(\w+)"\))re"));
    actions.merge(namedInTheGame(std::regex(R"re(\w+Form\(\w+, "(\w+)")re")));
    actions.merge(namedInTheGame(std::regex(R"re("action", "(\w+)")re")));
    actions.merge(namedInTheGame(std::regex(R"re((?:followLink|nameFriend)\((?:\w+, )?"(\w+)")re")));
    ASSERT_THAT(actions, testing::IsSupersetOf({"authDeviceID", "buyRare", "getAds", "getAllUserData",
                                                "redirect_save", "tellFriend"}));

    // A page without actions takes any name, so an action counts only where a made-up one is refused.
    const Router router = allRoutes();
    const auto answers = [&router](const std::string& path, const std::string& action) -> const Handler* {
        try {
            return &router.find(true, path, action);
        } catch (const Refusal&) {
            return nullptr;
        }
    };
    std::vector<std::string> unanswered;
    for (const std::string& action : actions)
        if (std::ranges::none_of(endpoints, [&](const std::string& path) {
                const Handler* handler = answers(path, action);
                return handler && handler != answers(path, "no such action");
            }))
            unanswered.push_back(action);
    EXPECT_THAT(unanswered, testing::IsEmpty());
}

} // namespace
} // namespace quimbrell::server
