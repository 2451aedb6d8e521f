// Time of the startup list when one installed program's folder holds a
// 1,000,000-file tree (1,000 folders of 1,000 files, two levels down), against
// the same list with those 1,000 folders empty. Twenty programs more are
// found by their icon. The ratio should stay near 1: finding a program's
// executable reads only its folder and the folders directly inside it.
//
//   startuplist_bench [runs] [tree folder]
//
// The tree is built once under the tree folder (default: the temporary
// folder) and kept for later runs.

#include "core/portableregistry.h"
#include "core/registry.h"
#include "startup/startupmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 1000;
constexpr int kPrograms = 20;
const char* const kUninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// root/app.exe, root/bin/tool.exe, root/data/dNNNN/ and, when deep,
// root/data/dNNNN/fNNNN.dat.
bool buildInstall(const QString& root, bool deep)
{
    const QString done = root + QStringLiteral("/.complete");
    if (QFileInfo::exists(done))
        return true;
    if (!QDir().mkpath(root + QStringLiteral("/bin")) || !QDir().mkpath(root + QStringLiteral("/data"))
        || !touch(root + QStringLiteral("/app.exe")) || !touch(root + QStringLiteral("/bin/tool.exe")))
        return false;
    for (int d = 0; d < kFolders; ++d) {
        const QString folder = root + QStringLiteral("/data/d%1").arg(d, 4, 10, QLatin1Char('0'));
        if (!QDir().mkpath(folder))
            return false;
        for (int f = 0; deep && f < kFilesPerFolder; ++f) {
            if (!touch(folder + QStringLiteral("/f%1.dat").arg(f, 4, 10, QLatin1Char('0'))))
                return false;
        }
    }
    return touch(done);
}

// A registry with the small programs and one found through installLocation.
void useRegistry(const QString& root, const QString& installLocation)
{
    Registry::setBackend(std::make_unique<PortableRegistry>());
    const QString uninstall = QString::fromLatin1(kUninstall);
    const RegistryHive machine = RegistryHive::LocalMachine;
    for (int i = 0; i < kPrograms; ++i) {
        const QString key = uninstall + QStringLiteral("\\Program%1").arg(i);
        const QString exe = QDir::toNativeSeparators(root + QStringLiteral("/small/p%1.exe").arg(i));
        Registry::writeString(machine, key, QStringLiteral("DisplayName"), QStringLiteral("Program %1").arg(i));
        Registry::writeString(machine, key, QStringLiteral("DisplayIcon"), exe + QStringLiteral(",0"));
    }
    const QString key = uninstall + QStringLiteral("\\BigSuite");
    Registry::writeString(machine, key, QStringLiteral("DisplayName"), QStringLiteral("Big Suite"));
    Registry::writeString(machine, key, QStringLiteral("InstallLocation"), QDir::toNativeSeparators(installLocation));
}

double listMs(int* items)
{
    QElapsedTimer timer;
    timer.start();
    StartupManager manager;
    manager.loadInstalledApps();
    *items = int(manager.items().size());
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Nothing of the machine's own: the Startup and autostart folders are looked for under the home.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qunsetenv("APPDATA");
    qunsetenv("PROGRAMDATA");
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QString root = QDir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath())
                             .absoluteFilePath(QStringLiteral("quillmont-startuplist-bench"));

    QElapsedTimer build;
    build.start();
    QDir().mkpath(root + QStringLiteral("/small"));
    for (int i = 0; i < kPrograms; ++i)
        touch(root + QStringLiteral("/small/p%1.exe").arg(i));
    if (!buildInstall(root + QStringLiteral("/big"), true) || !buildInstall(root + QStringLiteral("/bare"), false)) {
        std::fprintf(stderr, "cannot build the tree under %s\n", qPrintable(root));
        return 1;
    }
    std::printf("tree: %d files in %d folders under %s, ready in %.0f ms\n", kFolders * kFilesPerFolder, kFolders,
                qPrintable(root), build.nsecsElapsed() / 1e6);

    QList<double> deep, bare;
    int deepItems = 0, bareItems = 0;
    for (int i = 0; i < runs; ++i) {
        useRegistry(root, root + QStringLiteral("/big"));
        deep << listMs(&deepItems);
        useRegistry(root, root + QStringLiteral("/bare"));
        bare << listMs(&bareItems);
    }
    const double ratio = median(deep) / median(bare);
    std::printf("list, 1,000,000-file folder     items %3d   median %9.1f ms\n", deepItems, median(deep));
    std::printf("list, the 1,000 folders empty    items %3d   median %9.1f ms\n", bareItems, median(bare));
    std::printf("with tree / without             %.2f (limit 1.50)\n", ratio);
    return deepItems == bareItems && ratio <= 1.5 ? 0 : 2;
}
