// The content area: the root of the display tree, where input comes in and frames come out.
#pragma once

#include "engine/display/group.h"
#include "engine/display/touch_router.h"

#include <filesystem>
#include <set>

class QRect;

namespace quimbrell {

class BitmapCache;
class Compositor;
class Pictures;
class TextField;

/// The size of the device's screen.
struct PixelSize {
    int width = 768;
    int height = 1024;
};

class Stage {
public:
    static constexpr double kWidth = 768;

    /// Pictures are looked up under `resources`, and its folder "fonts" is loaded.
    Stage(Scheduler& scheduler, const std::filesystem::path& resources, PixelSize screen, FontTable fonts);
    ~Stage();

    Scheduler& scheduler() const { return scheduler_; }
    Group& root() { return *root_; }

    PixelSize screen() const { return screen_; }
    /// The content area, which has the screen's aspect ratio.
    Rect area() const { return {0, 0, kWidth, kWidth * screen_.height / screen_.width}; }

    // --- Input. Each call is one action ---

    void touch(Touch::Phase phase, Point position);
    void wheel(Point position, double units);
    /// False when the back key is left to the system.
    bool back();
    void onBack(std::function<bool()> listener) { backListener_ = std::move(listener); }

    /// The field that has the keyboard, if any. Keys and input-method events go straight to it.
    TextField* keyboardFocus() const;
    void setKeyboardFocus(TextField* field);

    // --- Output ---

    bool needsPaint() const { return dirty_; }
    /// Brings `frame` up to date, at whatever scale its width gives, and returns the part that changed.
    /// The frame has the format RGB32 and must hold what the previous call left in it, unless its size
    /// changed.
    QRect paint(QImage& frame);
    /// The whole screen at its own size, with everything sharp.
    QImage shot();
    /// Forgets every cached bitmap, so that the next frame is painted from the files.
    void dropCaches();

    // --- For nodes ---

    bool hasPicture(const std::string& picture) const;
    /// At single resolution; empty when there is no such picture.
    Size pictureSize(const std::string& picture) const;
    Pictures& pictures() const { return *pictures_; }
    const FontFace& fontFace(Font font) const { return fonts_[static_cast<std::size_t>(font)]; }
    TouchRouter& touches() { return touches_; }
    void invalidate() { dirty_ = true; }
    /// Something new is to be drawn, whose pictures the next frame may have to decode.
    void expectNewLooks() { newLooks_ = true; }
    /// Keeps a removed node until the current action is over.
    void discard(std::unique_ptr<Node> node);
    /// A whole screen was removed: once it is gone, the heap it leaves free goes back to the system.
    void discardedScreen() { screenDiscarded_ = true; }

    /// A mistake of ours that the player can play on with, such as a missing picture. Tests fail on them.
    void reportFault(std::string fault) { faults_.insert(std::move(fault)); }
    const std::set<std::string>& faults() const { return faults_; }

private:
    Scheduler& scheduler_;
    PixelSize screen_;
    FontTable fonts_;
    bool dirty_ = true;
    bool newLooks_ = true;
    bool screenDiscarded_ = false;
    std::set<std::string> faults_;
    std::function<bool()> backListener_;
    NodeRef<Node> keyboardFocus_;
    std::unique_ptr<BitmapCache> cache_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Compositor> compositor_;
    std::vector<std::unique_ptr<Node>> discarded_;
    std::unique_ptr<Group> root_;
    TouchRouter touches_;
};

} // namespace quimbrell
