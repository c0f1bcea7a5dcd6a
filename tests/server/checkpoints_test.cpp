#include "rules/temporary_folder.h"
#include "server/checkpoints.h"

#include <gtest/gtest.h>

namespace quimbrell::server {
namespace {

using namespace std::chrono_literals;

TEST(Checkpoints, TheLogStartsAfreshUnderASteadyStreamOfCommits) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "world.db";
    const auto log = file.string() + "-wal";
    std::mutex turn;
    Database db(file, Database::Access::ReadWrite);
    db.checkpointOnlyWhenAsked();
    db.script("CREATE TABLE letters (id INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    // Each commit adds a page or more to the end of a log that has not started afresh, and a log that has
    // starts writing over the one before from its beginning.
    constexpr int kCommitsWithinTheLog = 100;
    int commits = 0, withinTheLog = 0;
    {
        Checkpoints checkpoints(file, turn);
        std::uintmax_t size = 0;
        for (const auto end = std::chrono::steady_clock::now() + 30s;
             withinTheLog < kCommitsWithinTheLog && std::chrono::steady_clock::now() < end; ++commits) {
            {
                const std::scoped_lock inTurn(turn);
                db.run("INSERT INTO letters (text) VALUES (?)", std::string(3000, 'x'));
            }
            checkpoints.afterRequest();
            const std::uintmax_t now = std::filesystem::file_size(log);
            withinTheLog = now == size ? withinTheLog + 1 : 0;
            size = now;
        }
    }
    EXPECT_EQ(withinTheLog, kCommitsWithinTheLog) << "the log only grew, over " << commits << " commits";
    EXPECT_EQ(db.number("SELECT count(*) FROM letters"), commits);
    EXPECT_EQ(db.one<std::string>("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace quimbrell::server
