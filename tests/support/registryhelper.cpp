// A second process on a stand-in registry file, for the tests that need two:
//   registry_helper set FILE KEY PREFIX COUNT   COUNT single changes to HKCU\KEY
//   registry_helper import FILE SOURCE          one import, after printing "ready"
// Exits 0 when every change took, 1 otherwise, 2 on bad usage.
#include "core/portableregistry.h"
#include "core/registry.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 5 && args[0] == QLatin1String("set")) {
        PortableRegistry registry(args[1]);
        const int count = args[4].toInt();
        bool ok = true;
        for (int i = 0; i < count; ++i) {
            const QString name = args[3] + QString::number(i);
            ok = registry.setValue(RegistryHive::CurrentUser, args[2],
                                   {name, RegistryType::String, Registry::stringData(name)})
                 && ok;
        }
        return ok ? 0 : 1;
    }
    if (args.size() == 3 && args[0] == QLatin1String("import")) {
        PortableRegistry registry(args[1]);
        QTextStream(stdout) << "ready" << Qt::endl;
        return Registry::importFile(registry, args[2]) ? 0 : 1;
    }
    return 2;
}
