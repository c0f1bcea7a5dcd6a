// An X server without a monitor, on which a test starts a program, moves the real pointer and looks.
#pragma once

#include "rules/temporary_folder.h"

#include <QImage>
#include <QProcess>

namespace quimbrell {

/// A program that is asked to end when this object goes.
class RunningProgram : public QProcess {
public:
    ~RunningProgram() override;

    /// Empty when the program ends, or says nothing for a minute.
    std::string nextLine();
};

class VirtualDesktop {
public:
    static constexpr QSize kSize{1600, 900};

    VirtualDesktop();

    /// This display, and a home folder of its own.
    QProcessEnvironment& environment() { return environment_; }
    const std::filesystem::path& home() const { return home_.path(); }

    /// Starts a program, given by its path from the folder of the tests.
    void start(RunningProgram& process, const QString& program, const QStringList& arguments = {}) const;
    /// Waits for the window with this title, moves it to the corner, gives it the keyboard, and tells its
    /// size.
    QSize takeWindow(const QString& title);
    void resizeWindow(QSize size) const;
    /// Asks the window to close, as a window manager does when its close box is clicked.
    void closeWindow() const;

    /// Runs xdotool with these words, and gives what it printed.
    QString xdotool(const QString& words) const;
    void click(QPoint at, int button = 1) const;
    QImage screen() const;

private:
    TemporaryFolder home_;
    RunningProgram server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QString window_;
};

} // namespace quimbrell
