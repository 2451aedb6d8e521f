/*
 * Turns one command line into a call of one command object and an exit code. Every command shares
 * a single parser and option set; the first two words then pick the command, and options it does
 * not take are refused afterwards. Syntax errors, help, version and missing words are settled
 * before logging and the exclusion list are set up, and the exclusions are active before the
 * command runs.
 */
#include "cli/cli.h"

#include "cleaners/junk/junkcleaner.h"
#include "core/settingsstore.h"
#include "engine/exclusions.h"

#include <QSettings>

#include <memory>

#include "cli/commands/commands.h"
#include "cli/output.h"
#include "core/identity.h"
#include "core/language.h"
#include "core/logger.h"

#include <QCommandLineParser>
#include <QDir>

#include <memory>
#include <vector>

namespace Cli {
namespace {

// Built on the first call and kept until the program ends, so the raw pointers findCommand gives
// out stay valid. Dispatch, error texts and the usage text all read this list, so a new command
// needs adding only here.
const std::vector<std::unique_ptr<Command>>& commands()
{
    static const std::vector<std::unique_ptr<Command>> list = [] {
        // Filled by push_back because an initializer list would copy its elements, which
        // unique_ptr does not allow.
        std::vector<std::unique_ptr<Command>> all;
        all.push_back(std::make_unique<ScanCommand>());
        all.push_back(std::make_unique<ScanLargeCommand>());
        all.push_back(std::make_unique<CleanCommand>());
        all.push_back(std::make_unique<CleanAllCommand>());
        all.push_back(std::make_unique<StartupListCommand>());
        all.push_back(std::make_unique<StartupSwitchCommand>());
        all.push_back(std::make_unique<StartupRemoveCommand>());
        all.push_back(std::make_unique<RegistryImportCommand>());
        all.push_back(std::make_unique<RulesCommand>());
        return all;
    }();
    return list;
}

// Several commands may share a name and differ in their targets; the first in list order that
// accepts the pair wins. Missing words arrive as empty strings.
Command* findCommand(const QString& name, const QString& target)
{
    for (const std::unique_ptr<Command>& command : commands())
        if (command->name() == name && command->accepts(target))
            return command.get();
    return nullptr;
}

// Why the first word cannot start a command with this target.
QString unknownCommand(const QString& name, const QString& target)
{
    // Collects the targets of every command with this name. If "x" takes a and b, then "x c" gives
    // "unknown x: c (one of a, b)"; no targets at all means the first word itself is unknown.
    QStringList targets;
    for (const std::unique_ptr<Command>& command : commands())
        if (command->name() == name)
            targets << command->targets();
    if (targets.isEmpty())
        return QStringLiteral("unknown command: %1").arg(name);
    // One arg call inserts all three texts in a single pass, so a "%2" typed by the user is not
    // taken for a placeholder.
    return QStringLiteral("unknown %1: %2 (one of %3)").arg(name, target, targets.join(QStringLiteral(", ")));
}

// A problem the parser saw, or with options given twice; empty when none.
QString parseError(QCommandLineParser& parser, const QStringList& arguments)
{
    // The parser takes the first word for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("quillmont-cli")} + arguments)) {
        // Only the first unknown option is named; other failures, such as a missing value, keep
        // the parser's own text.
        const QStringList unknown = parser.unknownOptionNames();
        return unknown.isEmpty() ? parser.errorText() : QStringLiteral("unknown option: --%1").arg(unknown.first());
    }
    // The parser lists a name once per occurrence, so a count above one means a repeat. Only
    // exclude may repeat.
    const QStringList given = parser.optionNames();
    for (const QString& name : given)
        if (given.count(name) > 1 && name != QLatin1String("exclude"))
            return QStringLiteral("option --%1 given twice").arg(name);
    return QString();
}

void setUp(const QProcessEnvironment& environment)
{
    Identity::apply();
    Console::quietDiagnostics(environment);
    // The command line speaks English whatever the window's language: its
    // output is read by scripts, and its JSON carries the English names.
    Language::installLanguage(QStringLiteral("en"));

    // The folder is made before the logger is pointed at it; mkpath also succeeds when it already
    // exists.
    QDir().mkpath(Identity::logsDir());
    Logger::instance()->init(Identity::logsDir());
}

} // namespace

QString usageText()
{
    QString text = QStringLiteral("Usage:\n");
    for (const std::unique_ptr<Command>& command : commands())
        text += QStringLiteral("  quillmont-cli ") + command->synopsis() + QLatin1Char('\n');
    text += QStringLiteral(
        "  quillmont-cli --help | --version\n"
        "\n"
        "SIZE is a byte count, optionally with K, M or G (1024-based).\n"
        "clean only lists what it would delete unless --yes is given.\n"
        "Exit status: 0 success, 1 some entries failed, 2 bad usage, 3 could not run.\n");
    return text;
}

int usageError(const QString& message)
{
    Console::error(message);
    Console::usage(usageText());
    return BadUsage;
}

int run(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QCommandLineParser parser;
    // "-json" is the long option, never the four letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // All options are registered at once because the command is known only after parsing.
    parser.addOptions(Command::allOptions());
    const QString error = parseError(parser, arguments);
    if (!error.isEmpty())
        return usageError(error);

    const QStringList words = parser.positionalArguments();
    // value() yields an empty string past the end, so a short command line needs no check here and
    // simply finds no command.
    Command* command = findCommand(words.value(0), words.value(1));
    // Comes before the word count, so help works alone; without a matching command it prints the
    // general usage and still succeeds.
    if (parser.isSet(QStringLiteral("help"))) {
        Console::out(command ? command->help() : usageText());
        return Success;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Console::out(QStringLiteral("quillmont-cli %1\n").arg(QStringLiteral(QUILLMONT_VERSION)));
        return Success;
    }
    // From here on words[0] and words[1] exist, which the code below relies on.
    if (words.size() < 2)
        return usageError(words.isEmpty() ? QStringLiteral("no command given")
                                          : QStringLiteral("\"%1\" needs more arguments").arg(words[0]));

    // Done this late so that help, version and incomplete commands create no log folder.
    setUp(environment);
    if (!command)
        return usageError(unknownCommand(words[0], words[1]));
    const Invocation call(parser, environment);
    {
        // The stored list as the window keeps it, and this run's additions.
        std::unique_ptr<QSettings> store(SettingsStore::open());
        // The sum holds for this run only and is not written back to the settings.
        const QStringList entries = store->value(Exclusions::storeKey()).toStringList()
            + parser.values(QStringLiteral("exclude"));
        Exclusions::setActive(
            Exclusions::parse(entries, [](const QString& path) { return JunkCleaner::expandPath(path); }));
    }
    // An option that means nothing for the command is refused, so that a
    // typo never passes silently.
    for (const QString& name : parser.optionNames())
        if (!command->takes(name))
            return usageError(QStringLiteral("option --%1 does not apply to \"%2\"").arg(name, call.commandName()));
    return command->execute(call);
}

} // namespace Cli
