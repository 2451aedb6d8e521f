// How long the GUI thread goes without running its event loop while the
// startup page loads its list: 20 installed programs found through their
// installation folders and one whose folder holds a 1,000,000-file tree (the
// tree of startuplist_bench, which must be built first). A 5 ms timer ticks
// from the first frame until the list is shown; the longest gap between ticks
// must stay under 50 ms. Loading ends when the list's scroll area is shown, just
// before the cards are built; building and painting them is reported on its
// own. Runs on the offscreen platform.
//
//   startuppage_ui_bench [tree folder]

#include "core/portableregistry.h"
#include "core/registry.h"
#include "gui/startup/startuppage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kPrograms = 20;

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

class EventWatch : public QObject
{
public:
    EventWatch(QEvent::Type type, std::function<void()> seen)
        : m_type(type)
        , m_seen(std::move(seen))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qunsetenv("APPDATA");
    qunsetenv("PROGRAMDATA");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString root = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath())
                             .absoluteFilePath(QStringLiteral("quillmont-startuplist-bench"));
    const QString big = root + QStringLiteral("/big");
    if (!QFileInfo::exists(big + QStringLiteral("/.complete"))) {
        std::fprintf(stderr, "run startuplist_bench first to build the tree under %s\n", qPrintable(root));
        return 1;
    }

    Registry::setBackend(std::make_unique<PortableRegistry>());
    const QString uninstall = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    const RegistryHive machine = RegistryHive::LocalMachine;
    for (int i = 0; i < kPrograms; ++i) {
        const QString folder = root + QStringLiteral("/programs/p%1").arg(i);
        if (!QFileInfo::exists(folder + QStringLiteral("/prog.exe")) && (!QDir().mkpath(folder + QStringLiteral("/bin"))
                                                                          || !touch(folder + QStringLiteral("/prog.exe"))))
            return 1;
        const QString key = uninstall + QStringLiteral("Program%1").arg(i);
        Registry::writeString(machine, key, QStringLiteral("DisplayName"), QStringLiteral("Program %1").arg(i));
        Registry::writeString(machine, key, QStringLiteral("InstallLocation"), QDir::toNativeSeparators(folder));
    }
    Registry::writeString(machine, uninstall + QStringLiteral("BigSuite"), QStringLiteral("DisplayName"),
                          QStringLiteral("Big Suite"));
    Registry::writeString(machine, uninstall + QStringLiteral("BigSuite"), QStringLiteral("InstallLocation"),
                          QDir::toNativeSeparators(big));

    StartupPage page;
    page.resize(900, 600);
    QElapsedTimer clock;
    qint64 last = -1; // the first tick comes after the first frame
    qint64 longest = 0;
    qint64 listed = -1; // when the scroll area came back
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        ++ticks;
        if (listed < 0 && !page.scrollArea()->isHidden())
            listed = now; // in before the first tick
        if (listed >= 0) {
            std::printf("cards built and painted in      %.1f ms\n", (now - listed) / 1e6);
            app.quit();
            return;
        }
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
    });
    // The page's own first show shows the scroll area too, before any tick.
    EventWatch watch(QEvent::Show, [&] {
        if (last < 0 || listed >= 0)
            return;
        listed = clock.nsecsElapsed();
        longest = std::max(longest, listed - last);
    });
    page.scrollArea()->installEventFilter(&watch);
    clock.start();
    ticker.start();
    page.show();
    app.exec();
    const double gap = longest / 1e6;
    std::printf("list of %d entries in after      %.1f ms\n", int(page.items().size()), listed / 1e6);
    std::printf("longest event-loop gap loading  %.1f ms over %d ticks   / 50 ms limit = %.2f\n", gap, ticks, gap / 50);
    return gap <= 50 ? 0 : 2;
}
