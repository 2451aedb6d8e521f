// Load, save and single-write cost of the stand-in registry at the size of a
// real machine's software keys. Run by hand:
//   build/bench/portableregistry_bench [keys]
#include "core/portableregistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

// Runs four timed phases on one timer: fill a registry in memory, save it to a temporary file,
// load that file into a second registry, then write single values to it. Each restart() returns
// the phase just ended and starts the next.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number gives 0 keys, so the file then holds no values from the fill.
    const int keys = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.reg"));
    QTextStream out(stdout);

    QElapsedTimer timer;
    timer.start();
    {
        PortableRegistry memory;
        for (int k = 0; k < keys; ++k) {
            // The product number keeps every path distinct while vendors repeat: key 501 becomes
            // Vendor 1\Product 501, and 20000 keys put 40 products under each of 500 vendors.
            const QString path = QStringLiteral("SOFTWARE\\Vendor %1\\Product %2").arg(k % 500).arg(k);
            for (int v = 0; v < 5; ++v)
                memory.setValue(RegistryHive::LocalMachine, path,
                                {QStringLiteral("Value %1").arg(v), RegistryType::String,
                                 Registry::stringData(QStringLiteral("C:\\Program Files\\Vendor\\Product %1\\app.exe").arg(k))});
        }
        out << "fill " << keys << " keys x 5 values in memory: " << timer.restart() << " ms\n";
        memory.saveTo(file);
        out << "save: " << timer.restart() << " ms, " << QFileInfo(file).size() / 1024 << " KB\n";
    }
    PortableRegistry loaded(file);
    out << "load: " << timer.restart() << " ms\n";
    const int writes = 20;
    for (int i = 0; i < writes; ++i)
        loaded.setValue(RegistryHive::CurrentUser, QStringLiteral("Software\\Bench"),
                        {QStringLiteral("v%1").arg(i), RegistryType::DWord, QByteArray(4, '\1')});
    // Whole-number average: 130 ms over 20 writes prints 6.
    out << "one saved write: " << timer.elapsed() / writes << " ms\n";
    return 0;
}
