/*
 * Lists, switches and removes start-at-log-on entries through a StartupManager made afresh for
 * each command. The switching and removing commands share one path: oneName checks the argument
 * count, readSource reads --source, and pickEntry narrows the entries to exactly one. That order
 * matters, because pickEntry takes the first argument without checking that there is one.
 * Switching has a step of its own before this, in which NAME may mean a whole installed program.
 */
#include "cli/commands/commands.h"

#include "cli/cli.h"
#include "cli/output.h"
#include "startup/startupmanager.h"

#include <QFileInfo>

#include <algorithm>

namespace Cli {
namespace {

// The entries called name, by entry name or by display name: exact matches
// first, else without regard to case. The entry name wins over a display
// name, so that one of several entries of a program can be named.
QList<StartupEntry> entriesCalled(const QList<StartupEntry>& entries, const QString& name)
{
    // Four passes: exact entry name, exact display name, then the same two ignoring case. The
    // first pass with a hit ends the search, so weaker matches are never mixed in. With entries
    // "Sync" and "sync", asking for "sync" returns just the second, while "SYNC" returns both and
    // leaves the choice to the caller.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const bool byEntryName : {true, false}) {
            QList<StartupEntry> found;
            for (const StartupEntry& entry : entries) {
                const QString& candidate = byEntryName ? entry.name : entry.displayName;
                if (candidate.compare(name, sensitivity) == 0)
                    found.append(entry);
            }
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

// What --source names; false after a usage error.
bool readSource(const Invocation& call, std::optional<StartupSource>* source, int* exitCode)
{
    // Without --source the optional stays empty, which pickEntry and the switch command read as
    // "from any source".
    if (!call.isSet("source"))
        return true;
    *source = StartupSources::fromId(call.value("source").trimmed());
    if (*source)
        return true;
    // The message lists the ids by counting from 0 up to NoEntry, so it relies on the enum being
    // contiguous with NoEntry last; a value added after it would be left out.
    QStringList ids;
    for (int i = 0; i <= int(StartupSource::NoEntry); ++i)
        ids << StartupSources::id(StartupSource(i));
    *exitCode = usageError(
        QStringLiteral("unknown startup source: %1 (one of %2)").arg(call.value("source"), ids.join(QStringLiteral(", "))));
    return false;
}

// The one entry the command line names among entries; false with the exit
// code set when none or several do.
bool pickEntry(const Invocation& call, const QList<StartupEntry>& entries, std::optional<StartupSource> source,
               StartupEntry* picked, int* exitCode)
{
    // Needs oneName to have passed: first() on an empty list is undefined.
    const QString name = call.arguments().first();
    // The source filter comes before the name match. If "Sync" is in one source and "sync" in
    // another, asking for "Sync" with the second source finds "sync"; matching first would settle
    // on the exact hit and then lose it to the filter.
    QList<StartupEntry> candidates;
    for (const StartupEntry& entry : entries)
        if (!source || entry.source == *source)
            candidates.append(entry);
    const QList<StartupEntry> found = entriesCalled(candidates, name);
    // An unknown name is reported as CouldNotRun, an ambiguous one below as a usage error, since
    // there the user can repair the command line.
    if (found.isEmpty()) {
        const QString where = source ? QStringLiteral(" in %1").arg(StartupSources::id(*source)) : QString();
        Console::error(QStringLiteral("no startup entry is called \"%1\"%2 (see \"startup list\")").arg(name, where));
        *exitCode = CouldNotRun;
        return false;
    }
    if (found.size() > 1) {
        // Each candidate is shown with its source id and entry name, the two things needed to name
        // it on the next try.
        QStringList names;
        for (const StartupEntry& entry : found)
            names << QStringLiteral("%1 \"%2\"").arg(StartupSources::id(entry.source), entry.name);
        *exitCode = usageError(QStringLiteral("several startup entries are called \"%1\": %2; name one with --source "
                                              "and its entry name")
                                   .arg(name, names.join(QStringLiteral(", "))));
        return false;
    }
    *picked = found.first();
    return true;
}

// Guards the arguments().first() calls that follow in both commands; "startup enable" with no name
// or with two ends here.
bool oneName(const Invocation& call, int* exitCode)
{
    if (call.arguments().size() == 1)
        return true;
    *exitCode = usageError(QStringLiteral("\"%1\" takes one name").arg(call.commandName()));
    return false;
}

} // namespace

StartupListCommand::StartupListCommand()
    : Command("startup", {QStringLiteral("list")}, "[--json]",
              "Lists every start-at-log-on entry (Run keys, Startup folders and, off Windows, the autostart "
              "folder) with its source, and the installed programs with whether each starts at log-on.",
              {QStringLiteral("json")})
{
}

int StartupListCommand::execute(const Invocation& call)
{
    int exitCode = Success;
    if (!noFurtherArguments(call, &exitCode))
        return exitCode;
    QString error;
    if (!registryReadable(&error))
        return couldNotRun(error);
    // The installed programs are loaded before either list is taken, and both lists come from the
    // same manager.
    StartupManager manager;
    manager.loadInstalledApps();
    const QList<InstalledApp> apps = manager.installedApps();
    const QList<StartupEntry> entries = manager.entries();
    Console::out(call.isSet("json") ? Output::startupJson(apps, entries) : Output::startupText(apps, entries));
    return Success;
}

StartupSwitchCommand::StartupSwitchCommand()
    : Command("startup", {QStringLiteral("enable"), QStringLiteral("disable")}, "NAME [--source SOURCE]",
              "Switches start at log-on on or off. NAME is an installed program's name, which switches all its "
              "entries, or an entry's name (as \"startup list\" shows them; an exact match first, else one "
              "without regard to case). --source picks among entries of the same name.",
              {QStringLiteral("source")})
{
}

// Tries NAME as an installed program first and as a single entry second. A program found this way
// settles the command, whether or not the switch succeeds, so an entry of the same name is then
// reached through --source, which skips the program step.
int StartupSwitchCommand::execute(const Invocation& call)
{
    int exitCode = Success;
    std::optional<StartupSource> source;
    if (!oneName(call, &exitCode) || !readSource(call, &source, &exitCode))
        return exitCode;
    const bool enable = call.target() == QLatin1String("enable");
    const QString state = enable ? QStringLiteral("on") : QStringLiteral("off");
    const QString name = call.arguments().first();
    QString error;
    if (!registryReadable(&error))
        return couldNotRun(error);
    StartupManager manager;
    manager.loadInstalledApps();

    if (!source) {
        // A program's name switches every entry it has, as it always did.
        const QList<InstalledApp> apps = manager.installedApps();
        // An exact display name is sought through the whole list before case is ignored, so "Foo"
        // is not taken by an earlier "foo".
        auto found = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp& app) { return app.displayName == name; });
        if (found == apps.end()) {
            found = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp& app) {
                return app.displayName.compare(name, Qt::CaseInsensitive) == 0;
            });
        }
        if (found != apps.end()) {
            if (!manager.setStartupEnabled(*found, enable)) {
                Console::error(QStringLiteral("could not %1 start at log-on for \"%2\"").arg(call.target(), found->displayName));
                return SomeFailed;
            }
            Console::out(QStringLiteral("%1: start at log-on %2\n").arg(found->displayName, state));
            return Success;
        }
    }

    // Reached with --source, or when no program has that name. Here exactly one entry is switched,
    // and several matches are refused.
    StartupEntry entry;
    if (!pickEntry(call, manager.items(), source, &entry, &exitCode))
        return exitCode;
    const QString what = QStringLiteral("%1 \"%2\"").arg(StartupSources::id(entry.source), entry.name);
    if (!manager.setEntryEnabled(entry, enable)) {
        Console::error(QStringLiteral("could not %1 %2").arg(call.target(), what));
        return SomeFailed;
    }
    Console::out(QStringLiteral("%1: start at log-on %2\n").arg(what, state));
    return Success;
}

