// Time from fork to the first mapped window, for Quillmont and for a bare Qt
// window built with the same Qt, on an X server (Xvfb started here when no
// DISPLAY is set). Quillmont runs in a temporary home with a stand-in
// registry of 0 and of 200,000 Uninstall keys; its idle memory is read a
// second after the window maps. Runs are interleaved; medians are printed
// with the ratio to the bare window (limit 1.5). Also timed: the first frame
// (a pixel inside both windows changes from what was there before), and a
// bare window with one line of text, which loads the fonts as any text does.
//
//   window_ui_bench [runs] [path to quillmont]
//
// Linux only.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_LINUX
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <fcntl.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The stand-in registry: keys programs below the machine's Uninstall key.
bool writeRegistry(const QString& path, int keys)
{
    // Writes the registry-editor header and then the keys. With keys = 0 the file holds the header
    // alone, which still makes a readable registry with no programs in it.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "Windows Registry Editor Version 5.00\r\n\r\n";
    for (int i = 0; i < keys; ++i) {
        text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Program" + QByteArray::number(i)
                + "]\r\n\"DisplayName\"=\"Program " + QByteArray::number(i) + "\"\r\n\r\n";
        // A buffer past one mebibyte goes to disk and starts again, so 200,000 keys are never held
        // in memory together.
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    return file.write(text) == text.size();
}

struct Run
{
    double mapMs = -1;
    double frameMs = -1;
    qint64 rssKb = -1;
    qint64 pssKb = -1;
};

qint64 field(const QByteArray& text, const char* name)
{
    // From a line such as "Rss:   1234 kB" the text after the name is trimmed and cut at the first
    // space, giving 1234. The first match counts, so "Pss:" finds its own line and not the later
    // "SwapPss:".
    const int at = text.indexOf(name);
    if (at < 0)
        return -1;
    return text.mid(at + int(qstrlen(name))).trimmed().split(' ').first().toLongLong();
}

// Inside the navigation panel of Quillmont and inside the bare window, both
// placed at the top left of the screen.
constexpr int kProbeX = 120;
constexpr int kProbeY = 300;

unsigned long probePixel(Display* display)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), kProbeX, kProbeY, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

// Starts the program and waits for the first window mapped on the root, then
// for its first frame.
Run timeToMap(Display* display, const QStringList& command, const QStringList& environment, bool measureMemory)
{
    Run run;
    const Window root = DefaultRootWindow(display);
    const unsigned long before = probePixel(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True); // drops what came before
    QList<QByteArray> args;
    for (const QString& part : command)
        args << QFile::encodeName(part);
    QList<QByteArray> env;
    for (const QString& line : environment)
        env << line.toLocal8Bit();
    std::vector<char*> argv, envp;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    const int fd = ConnectionNumber(display);
    while (timer.elapsed() < 60000 && run.mapMs < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && run.mapMs < 0)
                run.mapMs = timer.nsecsElapsed() / 1e6;
        }
        if (run.mapMs >= 0)
            break;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval wait{0, 20000};
        select(fd + 1, &set, nullptr, nullptr, &wait);
    }
    while (run.mapMs >= 0 && timer.elapsed() < 60000) {
        if (probePixel(display) != before) {
            run.frameMs = timer.nsecsElapsed() / 1e6;
            break;
        }
        usleep(1000);
    }
    if (measureMemory && run.mapMs >= 0) {
        usleep(1000 * 1000);
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(child));
        if (rollup.open(QIODevice::ReadOnly)) {
            const QByteArray text = rollup.readAll();
            run.rssKb = field(text, "Rss:");
            run.pssKb = field(text, "Pss:");
        }
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XSelectInput(display, root, NoEventMask);
    // The X server and the system tidy up after the program; the next one
    // should not start in the middle of that.
    XSync(display, False);
    usleep(300 * 1000);
    return run;
}

// Sorts its own copy. With an even count the upper middle value is taken: 1, 2, 3, 4 gives index
// 2, which is 3. An empty list gives -1.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace
#endif

