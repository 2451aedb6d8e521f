// What one operation costs the stand-in registry on a file of a real
// machine's size: a registry clean of many values, an import of many keys
// and start-at-log-on switches, in the process as the window makes them and
// as whole `quillmont-cli startup disable|enable` runs, each of which loads
// the file, switches and saves. Run by hand:
//   build/bench/registrystore_bench [clean values] [registry keys] [import keys] [switch registry keys]
//                                   [command-line runs] [path to quillmont-cli]
// (defaults 2000 20000 20000 200000 6, and the quillmont-cli built beside it).
// The clean and import registries hold five values a key, the switch registry
// two. Exits 2 when the median command-line switch takes 1 s or more.
#include "cleaners/registry/registrycleaner.h"
#include "core/portableregistry.h"
#include "core/registry.h"
#include "startup/startupmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kRun = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");

RegistryValue text(const QString& name, const QString& data)
{
    return {name, RegistryType::String, Registry::stringData(data)};
}

// A file with `keys` program keys of `perKey` values each, plus `missing`
// Run values whose programs do not exist.
void writeRegistry(const QString& file, int keys, int missing, int perKey = 5, bool withEditor = false)
{
    PortableRegistry memory;
    if (withEditor)
        memory.setValue(RegistryHive::CurrentUser, kRun,
                        text(QStringLiteral("Editor"), QStringLiteral("C:\\Editor\\editor.exe")));
    for (int k = 0; k < keys; ++k) {
        const QString path = QStringLiteral("SOFTWARE\\Vendor %1\\Product %2").arg(k % 500).arg(k);
        for (int v = 0; v < perKey; ++v)
            memory.setValue(RegistryHive::LocalMachine, path,
                            text(QStringLiteral("Value %1").arg(v),
                                 QStringLiteral("C:\\Program Files\\Vendor\\Product %1\\app.exe").arg(k)));
    }
    for (int i = 0; i < missing; ++i)
        memory.setValue(RegistryHive::CurrentUser, kRun,
                        text(QStringLiteral("Gone %1").arg(i), QStringLiteral("C:\\Gone\\tool%1.exe").arg(i)));
    memory.saveTo(file);
}

template<typename Signal>
bool waitFor(CleanEngine* engine, Signal signal)
{
    QEventLoop loop;
    bool arrived = false;
    QObject::connect(engine, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    QObject::connect(engine, &CleanEngine::stateChanged, &loop, [&](CleanEngine::State state) {
        if (state == CleanEngine::Error || state == CleanEngine::Cancelled)
            loop.quit();
    });
    loop.exec();
    return arrived;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const auto arg = [&](int i, int fallback) { return argc > i ? QString::fromLocal8Bit(argv[i]).toInt() : fallback; };
    const int cleanValues = arg(1, 2000);
    const int registryKeys = arg(2, 20000);
    const int importKeys = arg(3, 20000);
    const int switchKeys = arg(4, 200000);
    const int cliRuns = arg(5, 6);
    const QString cliPath = argc > 6 ? QString::fromLocal8Bit(argv[6])
                                     : QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/quillmont-cli");
    QTemporaryDir dir;
    QTextStream out(stdout);
    QElapsedTimer timer;

    {
        const QString file = dir.filePath(QStringLiteral("clean.reg"));
        writeRegistry(file, registryKeys, cleanValues);
        Registry::setBackend(std::make_unique<PortableRegistry>(file));
        RegistryCleaner cleaner;
        cleaner.startScan();
        if (!waitFor(&cleaner, &CleanEngine::scanFinished))
            return 1;
        for (CleanCategory& category : cleaner.result().categories)
            category.setSelected(category.id == QLatin1String("invalid_startup"));
        cleaner.setBackupPath(dir.filePath(QStringLiteral("backup.reg")));
        timer.start();
        cleaner.startClean();
        if (!waitFor(&cleaner, &CleanEngine::cleanFinished))
            return 1;
        const qint64 ms = timer.elapsed();
        const int left = Registry::backend().valueNames(RegistryHive::CurrentUser, kRun).size();
        out << "clean of " << cleanValues << " values in a " << registryKeys << "-key registry (with backup): " << ms
            << " ms, " << left << " left\n";
        Registry::setBackend(nullptr);
    }
    {
        const QString source = dir.filePath(QStringLiteral("import-source.reg"));
        writeRegistry(source, importKeys, 0);
        const QString file = dir.filePath(QStringLiteral("import.reg"));
        writeRegistry(file, 100, 0);
        PortableRegistry target(file);
        timer.start();
        QString error;
        const bool ok = Registry::importFile(target, source, &error);
        out << "import of " << importKeys << " keys: " << timer.elapsed() << " ms" << (ok ? "" : " FAILED ")
            << error << "\n";
    }
    const QString switchFile = dir.filePath(QStringLiteral("switch.reg"));
    // Two values a key, about what a machine's software keys hold on average.
    writeRegistry(switchFile, switchKeys, 0, 2, true);
    {
        timer.start();
        Registry::setBackend(std::make_unique<PortableRegistry>(switchFile));
        out << "load of a " << switchKeys << "-key registry (" << QFileInfo(switchFile).size() / 1024
            << " KB): " << timer.elapsed() << " ms\n";
        // As the window's startup page does it.
        StartupManager manager;
        manager.loadInstalledApps();
        const QList<StartupEntry> entries = manager.entries();
        const auto editor = std::find_if(entries.begin(), entries.end(),
                                         [](const StartupEntry& e) { return e.name == QLatin1String("Editor"); });
        if (editor == entries.end())
            return 1;
        bool enable = false;
        for (const char* when : {"first", "second", "third"}) {
            timer.restart();
            const bool ok = manager.setEntryEnabled(*editor, enable);
            out << when << " switch in it: " << timer.elapsed() << " ms" << (ok ? "" : " FAILED") << "\n";
            enable = !enable;
        }
        Registry::setBackend(nullptr);
    }

    // Each run loads the file the run before saved.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = dir.filePath(QStringLiteral("home"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("QUILLMONT_REGISTRY_FILE"), switchFile);
    QList<qint64> runs;
    for (int i = 0; i < cliRuns; ++i) {
        const QString verb = i % 2 == 0 ? QStringLiteral("disable") : QStringLiteral("enable");
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.setProgram(cliPath);
        cli.setArguments({QStringLiteral("startup"), verb, QStringLiteral("Editor")});
        timer.restart();
        cli.start();
        if (!cli.waitForFinished(120000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
            out << "quillmont-cli startup " << verb << " FAILED: " << cli.readAllStandardError() << "\n";
            return 1;
        }
        runs << timer.elapsed();
        out << "quillmont-cli startup " << verb << " Editor in it: " << runs.last() << " ms\n";
    }
    if (runs.isEmpty())
        return 0;
    std::sort(runs.begin(), runs.end());
    const qint64 median = runs.at(runs.size() / 2);
    out << "command-line switch: median " << median << " ms, slowest " << runs.last() << " ms (limit 1000)\n";
    return median < 1000 ? 0 : 2;
}
