#include "cli/commands/commands.h"

#include "cli/cli.h"
#include "cli/output.h"
#include "core/regfile.h"
#include "core/registry.h"

#include <QDir>
#include <QFile>

namespace Cli {

RegistryImportCommand::RegistryImportCommand()
    : Command("registry", {QStringLiteral("import")}, "FILE",
              "Applies a registry-editor file, such as a backup a registry clean wrote, to the registry.", {})
{
}

int RegistryImportCommand::execute(const Invocation& call)
{
    if (call.arguments().size() != 1)
        return usageError(QStringLiteral("\"registry import\" takes one file"));
    const QString path = call.arguments().first();
    QString error;
    if (!registryReadable(&error))
        return couldNotRun(error);
    // Read and parse first: a file that cannot be applied at all changes
    // nothing and is a different failure from a change that did not take.
    QByteArray bytes;
    if (!RegFile::readFile(path, &bytes, &error))
        return couldNotRun(QStringLiteral("cannot open %1: %2").arg(path, error));
    const RegFile::Document document = RegFile::parse(bytes);
    if (!document.ok())
        return couldNotRun(QStringLiteral("%1, line %2: %3").arg(path).arg(document.errorLine).arg(document.error));
    if (!Registry::importFile(path, &error)) {
        Console::error(QStringLiteral("import of %1 incomplete: %2").arg(path, error));
        return SomeFailed;
    }
    Console::out(
        QStringLiteral("Imported %1 (%2 changes)\n").arg(QDir::toNativeSeparators(path)).arg(document.operations.size()));
    return Success;
}

} // namespace Cli
