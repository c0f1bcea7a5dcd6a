/*
 * Builds three windows in a layer that the caller supplies: one that asks for a connection, one
 * that asks for a rating, and a login. The connection window hands over to the menu once the
 * gateway reports success. The rating window is tied to its own condition through the stored
 * "rated" setting, which either answer writes and isRatePromptDue reads.
 */
#include "shell/screens/menu_prompts.h"

#include "core/links.h"
#include "core/online/login.h"
#include "shell/windows/login_window.h"

namespace quimbrell {
namespace {

constexpr std::int64_t kVersionBeforeRating = 100;
constexpr WindowLook kRateWindow{"images/ratewindow", {476, 278}};
constexpr Size kRateButton{164, 38};

} // namespace

void showFirstRunWindow(Shell& shell, Group& layer) {
    Window& window = layer.add<Window>(shell);
    window.addLines({"Для первого запуска игры", "требуется подключение к Интернету.",
                     "Активируйте соединение", "и нажмите кнопку 'Продолжить'."},
                    -48);
    const ButtonLook look{kWideButton.picture, kWideButton.size, serifBold(28)};
    window.add<Button>(shell, look, "Продолжить", Point(0, 101), [&shell] {
        // Without a connection the handler changes nothing, so the player can connect and tap
        // again.
        if (!shell.game.gateway.checkConnection())
            return;
        first_check_sync(shell.game);
        shell.scenes.open("menu");
    });
}

// All three conditions must hold. Version 100 itself is still too low; 101 is the first that
// passes.
bool isRatePromptDue(const Game& game) {
    return game.settings.integer("rated") == 0 && game.state.current_version > kVersionBeforeRating &&
           game.state.allSettingsArray.banner_shown == 1;
}

void showRatePrompt(Shell& shell, Group& layer) {
    Window& window = layer.add<Window>(shell, kRateWindow);
    window.addParagraph(window.tr("please_rate"), -50, 130, sans(24));
    const auto addAnswer = [&](std::string_view key, double x, bool rates) {
        const Point at{x, 72};
        window.addText(window.tr(key), sans(18).within(kRateButton.width - 10), at);
        window.addZone(Rect::around(at, kRateButton))
            .onTap(window.clicking([&window, &game = shell.game, rates] {
                if (rates)
                    openStorePage(game);
                // Refusing is stored just like agreeing, so either answer stops the prompt from
                // being due again.
                game.settings.setInteger("rated", 1);
                // Removal comes last because this handler belongs to a zone inside the window.
                window.remove();
            }));
    };
    addAnswer("no_thanks", -90, false);
    addAnswer("rate", 90, true);
}

void showLogin(Shell& shell, Group& layer) {
    // The state is captured by reference, so the provider is read whenever the rule is asked, not
    // once when the window opens.
    const auto onGameCenter = [&state = shell.game.state] {
        return state.gctype == static_cast<int>(GameNetwork::Provider::GameCenter);
    };
    layer.add<LoginWindow>(shell, LoginRules{.gameNetworkFound = onGameCenter});
}

} // namespace quimbrell
