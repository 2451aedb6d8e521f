// How long the GUI thread goes without running its event loop while the
// startup page loads its list: 20 installed programs found through their
// installation folders and one whose folder holds a 1,000,000-file tree (the
// tree of startuplist_bench, which must be built first). A 5 ms timer ticks
// from the first frame until the list is shown; the longest gap between ticks
// must stay under 50 ms. The gap holding the building of the cards is part of
// it; that building alone is timed afterwards for comparison. Runs on the
// offscreen platform.
//
//   startuppage_ui_bench [tree folder]

#include "core/portableregistry.h"
#include "core/registry.h"
#include "gui/startup/startuppage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kPrograms = 20;

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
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
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        ++ticks;
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
        if (!page.scrollArea()->isHidden())
            app.quit();
    });
    clock.start();
    ticker.start();
    page.show();
    app.exec();
    const double total = clock.nsecsElapsed() / 1e6;
    const double gap = longest / 1e6;
    QElapsedTimer cards;
    cards.start();
    page.showItems(page.items());
    app.processEvents();
    std::printf("list of %d entries shown after %.1f ms\n", int(page.items().size()), total);
    std::printf("the cards alone built and shown in %.1f ms\n", cards.nsecsElapsed() / 1e6);
    std::printf("longest event-loop gap          %.1f ms over %d ticks   / 50 ms limit = %.2f\n", gap, ticks, gap / 50);
    return gap <= 50 ? 0 : 2;
}
