/*
 * Scans with the one engine the target names and prints what it found, leaving the engine's ticks
 * as the scan set them. Control goes from targetEngine through runScan, which blocks until the
 * scan ends, to the output; the result is read only after a finished scan.
 */
#include "cli/commands/commands.h"

#include "cli/cli.h"
#include "cli/output.h"

namespace Cli {

ScanCommand::ScanCommand()
    : Command("scan", engineNames(), "[--json] [--items] [--exclude PATH_OR_PATTERN]...",
              "Scans with one engine and lists the categories it found, with counts, sizes and risk. Deletes nothing.",
              {QStringLiteral("json"), QStringLiteral("items"), QStringLiteral("exclude")})
{
}

int ScanCommand::execute(const Invocation& call)
{
    int exitCode = Success;
    NamedEngine built;
    if (!targetEngine(call, &built, &exitCode))
        return exitCode;
    if (!runScan(*built.engine))
        return couldNotRun(QStringLiteral("the scan did not finish"));
    const bool items = call.isSet("items");
    const ScanResult& result = built.engine->result();
    if (call.isSet("json"))
        Output::scanJson(built.name, result, items);
    else
        Console::out(Output::scanText(built.name, result, items));
    return Success;
}

} // namespace Cli
