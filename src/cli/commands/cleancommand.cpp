/*
 * Holds the option handling that both clean commands share, and the clean of a single engine.
 * Usage checks come before the scan, so a mistyped option costs no waiting. After the scan the
 * ticks are changed in place on the engine's own result: first by --only, then by leaving out
 * running browsers. Without --yes the command ends there with a listing; with it the same engine
 * cleans what is still ticked.
 */
#include "cli/commands/commands.h"

#include "cleaners/browser/browsercleaner.h"
#include "cleaners/registry/registrycleaner.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "core/identity.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace Cli {

CleanBase::CleanBase(const QStringList& targets, const char* description)
    : Command("clean", targets,
              "[--only ID,ID...] [--backup FILE | --no-backup] [--force] [--trash] [--exclude PATH_OR_PATTERN]... [--yes] "
              "[--json]",
              description,
              {QStringLiteral("json"), QStringLiteral("only"), QStringLiteral("backup"), QStringLiteral("no-backup"),
               QStringLiteral("force"), QStringLiteral("trash"), QStringLiteral("exclude"), QStringLiteral("yes")})
{
}

// The first problem found is the one reported, and exitCode is written only on failure. "clean
// junk --backup x.reg" stops at the second test because registry is false, before the file name is
// looked at. For "all" the caller passes true, since the registry engine takes part.
bool CleanBase::checkBackupOptions(const Invocation& call, bool registry, int* exitCode)
{
    QString problem;
    if (call.isSet("force") && call.target() != QLatin1String("browser") && call.target() != QLatin1String("all"))
        problem = QStringLiteral("--force applies to browser cleans only");
    else if (!registry && (call.isSet("backup") || call.isSet("no-backup")))
        problem = QStringLiteral("--backup and --no-backup apply to registry cleans only");
    else if (call.isSet("backup") && call.isSet("no-backup"))
        problem = QStringLiteral("--backup and --no-backup exclude each other");
    else if (call.isSet("backup") && call.value("backup").trimmed().isEmpty())
        problem = QStringLiteral("--backup needs a file name");
    if (problem.isEmpty())
        return true;
    *exitCode = usageError(problem);
    return false;
}

SafeDelete::Disposal CleanBase::disposal(const Invocation& call)
{
    return call.isSet("trash") ? SafeDelete::Disposal::Trash : SafeDelete::Disposal::Delete;
}

QString CleanBase::disposalName(SafeDelete::Disposal disposal)
{
    return disposal == SafeDelete::Disposal::Trash ? QStringLiteral("trash") : QStringLiteral("delete");
}

// Fills at most one of the two fields: an absolute file for --backup, the backups folder by
// default. With --no-backup both stay empty, which stands for no backup.
RegistryBackup::Destination CleanBase::backupDestination(const Invocation& call)
{
    RegistryBackup::Destination destination;
    if (call.isSet("backup"))
        destination.file = QFileInfo(call.value("backup")).absoluteFilePath();
    else if (!call.isSet("no-backup"))
        destination.folder = Identity::backupsDir();
    return destination;
}

// Without --only it succeeds and leaves the set empty, so callers must ask isSet to tell "no
// filter" from "nothing listed". "a, b,,a" yields a and b: empty parts are dropped, spaces trimmed
// and duplicates merged. A list of commas alone gets past the loop and is refused at the end.
bool CleanBase::readOnly(const Invocation& call, const QString& engines, const QSet<QString>& valid,
                         QSet<QString>* only, int* exitCode)
{
    if (!call.isSet("only"))
        return true;
    for (const QString& id : call.value("only").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = id.trimmed();
        if (!valid.contains(trimmed)) {
            *exitCode = usageError(QStringLiteral("unknown category id for %1: %2").arg(engines, trimmed));
            return false;
        }
        only->insert(trimmed);
    }
    if (!only->isEmpty())
        return true;
    *exitCode = usageError(QStringLiteral("--only needs at least one category id"));
    return false;
}

