// The opening that most of the account's own requests share.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// `action`, `userid`, and the `hash` of the account id followed by the setting "tag.<action>".
inline Form signedForm(const Game& game, std::string_view action) {
    const AccountId userid = game.state.userid;
    const std::string hash = game.hashes.enhash(userid, game.hashes.tag(concat("tag.", action)));
    return Form(action).add("userid", userid).add("hash", hash);
}

} // namespace quimbrell
