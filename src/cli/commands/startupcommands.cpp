#include "cli/commands/commands.h"

#include "cli/cli.h"
#include "cli/output.h"
#include "startup/startupmanager.h"

#include <algorithm>

namespace Cli {

StartupListCommand::StartupListCommand()
    : Command("startup", {QStringLiteral("list")}, "[--json]",
              "Lists the installed programs and whether each starts at log-on.", {QStringLiteral("json")})
{
}

int StartupListCommand::execute(const Invocation& call)
{
    int exitCode = Success;
    if (!noFurtherArguments(call, &exitCode))
        return exitCode;
    StartupManager manager;
    manager.loadInstalledApps();
    const QList<InstalledApp> apps = manager.installedApps();
    Console::out(call.isSet("json") ? Output::appsJson(apps) : Output::appsText(apps));
    return Success;
}

StartupSwitchCommand::StartupSwitchCommand()
    : Command("startup", {QStringLiteral("enable"), QStringLiteral("disable")}, "NAME",
              "Switches start at log-on on or off for the installed program of that name (as \"startup list\" "
              "shows it; an exact match first, else one without regard to case).",
              {})
{
}

int StartupSwitchCommand::execute(const Invocation& call)
{
    const QString action = call.target();
    if (call.arguments().size() != 1)
        return usageError(QStringLiteral("\"startup %1\" takes one program name").arg(action));

    const QString name = call.arguments().first();
    StartupManager manager;
    manager.loadInstalledApps();
    const QList<InstalledApp> apps = manager.installedApps();
    auto found = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp& app) { return app.displayName == name; });
    if (found == apps.end()) {
        found = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp& app) {
            return app.displayName.compare(name, Qt::CaseInsensitive) == 0;
        });
    }
    if (found == apps.end())
        return couldNotRun(QStringLiteral("no installed program is called \"%1\" (see \"startup list\")").arg(name));
    const bool enable = action == QLatin1String("enable");
    if (!manager.setStartupEnabled(*found, enable)) {
        Console::error(QStringLiteral("could not %1 start at log-on for \"%2\"").arg(action, found->displayName));
        return SomeFailed;
    }
    Console::out(QStringLiteral("%1: start at log-on %2\n")
                     .arg(found->displayName, enable ? QStringLiteral("on") : QStringLiteral("off")));
    return Success;
}

} // namespace Cli
