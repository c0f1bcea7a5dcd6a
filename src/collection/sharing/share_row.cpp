/*
 * Lays out the sharing buttons and carries each way of sharing through its steps. Posting to VK is
 * the longest: signIn leads through listFriends and askToPost to postToWall, and each step is
 * started by a callback from the one before. Callbacks that wait for outside work are wrapped in
 * whileHere, and source_.shared is handed to the step that does the sharing.
 */
#include "collection/sharing/share_row.h"

#include "collection/sharing/friends_list.h"
#include "shell/controls/input_field.h"
#include "shell/windows/window.h"

namespace quimbrell::collection {
namespace {

constexpr Size kButtonSize{96, 96};
constexpr double kButtonPitch = 111;

constexpr InputLook kAddressField{"images/input", {440, 64}};
constexpr std::string_view kVkPermissions = "friends,wall,messages,photos";
/// Lets the sign-in pop-up close first.
constexpr Millis kAfterSignIn = 10ms;

} // namespace

void ShareRow::layOut(Point middle, bool asColumn, bool enabled) {
    // The card is asked for inside the actions, so it is the one current at the press, not at
    // layout.
    const std::pair<const char*, Task> buttons[] = {
        {"images/btn-save-to-device", [this] { askToSave(); }},
        {"images/btn-send-email",
         [this] { gen_picture(game, source_.card(), std::nullopt, whileHere([this] { askForAddress(); })); }},
        {"images/btn-twitter", [this] { sendToTwitter(game, source_.card(), whileHere(source_.shared)); }},
        {game.device.info().isAndroid() ? "images/btn-share" : "images/btn-facebook", {}},
        {"images/btn-vkontakte", [this] { signIn(); }},
    };
    const Point step = asColumn ? Point(0, kButtonPitch) : Point(kButtonPitch, 0);
    // Five buttons reach two steps to either side: with a pitch of 111 the first lies 222 before
    // the middle.
    Point at = middle - step * ((std::size(buttons) - 1) / 2.0);
    for (const auto& [picture, action] : buttons)
        add<Button>(shell, ButtonLook{picture, kButtonSize}, "", std::exchange(at, at + step), action)
            .setEnabled(enabled);
}

void ShareRow::askToSave() {
    Window& window = modal_.add<Window>(shell);
    window.addParagraph(tr("send_quimbrell_to_gallery"), -44, 190, serifBold(36).wrapped(370));
    window.addFootButtons(
        tr("yes"), [this] { saveToPhotoLibrary(game, source_.card(), whileHere(source_.shared)); }, tr("no"));
}

void ShareRow::askForAddress() {
    Window& window = modal_.add<Window>(shell);
    window.addParagraph(tr("send_quimbrell_to_friend"), -96, 80, serifBold(28));
    const InputField& address = window.add<InputField>(kAddressField, Point(0, -6), tr("email"));
    // address.text() is read when the player agrees, not when the window opens.
    const Task send = [this, &address] {
        send_email(game, source_.card().stamp, address.text(), whileHere(source_.shared));
    };
    window.addFootButtons(tr("yes"), send, tr("no"));
}

void ShareRow::signIn() {
    // The session is copied into the delayed call, as the reference may no longer hold when that
    // runs.
    const Guarded<const VkSession&> signedIn =
        whileHere([this](const VkSession& vk) { after(kAfterSignIn, [this, vk] { listFriends(vk); }); });
    signInWithVk(game, kVkPermissions, signedIn);
}

void ShareRow::listFriends(const VkSession& vk) {
    fetchFriends(game, vk, whileHere([this, vk](const std::vector<VkFriend>& friends) {
                     page_.add<FriendsList>(shell, friends,
                                            [this, vk](const VkFriend& person) { askToPost(vk, person); });
                 }));
}

void ShareRow::askToPost(const VkSession& vk, const VkFriend& person) {
    // Only the id is kept, since person belongs to the friends list, which may be gone before the
    // post is made.
    const Task post = [this, vk, wallOwner = person.id] {
        postToWall(game, source_.card().stamp, vk, wallOwner, whileHere(source_.shared));
    };
    // Agreeing first makes the picture with this session, and only the callback of that posts to
    // the wall.
    showQuestion(
        shell, modal_,
        {.lines = {tr("send_quimbrell_to_friend"), concat(person.first_name, " ", person.last_name, "?")},
         .agree = tr("yes"),
         .onAgree = [this, vk, post] { gen_picture(game, source_.card(), vk, whileHere(post)); },
         .refuse = tr("no")});
}

} // namespace quimbrell::collection
