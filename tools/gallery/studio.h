// Where a gallery script plays: a fresh world with one player in the language and at the size to be pictured.
#pragma once

#include "tools/harness/world.h"

namespace quimbrell::gallery {

struct Variant {
    std::string language;
    PixelSize screen;

    /// Such as "ru-768x1024".
    std::string name() const { return concat(language, "-", screen.width, "x", screen.height); }
};

/// Both languages at each of the three sizes.
std::vector<Variant> allVariants();

class Studio {
public:
    using Camera = std::function<void(const std::string& name, Stage& stage)>;

    Studio(const Variant& variant, WorldOptions options, Camera camera);

    /// Another player of the same language and size, on the menu.
    Player& join(const std::string& name);
    /// A Russian or an English text, to suit the pictured language.
    std::string localised(const std::string& ru, const std::string& en) const {
        return variant_.language == "ru" ? ru : en;
    }

    /// Checks the screen and takes its picture.
    void shot(const std::string& name) { shot(name, hero); }
    void shot(const std::string& name, Player& player);

    /// Every player's faults, the texts that lay outside the screen or their list in a picture, and the
    /// actions that the server does not answer.
    std::set<std::string> faults();
    const std::set<std::string>& scenesShown() const { return scenesShown_; }

private:
    Variant variant_;
    Camera camera_;
    std::set<std::string> faults_;
    std::set<std::string> scenesShown_;

public:
    World world;
    /// Stands on the menu with the 200 starting coins.
    Player& hero;
};

} // namespace quimbrell::gallery
