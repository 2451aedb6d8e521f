/*
 * Runs the three engines as one command: options are checked first, then each engine is built and
 * scanned, and the outcome is either a printed plan or a clean driven by CleanAllSequence. Engines
 * and sequence share the same scan results, so the ticks set between scan and clean count for
 * both. The engines array must outlive the sequence, which holds bare pointers into it.
 */
#include "cli/commands/commands.h"

#include "cleaners/registry/registrycleaner.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "engine/cleanallsequence.h"

#include <QEventLoop>

#include <array>

namespace Cli {

CleanAllCommand::CleanAllCommand()
    : CleanBase({QStringLiteral("all")},
                "Scans with the junk, browser and registry engines, then lists what they would delete; with --yes "
                "it cleans them in that order, as the dashboard's Clean All does. --only takes the category ids of "
                "all three. The registry entries are backed up first (by default into the backups folder); when "
                "that backup cannot be written they stay and the others are still cleaned.")
{
}

int CleanAllCommand::execute(const Invocation& call)
{
    int exitCode = Success;
    if (!noFurtherArguments(call, &exitCode) || !checkBackupOptions(call, true, &exitCode))
        return exitCode;
    // In slot order: junk, browser, registry.
    std::array<NamedEngine, 3> engines;
    // Ids of all three engines are pooled so one --only list can mix them; an id is refused when
    // none of the three knows it.
    QSet<QString> valid;
    for (int slot = 0; slot < int(engines.size()); ++slot) {
        if (!buildEngine(engineNames().at(slot), call, &engines[slot]))
            return CouldNotRun;
        valid += engines[slot].categoryIds;
    }
    QSet<QString> only;
    if (!readOnly(call, call.target(), valid, &only, &exitCode))
        return exitCode;

    // Made before the scans, which it watches.
    CleanAllSequence sequence({engines[CleanAllSequence::Junk].engine.get(),
                               engines[CleanAllSequence::Browser].engine.get(),
                               engines[CleanAllSequence::Registry].registry});
    // Each entry points at its engine's own result, so browsers unticked further down show up in
    // the plan without refilling this list.
    QList<Output::EngineResult> results;
    for (NamedEngine& built : engines) {
        if (!runScan(*built.engine))
            return couldNotRun(QStringLiteral("the %1 scan did not finish").arg(built.name));
        select(call, only, built.engine->result());
        // --trash reaches the two file engines; the registry engine keeps the disposal it came
        // with.
        if (!built.registry)
            built.engine->setDisposal(disposal(call));
        results.append({built.name, &built.engine->result(), disposalName(built.engine->disposal())});
    }
    const QStringList skippedBrowsers = skipRunningBrowsers(call, engines[CleanAllSequence::Browser].browser);
    const bool json = call.isSet("json");
    if (!call.isSet("yes")) {
        if (json)
            Output::planAllJson(results, skippedBrowsers);
        else
            Console::out(Output::planAllText(results));
        return Success;
    }

    QEventLoop loop;
    QObject::connect(&sequence, &CleanAllSequence::progress, &loop, [&](int percent, CleanAllSequence::Slot slot) {
        Console::progress(percent, 100, engines[slot].name);
    });
    // Connected before start. If the sequence ends inside start, finished has already fired, and
    // the isRunning test keeps exec from waiting for a second one.
    QObject::connect(&sequence, &CleanAllSequence::finished, &loop, &QEventLoop::quit);
    // Nothing selected anywhere is no error: the summary says so.
    if (sequence.start(sequence.plan(), backupDestination(call)) && sequence.isRunning())
        loop.exec();
    Console::endProgress();

    const CleanAllSequence::Summary& summary = sequence.summary();
    // Refusals are read after the run; results was filled in slot order, so one index fits both
    // lists.
    for (qsizetype slot = 0; slot < results.size(); ++slot)
        results[slot].refused = int(engines[slot].engine->refusedItems().size());
    if (json)
        Output::cleanAllJson(results, summary, skippedBrowsers);
    else
        Console::out(Output::cleanAllText(results, summary));
    bool refused = false;
    bool skipped = false;
    for (const CleanAllSequence::Part& part : summary.parts) {
        if (!part.error.isEmpty()) {
            Console::error(QStringLiteral("%1: %2").arg(engines[part.slot].name, part.error));
            refused = true;
        }
        skipped |= part.skipped;
    }
    // A part's error outranks everything else: junk cleaned but the registry part in error gives
    // CouldNotRun, while failed items, a skipped part or a running browser alone give SomeFailed.
    if (refused)
        return CouldNotRun;
    return summary.failed > 0 || skipped || !skippedBrowsers.isEmpty() ? SomeFailed : Success;
}

} // namespace Cli
