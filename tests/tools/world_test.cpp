/*
 * Posts four requests through a player's game and reads which of them the world lists as
 * undeclared.
 */
#include "rules/endpoints.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

TEST(World, NotesEveryActionThatItsServerDoesNotDeclare) {
    World world;
    Player& player = world.join();
    EXPECT_THAT(world.undeclaredActions(), testing::IsEmpty());

    player.act([](Game& game) {
        game.gateway.post(endpoint::kProduct, Form("getPing"));
        game.gateway.post(endpoint::kProduct, Form("sellEverything").add("userid", game.state.userid));
        game.gateway.post(endpoint::kFamily, Form("stampGlue"));
        game.gateway.post("quimbrell/nowhere.php", Form("getPing"));
    });
    world.settle();
    // An action counts together with its path: getPing is missing from the list for the product
    // endpoint, yet listed for a path the server does not have.
    EXPECT_THAT(world.undeclaredActions(), testing::ElementsAre("quimbrell/gateway.php sellEverything",
                                                                "quimbrell/nowhere.php getPing"));
}

} // namespace
} // namespace quimbrell
