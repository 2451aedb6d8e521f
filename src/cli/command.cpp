/*
 * Provides what the commands have in common: the option table, the help text, the building of
 * engines by name, and blocking scan and clean calls. A command has its engine built into a
 * NamedEngine, which owns it and may also carry typed pointers to it, and then runs it through a
 * local event loop until a signal reports the end. Helpers that fail print the message themselves
 * or pass back an error or exit code, so the caller only has to return.
 */
#include "cli/command.h"
#include "core/registry.h"

#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrycleaner.h"
#include "cli/cli.h"
#include "cli/engines.h"
#include "cli/output.h"

#include <QDir>
#include <QEventLoop>

#include <functional>

namespace Cli {
namespace {

// A null engine means its construction failed; built->engine then stays empty, which buildEngine
// takes as the failure.
template <class Engine> void keep(std::unique_ptr<Engine> engine, NamedEngine* built)
{
    if (!engine)
        return;
    // Must precede the move below, which leaves the local pointer null.
    built->categoryIds = Engines::categoryIds(*engine);
    built->engine = std::move(engine);
}

// The rule table listing of an engine that has one.
template <class Engine> void keepWithRules(std::unique_ptr<Engine> engine, NamedEngine* built)
{
    if (!engine)
        return;
    // Moving the unique_ptr does not move the engine, so this pointer stays good after keep(). The
    // listing may be called only while built still owns the engine.
    const Engine* typed = engine.get();
    // Copied so that the listing does not depend on built staying at its address. buildEngine has
    // set the name by now.
    const QString name = built->name;
    built->rulesListing = [typed, name](bool json) { return Engines::rulesListing(name, *typed, json); };
    keep(std::move(engine), built);
}

// One engine the user can name. hasRules has to agree with whether build goes through
// keepWithRules, because ruleEngineNames() promises a listing on its strength.
struct EngineKind
{
    QString name;
    bool hasRules;
    std::function<void(const Invocation&, NamedEngine*, QString* error)> build;
};

// In the order Clean All runs them.
const QList<EngineKind>& engineKinds()
{
    static const QList<EngineKind> kinds = {
        {QStringLiteral("junk"), true,
         [](const Invocation& call, NamedEngine* built, QString* error) {
             keepWithRules(Engines::junk(call.environment(), error), built);
         }},
        {QStringLiteral("browser"), true,
         [](const Invocation&, NamedEngine* built, QString* error) {
             std::unique_ptr<BrowserCleaner> engine = Engines::browser(error);
             // Taken before the move: a typed, non-owning view of the engine that built will own,
             // and null when construction failed.
             built->browser = engine.get();
             keepWithRules(std::move(engine), built);
         }},
        {QStringLiteral("registry"), false,
         [](const Invocation&, NamedEngine* built, QString* error) {
             // An empty registry would pass for a clean one.
             if (!Command::registryReadable(error))
                 return;
             // This engine has no rule table, so plain keep() is used and rulesListing is left
             // unset.
             std::unique_ptr<RegistryCleaner> engine = Engines::registry();
             built->registry = engine.get();
             keep(std::move(engine), built);
         }},
    };
    return kinds;
}

// With true this gives junk and browser, with false all three, in table order.
QStringList kindNames(bool withRulesOnly)
{
    QStringList names;
    for (const EngineKind& kind : engineKinds())
        if (kind.hasRules || !withRulesOnly)
            names << kind.name;
    return names;
}

} // namespace

// The words kept are all positional ones, with the command's name and target still in front.
Invocation::Invocation(const QCommandLineParser& parser, const QProcessEnvironment& environment)
    : m_parser(parser)
    , m_words(parser.positionalArguments())
    , m_environment(environment)
{
}

// The option names are given without dashes and must match the first name in allOptions(); one
// that matches nothing is silently absent from the help.
Command::Command(const char* name, const QStringList& targets, const char* usage, const char* description,
                 const QStringList& options)
    : m_name(QString::fromLatin1(name))
    , m_targets(targets)
    , m_usage(QString::fromLatin1(usage))
    , m_description(QString::fromLatin1(description))
    , m_options(options)
{
}

// An entry with a third text takes a value, the others are plain switches. The names are repeated
// as strings where options are queried, so renaming one means changing those places too.
const QList<QCommandLineOption>& Command::allOptions()
{
    static const QList<QCommandLineOption> options = {
        {QStringLiteral("json"), QStringLiteral("Print one JSON document (sizes in bytes, paths absolute).")},
        {QStringLiteral("items"), QStringLiteral("List every item, not only the categories.")},
        {QStringLiteral("min-size"), QStringLiteral("List only files of at least SIZE."), QStringLiteral("SIZE")},
        {QStringLiteral("only"), QStringLiteral("Clean exactly these category ids, with all their items."),
         QStringLiteral("ID,ID...")},
        {QStringLiteral("tree"), QStringLiteral("Print the folder totals instead of the files.")},
        {QStringLiteral("depth"), QStringLiteral("List folders down to N levels below each PATH (default 3)."),
         QStringLiteral("N")},
        {QStringLiteral("backup"), QStringLiteral("Write the backup to FILE."),
         QStringLiteral("FILE")},
        {QStringLiteral("no-backup"), QStringLiteral("Clean the registry without a backup.")},
        {QStringLiteral("yes"), QStringLiteral("Delete; without it, only list what would be deleted.")},
        {QStringLiteral("force"), QStringLiteral("Clean a browser's data even while it runs.")},
        {QStringLiteral("source"), QStringLiteral("Pick the entry of this source (hkcu-run, hklm-run, hklm-run32, "
                                                  "user-startup, common-startup, autostart, installed)."),
         QStringLiteral("SOURCE")},
        {QStringLiteral("trash"),
         QStringLiteral("Move files to the Recycle Bin instead of deleting them; those it refuses stay.")},
        {QStringLiteral("exclude"),
         QStringLiteral("Leave out this folder, file or name pattern, besides the stored exclusions (repeatable)."),
         QStringLiteral("PATH_OR_PATTERN")},
        {QStringLiteral("help"), QStringLiteral("Show the help.")},
        {QStringLiteral("version"), QStringLiteral("Show the version.")},
    };
    return options;
}

// A command x with targets a and b and the usage "[--yes]" gives "x a|b [--yes]".
QString Command::synopsis() const
{
    QString line = m_name + QLatin1Char(' ') + m_targets.join(QLatin1Char('|'));
    if (!m_usage.isEmpty())
        line += QLatin1Char(' ') + m_usage;
    return line;
}

// Follows the order of the shared table, not the order in which the command listed its options.
QList<QCommandLineOption> Command::options() const
{
    QList<QCommandLineOption> list;
    for (const QCommandLineOption& option : allOptions())
        if (m_options.contains(option.names().first()))
            list << option;
    return list;
}

QString Command::help() const
{
    // The description wrapped at word boundaries for an 80-column terminal.
    QString description;
    int column = 0;
    for (const QString& word : m_description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // column is the length of the current line, and the 1 stands for the space before the
        // word. At column 70 a word of 7 letters still fits (78), one of 8 starts a new line. A
        // word longer than the limit gets a line of its own uncut, since column 0 never breaks.
        if (column > 0 && column + 1 + word.size() > 78) {
            description += QLatin1Char('\n');
            column = 0;
        } else if (column > 0) {
            description += QLatin1Char(' ');
            ++column;
        }
        description += word;
        column += int(word.size());
    }
    QString text = QStringLiteral("Usage: quillmont-cli %1\n\n%2\n").arg(synopsis(), description);
    const QList<QCommandLineOption> list = options();
    if (!list.isEmpty())
        text += QStringLiteral("\nOptions:\n");
    for (const QCommandLineOption& option : list) {
        QString name = QStringLiteral("--") + option.names().first();
        if (!option.valueName().isEmpty())
            name += QLatin1Char(' ') + option.valueName();
        // Pads short names to 20 characters; a longer one, such as "--exclude PATH_OR_PATTERN"
        // with 25, is kept whole and pushes its description to the right.
        text += QStringLiteral("  %1 %2\n").arg(name.leftJustified(20), option.description());
    }
    return text;
}

const QStringList& Command::engineNames()
{
    static const QStringList names = kindNames(false);
    return names;
}

const QStringList& Command::ruleEngineNames()
{
    static const QStringList names = kindNames(true);
    return names;
}

bool Command::buildEngine(const QString& name, const Invocation& call, NamedEngine* built)
{
    // Set before the build, because keepWithRules copies it into the rules listing.
    built->name = name;
    // Stands for the case that no kind matches; a matching build receives the same string for its
    // own reason.
    QString error = QStringLiteral("unknown engine: %1").arg(name);
    for (const EngineKind& kind : engineKinds())
        if (kind.name == name)
            kind.build(call, built, &error);
    if (!built->engine)
        Console::error(error);
    return bool(built->engine);
}

// True only when scanFinished arrived; a cancelled or failed scan gives false.
bool Command::runScan(CleanEngine& engine)
{
    // Serves as the context object of the connections as well: they end with the loop, so the
    // engine can be used again without calling lambdas that refer to dead locals.
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&engine, &CleanEngine::scanProgress, &loop,
                     [](int current, int total, const QString& what) { Console::progress(current, total, what); });
    QObject::connect(&engine, &CleanEngine::scanFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // These two states end the wait too, leaving finished as it is; otherwise exec would go on
    // waiting for a scanFinished that may not come.
    QObject::connect(&engine, &CleanEngine::stateChanged, &loop, [&](CleanEngine::State state) {
        if (state == CleanEngine::Cancelled || state == CleanEngine::Error)
            loop.quit();
    });
    // Started after the connections so that no signal is missed. quit() acts only on a running
    // loop, so the closing signal has to be delivered during exec().
    engine.startScan();
    loop.exec();
    Console::endProgress();
    return finished;
}

// Waits for cleanFinished or errorOccurred. Only the first sets finished and the totals; after an
// error the outcome carries the message instead.
Command::CleanOutcome Command::runClean(CleanEngine& engine)
{
    CleanOutcome outcome;
    QEventLoop loop;
    QObject::connect(&engine, &CleanEngine::cleanProgress, &loop,
                     [](int current, int total, qint64) { Console::progress(current, total, QString()); });
    QObject::connect(&engine, &CleanEngine::cleanFinished, &loop, [&](qint64 freed, int cleaned) {
        outcome.finished = true;
        outcome.freed = freed;
        outcome.cleaned = cleaned;
        loop.quit();
    });
    QObject::connect(&engine, &CleanEngine::errorOccurred, &loop, [&](const QString& error) {
        outcome.error = error;
        loop.quit();
    });
    engine.startClean();
    loop.exec();
    Console::endProgress();
    return outcome;
}

// Writes to error only when it returns false, and then error must not be null. An empty reason
// from the backend means the registry can be used.
bool Command::registryReadable(QString* error)
{
    const QString reason = Registry::backend().unusableReason();
    if (reason.isEmpty())
        return true;
    *error = QStringLiteral("the registry file %1 cannot be read: %2")
                 .arg(QDir::toNativeSeparators(Registry::backend().storageFile()), reason);
    return false;
}

int Command::couldNotRun(const QString& message)
{
    Console::error(message);
    return CouldNotRun;
}

// Writes exitCode only on failure, so the caller can return it as it stands.
bool Command::noFurtherArguments(const Invocation& call, int* exitCode)
{
    if (call.arguments().isEmpty())
        return true;
    *exitCode = usageError(QStringLiteral("\"%1\" takes no further arguments").arg(call.commandName()));
    return false;
}

// Checks the arguments first, so a usage mistake gives BadUsage before any engine is built. A
// failed build gives CouldNotRun, its reason already printed by buildEngine.
bool Command::targetEngine(const Invocation& call, NamedEngine* built, int* exitCode)
{
    if (!noFurtherArguments(call, exitCode))
        return false;
    if (buildEngine(call.target(), call, built))
        return true;
    *exitCode = CouldNotRun;
    return false;
}

} // namespace Cli
