#pragma once

#include "cleaners/registry/registrybackup.h"
#include "cli/command.h"

#include <QSet>
#include <QString>
#include <QStringList>

struct ScanResult;

// The commands of quillmont-cli, in the order the usage lists them.
namespace Cli {

class ScanCommand : public Command
{
public:
    ScanCommand();
    int execute(const Invocation& call) override;
};

class ScanLargeCommand : public Command
{
public:
    ScanLargeCommand();
    int execute(const Invocation& call) override;
};

// What every clean shares: --only, the backup options, the listing without
// --yes.
class CleanBase : public Command
{
protected:
    CleanBase(const QStringList& targets, const char* description);

    // False after a usage error; registry says whether the registry takes
    // part, since only it has a backup.
    static bool checkBackupOptions(const Invocation& call, bool registry, int* exitCode);
    static RegistryBackup::Destination backupDestination(const Invocation& call);
    // --trash: the Recycle Bin; else deletion.
    static SafeDelete::Disposal disposal(const Invocation& call);
    static QString disposalName(SafeDelete::Disposal disposal);
    // The ids --only names, each one the engines can produce; false after
    // a usage error.
    static bool readOnly(const Invocation& call, const QString& engines, const QSet<QString>& valid,
                         QSet<QString>* only, int* exitCode);
    // With --only, exactly the listed categories are selected, all items.
    static void select(const Invocation& call, const QSet<QString>& only, ScanResult& result);
    // Unless --force is given, unticks the data of every browser whose
    // program runs and says so; the keys of the browsers left out.
    static QStringList skipRunningBrowsers(const Invocation& call, BrowserCleaner* browser);
};

class CleanCommand : public CleanBase
{
public:
    CleanCommand();
    int execute(const Invocation& call) override;
};

class CleanAllCommand : public CleanBase
{
public:
    CleanAllCommand();
    int execute(const Invocation& call) override;
};

class StartupListCommand : public Command
{
public:
    StartupListCommand();
    int execute(const Invocation& call) override;
};

class StartupSwitchCommand : public Command
{
public:
    StartupSwitchCommand();
    int execute(const Invocation& call) override;
};

class StartupRemoveCommand : public Command
{
public:
    StartupRemoveCommand();
    int execute(const Invocation& call) override;
};

class RegistryImportCommand : public Command
{
public:
    RegistryImportCommand();
    int execute(const Invocation& call) override;
};

class RulesCommand : public Command
{
public:
    RulesCommand();
    int execute(const Invocation& call) override;
};

} // namespace Cli