int main(int argc, char* argv[])
{
    if (argc > 1 && (qstrcmp(argv[1], "--bare") == 0 || qstrcmp(argv[1], "--bare-text") == 0)) {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(1100, 720);
        if (qstrcmp(argv[1], "--bare-text") == 0) {
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(new QLabel(QStringLiteral("Quillmont"), &window));
        }
        window.show();
        return app.exec();
    }
#ifndef Q_OS_LINUX
    std::printf("window_ui_bench runs on Linux with an X server only\n");
    return 0;
#else
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString self = QFile::decodeName(argv[0]);
    const QString program = argc > 2 ? QFile::decodeName(argv[2])
                                     : QFileInfo(self).absolutePath() + QStringLiteral("/../bin/quillmont");
    if (!QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(program));
        return 1;
    }
    QTemporaryDir home;
    if (!home.isValid())
        return 1;

    pid_t server = 0;
    QByteArray displayName = qgetenv("DISPLAY");
    if (displayName.isEmpty()) {
        displayName = ":" + QByteArray::number(90 + getpid() % 400);
        server = fork();
        if (server == 0) {
            execlp("Xvfb", "Xvfb", displayName.constData(), "-screen", "0", "1400x900x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    Display* display = nullptr;
    for (int i = 0; i < 100 && !display; ++i) {
        display = XOpenDisplay(displayName.constData());
        if (!display)
            usleep(50 * 1000);
    }
    if (!display) {
        std::fprintf(stderr, "no X server at %s\n", displayName.constData());
        return 1;
    }

    const QString empty = home.filePath(QStringLiteral("empty.reg"));
    const QString large = home.filePath(QStringLiteral("large.reg"));
    if (!writeRegistry(empty, 0) || !writeRegistry(large, 200000))
        return 1;
    const auto environment = [&](const QString& registry) {
        const QString h = home.path();
        return QStringList{QStringLiteral("DISPLAY=") + QString::fromLocal8Bit(displayName),
                           QStringLiteral("HOME=") + h,
                           QStringLiteral("XDG_CONFIG_HOME=") + h + QStringLiteral("/.config"),
                           QStringLiteral("XDG_DATA_HOME=") + h + QStringLiteral("/.local/share"),
                           QStringLiteral("XDG_CACHE_HOME=") + h + QStringLiteral("/.cache"),
                           QStringLiteral("XDG_RUNTIME_DIR=") + h,
                           QStringLiteral("QT_QPA_PLATFORM=xcb"),
                           QStringLiteral("QUILLMONT_REGISTRY_FILE=") + registry,
                           QStringLiteral("PATH=") + qEnvironmentVariable("PATH")};
    };

    QList<double> bare, bareFrame, text, textFrame, small, smallFrame, big, bigFrame;
    QList<double> rssSmall, pssSmall, rssBig;
    for (int i = 0; i < runs; ++i) {
        const Run plain = timeToMap(display, {self, QStringLiteral("--bare")}, environment(empty), false);
        bare << plain.mapMs;
        bareFrame << plain.frameMs;
        const Run line = timeToMap(display, {self, QStringLiteral("--bare-text")}, environment(empty), false);
        text << line.mapMs;
        textFrame << line.frameMs;
        const Run a = timeToMap(display, {program}, environment(empty), true);
        small << a.mapMs;
        smallFrame << a.frameMs;
        rssSmall << a.rssKb;
        pssSmall << a.pssKb;
        const Run b = timeToMap(display, {program}, environment(large), true);
        big << b.mapMs;
        bigFrame << b.frameMs;
        rssBig << b.rssKb;
    }
    const double floor = median(bare);
    const double frameFloor = median(bareFrame);
    std::printf("                                     first map               first frame\n");
    std::printf("bare Qt window                       %8.1f ms              %8.1f ms\n", floor, frameFloor);
    std::printf("bare Qt window, one line of text     %8.1f ms  ratio %.2f   %8.1f ms  ratio %.2f\n", median(text),
                median(text) / floor, median(textFrame), median(textFrame) / frameFloor);
    std::printf("Quillmont, empty registry            %8.1f ms  ratio %.2f   %8.1f ms  ratio %.2f\n", median(small),
                median(small) / floor, median(smallFrame), median(smallFrame) / frameFloor);
    std::printf("Quillmont, 200,000 Uninstall keys    %8.1f ms  ratio %.2f   %8.1f ms  ratio %.2f\n", median(big),
                median(big) / floor, median(bigFrame), median(bigFrame) / frameFloor);
    std::printf("limit: first map within 1.50 of the bare window's\n");
    std::printf("idle memory a second after the map:  Rss %.0f KiB, Pss %.0f KiB (empty registry), Rss %.0f KiB "
                "(200,000 keys)\n",
                median(rssSmall), median(pssSmall), median(rssBig));
    XCloseDisplay(display);
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    return median(small) <= 1.5 * floor && median(big) <= 1.5 * floor ? 0 : 2;
#endif
}
