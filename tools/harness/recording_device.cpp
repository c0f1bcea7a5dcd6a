/*
 * Records what the game asks of sound and device, and answers from preset fields. At most one
 * streamed track is remembered, and it ends only when `finishTrack` is called. Share outcomes are
 * queued on the scheduler, while notifications and pop-up events wait for the caller to set them
 * off.
 */
#include "tools/harness/recording_device.h"

#include "rules/files.h"

namespace quimbrell {

std::optional<int> RecordingAudio::play(const std::filesystem::path& file, std::optional<int> channel, int) {
    constexpr int kFreeChannel = 2;
    log.push_back(file.filename());
    return channel.value_or(kFreeChannel);
}

void RecordingAudio::stream(const std::filesystem::path& file, int channel, std::function<void()> ended) {
    log.push_back(file.filename());
    trackChannel_ = channel;
    trackEnded_ = std::move(ended);
}

void RecordingAudio::stop(int channel) {
    note("stop", channel);
    // The callback stays stored, but without a channel `finishTrack` does not run it.
    if (channel == kAllChannels || channel == trackChannel_)
        trackChannel_.reset();
}

void RecordingAudio::finishTrack() {
    // Both members are emptied before the callback runs, so a track that it starts is kept.
    if (std::exchange(trackChannel_, std::nullopt))
        scheduler_.perform(std::exchange(trackEnded_, {}));
}

bool RecordingDevice::saveToPhotoLibrary(const std::filesystem::path& picture) {
    const auto bytes = readFile(picture);
    if (!bytes || !photoLibraryWorks)
        return false;
    photos.push_back(*bytes);
    return true;
}

void RecordingDevice::share(const Share& share, std::function<void(const std::string&)> listener) {
    shares.push_back(share);
    answer(listener, shareOutcome.value_or("cancelled"));
}

void RecordingDevice::showWebPopup(const std::string& url, std::function<bool(const WebEvent&)> listener) {
    webPopup = url;
    webListener_ = std::move(listener);
}

bool RecordingDevice::browseTo(const WebEvent& event) {
    const std::string page = webPopup;
    bool loads = false;
    // Runs a copy of the listener, which may open another pop-up and so replace `webListener_`.
    if (!page.empty())
        scheduler_.perform([&, listener = webListener_] { loads = listener(event); });
    // A refused address closes the pop-up, unless the listener has opened another page meanwhile.
    if (!loads && webPopup == page)
        webPopup.clear();
    return loads;
}

void RecordingDevice::deliverNotification() {
    scheduler_.perform(notificationListener_);
}

} // namespace quimbrell
