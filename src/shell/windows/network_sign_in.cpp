/*
 * Asks the player for a network name in a window on the overlay layer and reports the outcome
 * through one callback. Signing in passes on the trimmed name, and the demo button passes nothing.
 */
#include "shell/windows/network_sign_in.h"

#include "shell/controls/input_field.h"
#include "shell/windows/window.h"

namespace quimbrell {
namespace {

constexpr double kTitleY = -125;
constexpr double kExplanationY = -62;
constexpr double kExplanationHeight = 64;
constexpr Size kField{440, 64};
constexpr double kFieldY = 22;
constexpr double kFootButtonOffset = 110;
/// The game network takes no shorter name for a player.
constexpr std::size_t kShortestName = 3;

} // namespace

void showNetworkSignIn(Shell& shell, std::function<void(std::optional<std::string>)> answer) {
    Window& window = shell.overlays.add<Window>(shell);
    window.addLine(window.tr("network_sign_in"), kTitleY, serifBold(30));
    Text& explanation =
        window.addParagraph(window.tr("network_sign_in_desc"), kExplanationY, kExplanationHeight, serif(22));
    InputField& name = window.add<InputField>(InputLook{"images/input", kField}, Point(0, kFieldY),
                                              window.tr("network_name"));
    window.add<Button>(shell, kButton, window.tr("sign_in"), Point(-kFootButtonOffset, window.footY()),
                       [&window, &explanation, &name, answer] {
                           const std::string alias(trimmed(name.text()));
                           // Counts characters after trimming, not bytes: three Cyrillic letters
                           // take six bytes and still pass. A shorter name keeps the window open
                           // with a red explanation, and answer is not called, so the player can
                           // try again.
                           if (utf8Length(alias) < kShortestName) {
                               explanation.setText(window.tr("network_name_too_short"));
                               explanation.setColor(kRedInk);
                               return;
                           }
                           window.remove();
                           answer(alias);
                       });
    window.addButton(window.tr("demo_play"), {kFootButtonOffset, window.footY()},
                     [answer] { answer(std::nullopt); });
}

} // namespace quimbrell
