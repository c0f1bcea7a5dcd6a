// The window in which a topic or a comment is written.
#pragma once

#include "community/forum/board.h"
#include "shell/controls/input_field.h"
#include "shell/windows/window.h"

namespace quimbrell::community {

class WritingWindow : public Window {
public:
    enum class Kind { Topic, Comment };
    using Listener = std::function<void(const Writing&)>;

    /// The fields start with `unsent`. The window closes before it calls the listener.
    WritingWindow(Shell& shell, Kind kind, double fontSize, const Writing& unsent, Listener created);

private:
    InputField& addField(std::string_view labelKey, const InputLook& look, double top,
                         const std::string& text);
    void create();

    InputField* title_ = nullptr;
    InputField* text_ = nullptr;
    Listener created_;
};

} // namespace quimbrell::community