// Has to run after the scan, which creates the categories. Categories not listed are unticked even
// if the scan had marked them.
void CleanBase::select(const Invocation& call, const QSet<QString>& only, ScanResult& result)
{
    if (!call.isSet("only"))
        return;
    for (CleanCategory& category : result.categories)
        category.setSelected(only.contains(category.id));
}

// Call it after select: it asks which running browsers still have something ticked, so a browser
// that --only already excluded is neither reported nor counted as skipped. A null browser, as for
// the junk and registry engines, gives an empty list.
QStringList CleanBase::skipRunningBrowsers(const Invocation& call, BrowserCleaner* browser)
{
    QStringList skipped;
    if (!browser || call.isSet("force"))
        return skipped;
    for (int type : browser->runningWithSelection()) {
        browser->deselectBrowser(type);
        skipped << Browsers::key(type);
        Console::error(QStringLiteral("browser: %1 is running; its data is left out (close it, or give --force)")
                           .arg(Browsers::sourceName(type)));
    }
    return skipped;
}

CleanCommand::CleanCommand()
    : CleanBase(engineNames(),
                "Scans with one engine, then lists what it would delete; with --yes it deletes that. Without --only "
                "the scan's marks stand; with it exactly the listed categories go. A registry clean writes its "
                "backup first (by default into the backups folder) and deletes nothing when it cannot.")
{
}

int CleanCommand::execute(const Invocation& call)
{
    int exitCode = Success;
    NamedEngine built;
    if (!targetEngine(call, &built, &exitCode))
        return exitCode;
    QSet<QString> only;
    // The registry pointer doubles as the flag for whether backup options are allowed.
    if (!checkBackupOptions(call, built.registry, &exitCode)
        || !readOnly(call, built.name, built.categoryIds, &only, &exitCode))
        return exitCode;
    // Registry entries are no files: their way back is the backup.
    if (built.registry && call.isSet("trash"))
        return usageError(QStringLiteral("--trash applies to cleans of files, not to the registry"));
    built.engine->setDisposal(disposal(call));

    if (!runScan(*built.engine))
        return couldNotRun(QStringLiteral("the scan did not finish"));
    // A reference, not a copy: the ticks changed through it are the ones the engine cleans by.
    ScanResult& result = built.engine->result();
    select(call, only, result);
    const QStringList skipped = skipRunningBrowsers(call, built.browser);
    const bool json = call.isSet("json");
    if (!call.isSet("yes")) {
        if (json)
            Output::planJson(built.name, result, skipped);
        else
            Console::out(Output::planText(built.name, result));
        return Success;
    }

    // Reached only with --yes, so a plain listing never sets a backup path. The path is resolved
    // here with the current time and kept in totals for the report.
    Output::CleanTotals totals;
    if (built.registry) {
        totals.backupPath = backupDestination(call).resolve(QDateTime::currentDateTime());
        built.registry->setBackupPath(totals.backupPath);
    }
    // An error is tested before the finished flag so that its specific reason is printed rather
    // than the general message.
    const CleanOutcome outcome = runClean(*built.engine);
    if (!outcome.error.isEmpty())
        return couldNotRun(outcome.error);
    if (!outcome.finished)
        return couldNotRun(QStringLiteral("the clean did not finish"));
    totals.cleaned = outcome.cleaned;
    totals.failures = built.engine->failures();
    totals.failed = int(totals.failures.size());
    totals.freed = outcome.freed;
    totals.disposal = disposalName(built.engine->disposal());
    totals.refused = int(built.engine->refusedItems().size());
    if (json)
        Output::cleanJson(built.name, result, totals, skipped);
    else
        Console::out(Output::cleanText(built.name, totals));
    // A running browser's data left out is not done either.
    return totals.failures.isEmpty() && skipped.isEmpty() ? Success : SomeFailed;
}

} // namespace Cli
