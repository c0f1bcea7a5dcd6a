/*
 * Runs Xvfb, an X server that draws into memory, and works the programs on it through xdotool. The
 * constructor starts the server and prepares the environment that start() and xdotool() pass on,
 * which is how they all reach this display. takeWindow() remembers the window it found, and
 * resizeWindow() and closeWindow() act on that one, so it has to be called first.
 */
#include "tests/window/virtual_desktop.h"

#include "rules/files.h"

#include <QCoreApplication>

// Last, for its macros would change the words above.
#include <X11/Xlib.h>

namespace quimbrell {
namespace {

constexpr int kPatience = 60'000;

} // namespace

// QProcess kills a program that still runs when it is destroyed. Asking it to end and waiting
// gives it time to finish by itself.
RunningProgram::~RunningProgram() {
    terminate();
    waitForFinished();
}

std::string RunningProgram::nextLine() {
    // Output may arrive in pieces, so this waits for a whole line. The patience starts anew with
    // each piece, and an empty result stands for silence or the end of the program.
    while (!canReadLine())
        if (!waitForReadyRead(kPatience))
            return "";
    return readLine().trimmed().toStdString();
}

VirtualDesktop::VirtualDesktop() {
    const QString folder = QString::fromStdString(home());
    // With -displayfd the server picks a free display number and writes it to standard output, so
    // desktops can run side by side. -noreset keeps it from resetting when its last client leaves,
    // as each xdotool does.
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-nocursor", "-nolisten", "tcp", "-fbdir", folder,
                           "-screen", "0", QString("%1x%2x24").arg(kSize.width()).arg(kSize.height())});
    const std::string display = server_.nextLine();
    if (display.empty())
        throw std::runtime_error("Xvfb did not start: " + server_.readAllStandardError().toStdString());

    for (const QString& name : environment_.keys())
        if (name.startsWith("QT_") || name.startsWith("XDG_") || name.startsWith("LANG"))
            environment_.remove(name);
    environment_.insert("DISPLAY", QString::fromStdString(":" + display));
    // The main() of the tests sets this to "offscreen", under which no window would reach the
    // display.
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("SDL_AUDIODRIVER", "dummy");
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment_.insert("LC_ALL", "C.UTF-8");
    environment_.insert("HOME", folder);
    environment_.insert("XDG_RUNTIME_DIR", folder);
}

void VirtualDesktop::start(RunningProgram& process, const QString& program,
                           const QStringList& arguments) const {
    process.setProcessEnvironment(environment_);
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
}

QSize VirtualDesktop::takeWindow(const QString& title) {
    // The anchors keep "Quimbrell" from matching "Quimbrell cannot start", and --sync waits until
    // the window is there.
    window_ = xdotool("search --sync --onlyvisible --name \"^" + title + "$\"").trimmed();
    // In the corner, a point in the window is the same point on the screen, which clicks and
    // screen copies rely on.
    xdotool(QString("windowmove %1 0 0 windowfocus --sync %1").arg(window_));
    const QStringList size = xdotool("getwindowgeometry " + window_).trimmed().section(' ', -1).split('x');
    return {size.value(0).toInt(), size.value(1).toInt()};
}

void VirtualDesktop::resizeWindow(QSize size) const {
    xdotool(QString("windowsize --sync %1 %2 %3").arg(window_).arg(size.width()).arg(size.height()));
}

void VirtualDesktop::closeWindow() const {
    const std::string display = environment_.value("DISPLAY").toStdString();
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()),
                                                                 XCloseDisplay);
    if (!connection)
        throw std::runtime_error("Cannot reach the display " + display);
    // The message a window manager sends for its close button, so the program can shut down in its
    // own way.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_.toULong();
    event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(connection.get(), event.xclient.window, False, NoEventMask, &event);
    XFlush(connection.get());
}

QString VirtualDesktop::xdotool(const QString& words) const {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    // Splits at spaces but keeps quoted words together, as a window title needs.
    tool.start("xdotool", QProcess::splitCommand(words));
    if (!tool.waitForFinished(kPatience) || tool.exitCode() != 0)
        throw std::runtime_error("Failed: xdotool " + words.toStdString());
    return tool.readAllStandardOutput();
}

void VirtualDesktop::click(QPoint at, int button) const {
    xdotool(QString("mousemove %1 %2 click %3").arg(at.x()).arg(at.y()).arg(button));
}

QImage VirtualDesktop::screen() const {
    // The server keeps its pixels at the end of this file.
    const std::string dump = readFile(home() / "Xvfb_screen0").value();
    QImage picture(kSize, QImage::Format_RGB32);
    // Counting back from the end skips the header, whatever its length. The sizes agree because
    // the server was started with kSize, and its pixels take four bytes each, as in Format_RGB32.
    std::copy(dump.end() - picture.sizeInBytes(), dump.end(), picture.bits());
    return picture;
}

} // namespace quimbrell