StartupRemoveCommand::StartupRemoveCommand()
    : Command("startup", {QStringLiteral("remove")}, "NAME [--source SOURCE] [--backup FILE] [--json]",
              "Removes one start-at-log-on entry after writing its backup: a registry-editor file for a Run value "
              "(\"registry import\" restores it), a copy of the file for a Startup-folder item. By default the "
              "backup goes into the backups folder; an existing backup file is never replaced. NAME and --source "
              "pick the entry as for \"startup enable\".",
              {QStringLiteral("source"), QStringLiteral("backup"), QStringLiteral("json")})
{
}

// Removes one entry per call: NAME is matched against entries alone, never against installed
// programs, and several matches are refused instead of being removed together.
int StartupRemoveCommand::execute(const Invocation& call)
{
    int exitCode = Success;
    std::optional<StartupSource> source;
    if (!oneName(call, &exitCode) || !readSource(call, &source, &exitCode))
        return exitCode;
    // Checked ahead of the lookup, because absoluteFilePath would otherwise be asked to make a
    // path from a blank name.
    if (call.isSet("backup") && call.value("backup").trimmed().isEmpty())
        return usageError(QStringLiteral("--backup needs a file name"));
    StartupManager manager;
    StartupEntry entry;
    if (!pickEntry(call, manager.entries(), source, &entry, &exitCode))
        return exitCode;

    // The default path is derived from the entry, so it can be worked out only after the pick. A
    // relative --backup is made absolute against the current folder, and the report then shows the
    // full path.
    const QString backup = call.isSet("backup") ? QFileInfo(call.value("backup")).absoluteFilePath()
                                                : StartupManager::defaultBackupPath(entry);
    QString error;
    // The backup path goes in with the removal, so one call covers both steps and one error text
    // explains either failure.
    if (!manager.removeEntry(entry, backup, &error))
        return couldNotRun(QStringLiteral("could not remove %1 \"%2\": %3")
                               .arg(StartupSources::id(entry.source), entry.name, error));
    Console::out(call.isSet("json") ? Output::removedJson(entry, backup) : Output::removedText(entry, backup));
    return Success;
}

} // namespace Cli
