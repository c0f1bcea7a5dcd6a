/*
 * Builds two windows in which the player types a friend's name and sends it to the server. Both
 * send through `nameFriend`, with a different action for each, and the reply goes to
 * `inviteApproved`. The invitation has just a field and a button, while the other window also
 * carries picture links whose addresses come from the configuration.
 */
#include "community/profile/friend_windows.h"

#include "core/links.h"
#include "shell/controls/input_field.h"
#include "shell/windows/reply_windows.h"
#include "shell/windows/window.h"

namespace quimbrell::community {
namespace {

constexpr Size kField{440, 64};
constexpr Size kNetworkButton{80, 80};
constexpr double kNetworksY = -100;
constexpr double kNetworkPitch = 120;

// The reply handler holds only the shell and nothing of the window, so it does not matter whether
// the window is still open when the answer comes.
void nameFriend(Shell& shell, std::string_view action, const std::string& invited) {
    shell.game.gateway.trade(endpoint::kFamily,
                             Form(action).add("userid", shell.game.state.userid).add("invited", invited),
                             [&shell](const Reply& reply) { inviteApproved(shell, reply); });
}

void addNetworkButtons(Game& game, Window& window) {
    const std::string lang = game.translation_main.lang();
    const std::pair<const char*, std::string> pages[] = {{"images/about-vk", "maker.vkGroupUrl"},
                                                         {"images/about-fb", "maker.facebookPost." + lang},
                                                         {"images/about-tw", "maker.twitterPost." + lang}};
    double x = -kNetworkPitch;
    // The three buttons stand at x -120, 0 and 120. Two of the settings end in the language code,
    // so their address depends on the language; the first is the same for all. Each handler keeps
    // its own copy of the address, as the table is gone after this function.
    for (const auto& [picture, setting] : pages)
        window.addImage(picture, kNetworkButton, {std::exchange(x, x + kNetworkPitch), kNetworksY})
            .onTap([&game, address = game.config.text(setting)] { openLink(game, address); });
}

} // namespace

void showInviteWindow(Shell& shell, Group& layer) {
    Window& window = layer.add<Window>(shell, kShortWindow, kNoticeShade);
    window.addParagraph(window.tr("invite_friend_desc"), -95, 96, serifBold(24).wrapped(420));
    // A plain reference is enough here, as the field and the button that reads it belong to the
    // same window.
    InputField& nick = window.add<InputField>(InputLook{"images/user-nick-add", kField}, Point(0, 5),
                                              window.tr("friend_nick"));
    window.addFootButton(
        window.tr("send"), [&shell, &nick] { nameFriend(shell, "stampInvite", nick.text()); },
        kWideGreenButton);
    window.addCloseCross();
}

void showTellFriendWindow(Shell& shell, Group& layer) {
    Window& window = layer.add<Window>(shell, kTallWindow, kNoticeShade);
    window.addParagraph(window.tr("tell_friend_desc1"), -210, 100, serifBold(24).wrapped(420));
    addNetworkButtons(shell.game, window);
    window.addParagraph(window.tr("tell_friend_desc2"), 15, 110, serifBold(24).wrapped(420));
    const NodeRef<InputField> nick = window.add<InputField>(InputLook{"images/input", kField}, Point(0, 128),
                                                            window.tr("nick_and_social"));
    // The first press sends the name and takes the field away. A later press finds the reference
    // empty and sends nothing, so one window names one friend at most.
    window.add<Button>(shell, kWideGreenButton, window.tr("send"), Point(0, 229), [&shell, nick] {
        if (nick)
            nameFriend(shell, "tellFriend", nick->text());
        nick.remove();
    });
    window.addCloseCross();
}

} // namespace quimbrell::community
