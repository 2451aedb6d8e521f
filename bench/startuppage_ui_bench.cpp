// How long the GUI thread goes without running its event loop while the
// startup page loads its list, on two registries: 20 installed programs found
// through their installation folders and one whose folder holds a
// 1,000,000-file tree (the tree of startuplist_bench, which must be built
// first); and the same with 250 programs more whose folders, of 40
// sub-folders each, hold no executable, so that the load itself takes a
// while. A 5 ms timer ticks from the first frame until the list is shown; the
// longest gap between ticks must stay under 50 ms. Loading ends when the
// list's scroll area is shown, just before the cards are built; building and
// painting them is reported on its own. Runs on the offscreen platform.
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
constexpr int kSlowPrograms = 250;
constexpr int kSlowSubFolders = 40;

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

const QString kUninstall = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

void addProgram(const QString& keyName, const QString& displayName, const QString& folder)
{
    const QString key = kUninstall + keyName;
    Registry::writeString(RegistryHive::LocalMachine, key, QStringLiteral("DisplayName"), displayName);
    Registry::writeString(RegistryHive::LocalMachine, key, QStringLiteral("InstallLocation"),
                          QDir::toNativeSeparators(folder));
}

// Folders of programs that have no executable in them; built once and kept.
bool buildSlowPrograms(const QString& root)
{
    const QString done = root + QStringLiteral("/.complete");
    if (QFileInfo::exists(done))
        return true;
    for (int i = 0; i < kSlowPrograms; ++i) {
        for (int sub = 0; sub < kSlowSubFolders; ++sub) {
            if (!QDir().mkpath(root + QStringLiteral("/s%1/d%2").arg(i).arg(sub)))
                return false;
        }
    }
    return touch(done);
}

// Shows a new page and runs the event loop until its list is back; false
// when the longest gap while loading passed the limit.
bool measure(QApplication& app, const char* label)
{
    std::printf("%s\n", label);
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
        if (listed < 0 && !page.scrollArea()->isHidden()) {
            listed = now;
            std::printf("  list back before the first tick: cards not timed apart\n");
        } else if (listed >= 0) {
            std::printf("  cards built and painted in      %.1f ms\n", (now - listed) / 1e6);
        }
        if (listed >= 0) {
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
    std::printf("  list of %d entries in after      %.1f ms\n", int(page.items().size()), listed / 1e6);
    std::printf("  longest event-loop gap loading  %.1f ms over %d ticks   / 50 ms limit = %.2f\n", gap, ticks, gap / 50);
    return gap <= 50;
}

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
    const QString slow = root + QStringLiteral("/slow");
    if (!buildSlowPrograms(slow)) {
        std::fprintf(stderr, "cannot build the program folders under %s\n", qPrintable(slow));
        return 1;
    }

    Registry::setBackend(std::make_unique<PortableRegistry>());
    for (int i = 0; i < kPrograms; ++i) {
        const QString folder = root + QStringLiteral("/programs/p%1").arg(i);
        if (!QFileInfo::exists(folder + QStringLiteral("/prog.exe"))
            && (!QDir().mkpath(folder + QStringLiteral("/bin")) || !touch(folder + QStringLiteral("/prog.exe"))))
            return 1;
        addProgram(QStringLiteral("Program%1").arg(i), QStringLiteral("Program %1").arg(i), folder);
    }
    addProgram(QStringLiteral("BigSuite"), QStringLiteral("Big Suite"), big);
    bool within = measure(app, "20 programs and one with a 1,000,000-file folder:");

    for (int i = 0; i < kSlowPrograms; ++i)
        addProgram(QStringLiteral("Slow%1").arg(i), QStringLiteral("Slow %1").arg(i),
                   slow + QStringLiteral("/s%1").arg(i));
    within = measure(app, "the same and 250 programs whose 40 sub-folders hold no executable:") && within;
    return within ? 0 : 2;
}
