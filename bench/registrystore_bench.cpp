// What one operation costs the stand-in registry on a file of a real
// machine's size: a registry clean of many values, an import of many keys
// and one start-at-log-on switch. Run by hand:
//   build/bench/registrystore_bench [clean values] [registry keys] [import keys] [switch registry keys]
// (defaults 2000 20000 20000 200000). The clean and import registries hold five
// values a key, the switch registry two.
#include "cleaners/registry/registrycleaner.h"
#include "core/portableregistry.h"
#include "core/registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString kRun = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");

RegistryValue text(const QString& name, const QString& data)
{
    return {name, RegistryType::String, Registry::stringData(data)};
}

// A file with `keys` program keys of `perKey` values each, plus `missing`
// Run values whose programs do not exist.
void writeRegistry(const QString& file, int keys, int missing, int perKey = 5)
{
    PortableRegistry memory;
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
    {
        const QString file = dir.filePath(QStringLiteral("switch.reg"));
        // Two values a key, about what a machine's software keys hold on average.
        writeRegistry(file, switchKeys, 0, 2);
        timer.start();
        PortableRegistry registry(file);
        out << "load of a " << switchKeys << "-key registry (" << QFileInfo(file).size() / 1024 << " KB): "
            << timer.restart() << " ms\n";
        // The first save after a load renders every key; later ones only the changed keys.
        for (const char* when : {"first", "second"}) {
            timer.restart();
            const bool ok = registry.setValue(RegistryHive::CurrentUser, kRun,
                                              text(QString::fromLatin1(when), QStringLiteral("C:\\Editor\\editor.exe")));
            out << when << " switch in it: " << timer.elapsed() << " ms" << (ok ? "" : " FAILED") << "\n";
        }
    }
    return 0;
}
