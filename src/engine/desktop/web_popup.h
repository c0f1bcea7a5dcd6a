// A web page in a window of its own, shown by the program quimbrell-browser.
#pragma once

#include "engine/platform/device.h"
#include "engine/runtime/scheduler.h"

namespace quimbrell {

/// Needs Qt's event loop. The browser draws on the same Qt platform as its caller, so also offscreen.
class WebPopup {
public:
    using Listener = std::function<bool(const WebEvent&)>;

    explicit WebPopup(Scheduler& scheduler) : scheduler_(scheduler) {}
    WebPopup(const WebPopup&) = delete;
    WebPopup& operator=(const WebPopup&) = delete;
    ~WebPopup() { close(); }

    /// Shows a page in place of any that is showing. The listener is performed for every address before it
    /// loads and for every failure, the browser's own included; answering false closes the pop-up.
    void show(const std::string& url, Listener listener);
    void close();
    bool isOpen() const;

private:
    class Page;

    Scheduler& scheduler_;
    std::shared_ptr<Page> page_;
};

} // namespace quimbrell
