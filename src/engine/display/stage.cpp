#include "engine/display/stage.h"

#include "engine/display/text_field.h"
#include "engine/paint/canvas.h"
#include "engine/paint/compositor.h"
#include "engine/paint/pictures.h"
#include "engine/paint/text_block.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quimbrell {
namespace {

constexpr int kTallestSingleResolution = 960;

/// glibc raises its threshold for giving a block a mapping of its own each time such a block is freed, and
/// the heap then creeps up screen after screen. Held fixed, and with what a closed screen leaves free given
/// back, it stays flat. The threshold lies above a whole frame at 1536x2048, which is then reused from the
/// heap rather than faulted in afresh.
void holdMappingThreshold() {
#ifdef __GLIBC__
    constexpr int kLeastMapped = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, kLeastMapped);
#endif
}

/// What a closed screen leaves free in the heap goes back to the system too.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::size_t cacheBudget(PixelSize screen) {
    constexpr std::size_t kScreensKept = 16;
    constexpr std::size_t kMost = 192 << 20;
    return std::min(kScreensKept * 4 * screen.width * screen.height, kMost);
}

/// Enough for the pictures of a packet's worth of copies.
std::size_t decodedBudget(PixelSize screen) {
    constexpr std::size_t kScreensKept = 3;
    return kScreensKept * 4 * screen.width * screen.height;
}

QTransform contentToPixels(const QImage& frame, Rect area) {
    return QTransform::fromScale(frame.width() / area.width, frame.height() / area.height);
}

/// The pictures that the frame will decode are decoded side by side before it is painted.
void preparePictures(Pictures& pictures, BitmapCache& cache, Node& root, const QImage& frame,
                     const QTransform& toFrame, Canvas::Pace pace) {
    std::vector<PictureWish> wishes;
    Canvas(pictures, cache, frame.rect(), toFrame, pace, &wishes).draw(root);
    pictures.prepare(wishes);
}

} // namespace

Stage::Stage(Scheduler& scheduler, const std::filesystem::path& resources, PixelSize screen, FontTable fonts)
    : scheduler_(scheduler), screen_(screen), fonts_(std::move(fonts)),
      cache_(std::make_unique<BitmapCache>(cacheBudget(screen))),
      pictures_(std::make_unique<Pictures>(resources, screen.height > kTallestSingleResolution, *cache_,
                                           decodedBudget(screen))),
      compositor_(std::make_unique<Compositor>()), root_(std::make_unique<Group>(*this)), touches_(*root_) {
    holdMappingThreshold();
    loadFonts(resources / "fonts");
}

Stage::~Stage() = default;

void Stage::touch(Touch::Phase phase, Point position) {
    scheduler_.perform([&] {
        TextField* const field = keyboardFocus();
        if (phase == Touch::Phase::Ended && field && !touches_.beganOn(*field))
            setKeyboardFocus(nullptr);
        touches_.route(phase, position);
    });
}

void Stage::wheel(Point position, double units) {
    scheduler_.perform([&] { touches_.turnWheel(position, units); });
}

bool Stage::back() {
    bool consumed = false;
    scheduler_.perform([&] { consumed = backListener_ && backListener_(); });
    return consumed;
}

TextField* Stage::keyboardFocus() const {
    for (const Node* node = keyboardFocus_.get(); node; node = node->parent())
        if (!node->shown())
            return nullptr;
    return static_cast<TextField*>(keyboardFocus_.get());
}

void Stage::setKeyboardFocus(TextField* field) {
    auto* const previous = static_cast<TextField*>(keyboardFocus_.get());
    if (field == previous)
        return;
    keyboardFocus_ = field ? NodeRef<Node>(*field) : NodeRef<Node>();
    if (previous)
        previous->focusChanged(false);
    if (field)
        field->focusChanged(true);
}

QRect Stage::paint(QImage& frame) {
    if (std::exchange(newLooks_, false))
        preparePictures(*pictures_, *cache_, *root_, frame, contentToPixels(frame, area()),
                        Canvas::Pace::Fluent);
    Canvas canvas(*pictures_, *cache_, frame.rect(), contentToPixels(frame, area()), Canvas::Pace::Fluent);
    canvas.draw(*root_);
    pictures_->dropPrepared();
    dirty_ = canvas.leftUnsharp();
    return compositor_->update(frame, canvas.takeList());
}

QImage Stage::shot() {
    QImage frame(screen_.width, screen_.height, QImage::Format_RGB32);
    if (std::exchange(newLooks_, false))
        preparePictures(*pictures_, *cache_, *root_, frame, contentToPixels(frame, area()),
                        Canvas::Pace::Exact);
    Canvas canvas(*pictures_, *cache_, frame.rect(), contentToPixels(frame, area()), Canvas::Pace::Exact);
    canvas.draw(*root_);
    pictures_->dropPrepared();
    compositor_->paint(frame, frame.rect(), canvas.takeList());
    return frame;
}

void Stage::dropCaches() {
    cache_->clear();
    pictures_->dropAhead();
    newLooks_ = true;
    invalidate();
}

bool Stage::hasPicture(const std::string& picture) const {
    return pictures_->exists(picture);
}

Size Stage::pictureSize(const std::string& picture) const {
    return pictures_->size(picture);
}

void Stage::discard(std::unique_ptr<Node> node) {
    if (discarded_.empty())
        scheduler_.after(root_->owner(), 0ms, [this] {
            discarded_.clear();
            // Not for each row of a scrolling list: pages given back are faulted in again.
            if (std::exchange(screenDiscarded_, false)) {
                pictures_->dropAhead();
                returnFreedMemory();
            }
        });
    discarded_.push_back(std::move(node));
}

} // namespace quimbrell
