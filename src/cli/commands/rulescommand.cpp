/*
 * Prints one engine's rule table. The targets are limited to ruleEngineNames because rulesListing
 * is empty for other engines, and calling an empty std::function throws.
 */
#include "cli/commands/commands.h"

#include "cli/cli.h"
#include "cli/output.h"

namespace Cli {

RulesCommand::RulesCommand()
    : Command("rules", ruleEngineNames(), "[--json]",
              "Lists the engine's rule table: ids, names, paths and patterns, and which rules are ticked by default.",
              {QStringLiteral("json")})
{
}

int RulesCommand::execute(const Invocation& call)
{
    int exitCode = Success;
    NamedEngine built;
    if (!targetEngine(call, &built, &exitCode))
        return exitCode;
    Console::out(built.rulesListing(call.isSet("json")));
    return Success;
}

} // namespace Cli
