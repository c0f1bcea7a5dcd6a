// Screens for trying things out. No control opens them; the driver does, by name.

#include "engine/platform/picture_check.h"
#include "rules/files.h"
#include "shell/controls/switch_widget.h"
#include "shell/frame/screen.h"
#include "shell/screens/scenes.h"
#include "shell/stamps/show_post_mark_old.h"

#include <iostream>

namespace quimbrell {
namespace {

/// The bare frame that a new screen starts from.
class TemplateScreen : public Screen {
public:
    explicit TemplateScreen(Shell& shell) : Screen(shell, {}) {}
};

class RendererScreen : public TemplateScreen {
public:
    explicit RendererScreen(Shell& shell) : TemplateScreen(shell) {
        addCopy(game, content, "006152000000000100", area().center());
    }
};

class OldRendererScreen : public TemplateScreen {
public:
    explicit OldRendererScreen(Shell& shell) : TemplateScreen(shell) {
        if (StampView* copy =
                show_post_mark_old::showPostMark(game, content, params.text("stampID", plainUid(17))))
            copy->setPosition(area().center());
        else
            addCopy(game, content, "", area().center());
    }
};

class SwitcherScreen : public TemplateScreen {
public:
    explicit SwitcherScreen(Shell& shell) : TemplateScreen(shell) {
        newSwitcher(
            {"One", "Two", "Three", "Four", "Five", "Six"}, content.addGroup(area().center()),
            [](int index) { std::clog << "switcher: " << index << '\n'; }, 1);
    }
};

/// Has the picture service draw a card with one of three phrases, shows it and saves it to the photo library.
class PictureServiceScreen : public TemplateScreen {
public:
    explicit PictureServiceScreen(Shell& shell) : TemplateScreen(shell) {
        const auto asking = [this](const char* key) {
            return FooterButton{tr(key), [this, key] { ask(tr(key)); }};
        };
        addFooter(asking("sample_phrase1"), asking("sample_phrase2"), asking("sample_phrase3"));
    }

private:
    static constexpr Millis kFade = 1000ms;

    void ask(const std::string& phrase) {
        if (card_)
            card_->transition(kFade, {.alpha = 0}, [card = card_] { card.remove(); });
        after(kFade + 20ms, [this, phrase] {
            const Guarded<const Reply&> show = whileHere([this](const Reply& reply) { showCard(reply); });
            game.gateway.post(endpoint::kRaster, Form().add("title", phrase), show,
                              Gateway::Encoding::Deflate);
        });
    }

    void showCard(const Reply& reply) {
        const std::filesystem::path file = game.folders.temporary() / "dummy.jpg";
        if (!decodesAsPicture(reply.body) || !writeFile(file, reply.body))
            return;
        // Bitmaps are cached by the name of their file, and this one has new contents.
        stage().dropCaches();
        card_.remove();
        card_ = content.addImage(file, {}, area().center()).fit({660, 660});
        card_->setAlpha(0).transition(kFade, {.alpha = 1}, [this, file] {
            if (!game.device.saveToPhotoLibrary(file))
                game.device.alert(game.device.info().appName, tr("sample_not_saved"), "OK");
        });
    }

    NodeRef<Node> card_;
};

} // namespace

void addDeveloperScenes(Shell& shell) {
    shell.addScene<TemplateScreen>("template");
    shell.addScene<RendererScreen>("test");
    shell.addScene<OldRendererScreen>("show_post_mark_old");
    shell.addScene<SwitcherScreen>("switcher");
    shell.addScene<PictureServiceScreen>("test_image_ajax");
}

} // namespace quimbrell
