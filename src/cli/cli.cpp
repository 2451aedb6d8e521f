#include "cli/cli.h"

#include "core/identity.h"
#include "core/language.h"
#include "core/logger.h"
#include "cli/engines.h"
#include "cli/output.h"
#include "largefiles/largefilescanner.h"
#include "startup/startupmanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>
#include <memory>

namespace Cli {
namespace {

const char* const usageText =
    "Usage:\n"
    "  quillmont-cli scan junk|browser|registry [--json] [--items]\n"
    "  quillmont-cli scan large PATH... [--min-size SIZE] [--json]\n"
    "  quillmont-cli clean junk|browser|registry [--only ID,ID...] [--backup FILE | --no-backup] [--yes] [--json]\n"
    "  quillmont-cli startup list [--json]\n"
    "  quillmont-cli startup enable|disable NAME\n"
    "  quillmont-cli registry import FILE\n"
    "  quillmont-cli rules junk|browser [--json]\n"
    "  quillmont-cli --help | --version\n"
    "\n"
    "SIZE is a byte count, optionally with K, M or G (1024-based).\n"
    "clean only lists what it would delete unless --yes is given.\n"
    "Exit status: 0 success, 1 some entries failed, 2 bad usage, 3 could not run.\n";

// A parsed command line: the words and the options that were given.
struct CommandLine
{
    QStringList words;
    QHash<QString, QString> options; // name without dashes -> value ("" for flags)

    bool has(const char* name) const { return options.contains(QLatin1String(name)); }
    QString value(const char* name) const { return options.value(QLatin1String(name)); }
};

int usageError(const QString& message)
{
    Console::error(message);
    Console::usage(QString::fromLatin1(usageText));
    return BadUsage;
}

// Options and whether they take a value.
const QHash<QString, bool>& knownOptions()
{
    static const QHash<QString, bool> options = {
        {QStringLiteral("json"), false},   {QStringLiteral("items"), false},
        {QStringLiteral("min-size"), true}, {QStringLiteral("only"), true},
        {QStringLiteral("backup"), true},  {QStringLiteral("no-backup"), false},
        {QStringLiteral("yes"), false},    {QStringLiteral("help"), false},
        {QStringLiteral("version"), false},
    };
    return options;
}

bool parse(const QStringList& arguments, CommandLine* line, QString* error)
{
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (optionsEnded || !arg.startsWith(QLatin1String("--"))) {
            line->words << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString name = arg.mid(2);
        QString value;
        const int eq = name.indexOf(QLatin1Char('='));
        const bool inlineValue = eq >= 0;
        if (inlineValue) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        }
        const auto known = knownOptions().constFind(name);
        if (known == knownOptions().constEnd()) {
            *error = QStringLiteral("unknown option: --%1").arg(name);
            return false;
        }
        if (*known && !inlineValue) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("option --%1 needs a value").arg(name);
                return false;
            }
            value = arguments[++i];
        } else if (!*known && inlineValue) {
            *error = QStringLiteral("option --%1 takes no value").arg(name);
            return false;
        }
        if (line->options.contains(name)) {
            *error = QStringLiteral("option --%1 given twice").arg(name);
            return false;
        }
        line->options.insert(name, value);
    }
    return true;
}

// Refuses options that mean nothing for the command, so a typo never passes
// silently.
bool onlyOptions(const CommandLine& line, const QStringList& allowed, QString* error)
{
    for (auto it = line.options.constBegin(); it != line.options.constEnd(); ++it) {
        if (!allowed.contains(it.key())) {
            *error = QStringLiteral("option --%1 does not apply to \"%2\"").arg(it.key(), line.words.mid(0, 2).join(QLatin1Char(' ')));
            return false;
        }
    }
    return true;
}

bool parseSize(const QString& text, qint64* bytes)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)([KMG]?)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const qint64 number = match.captured(1).toLongLong(&ok);
    if (!ok)
        return false;
    const QChar unit = match.captured(2).isEmpty() ? QChar() : match.captured(2).at(0).toUpper();
    const int shift = unit == QLatin1Char('K') ? 10 : unit == QLatin1Char('M') ? 20 : unit == QLatin1Char('G') ? 30 : 0;
    if (number > (std::numeric_limits<qint64>::max() >> shift))
        return false;
    *bytes = number << shift;
    return true;
}

// Runs the engine's scan to its end on this thread's event loop.
bool runScan(CleanEngine& engine)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&engine, &CleanEngine::scanProgress, &loop,
                     [](int current, int total, const QString& what) { Console::progress(current, total, what); });
    QObject::connect(&engine, &CleanEngine::scanFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&engine, &CleanEngine::stateChanged, &loop, [&](CleanEngine::State state) {
        if (state == CleanEngine::Cancelled || state == CleanEngine::Error)
            loop.quit();
    });
    engine.startScan();
    loop.exec();
    Console::endProgress();
    return finished;
}

struct CleanOutcome
{
    bool finished = false;
    QString error;
    qint64 freed = 0;
    int cleaned = 0;
};

CleanOutcome runClean(CleanEngine& engine)
{
    CleanOutcome outcome;
    QEventLoop loop;
    QObject::connect(&engine, &CleanEngine::cleanProgress, &loop, [](int current, int total, qint64) {
        Console::progress(current, total, QString());
    });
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

int scanEngine(const CommandLine& line)
{
    QString error;
    if (!onlyOptions(line, {QStringLiteral("json"), QStringLiteral("items")}, &error))
        return usageError(error);
    if (line.words.size() != 2)
        return usageError(QStringLiteral("\"scan %1\" takes no further arguments").arg(line.words[1]));

    std::unique_ptr<CleanEngine> engine = Engines::create(line.words[1], &error);
    if (!engine) {
        Console::error(error);
        return CouldNotRun;
    }
    if (!runScan(*engine)) {
        Console::error(QStringLiteral("the scan did not finish"));
        return CouldNotRun;
    }
    if (line.has("json"))
        Console::out(Output::scanJson(line.words[1], engine->result(), line.has("items")));
    else
        Console::out(Output::scanText(line.words[1], engine->result(), line.has("items")));
    return Success;
}

int scanLarge(const CommandLine& line)
{
    QString error;
    if (!onlyOptions(line, {QStringLiteral("json"), QStringLiteral("min-size")}, &error))
        return usageError(error);
    const QStringList paths = line.words.mid(2);
    if (paths.isEmpty())
        return usageError(QStringLiteral("\"scan large\" needs at least one folder"));
    QStringList folders;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir())
            return usageError(QStringLiteral("not a folder: %1").arg(path));
        folders << info.absoluteFilePath();
    }

    LargeFileScanner scanner;
    scanner.setScanPaths(folders);
    if (line.has("min-size")) {
        qint64 minSize = 0;
        if (!parseSize(line.value("min-size"), &minSize))
            return usageError(QStringLiteral("bad size: %1").arg(line.value("min-size")));
        scanner.setMinSize(minSize);
    }

    QEventLoop loop;
    QObject::connect(&scanner, &LargeFileScanner::scanProgress, &loop,
                     [](int, const QString& folder, int found, qint64) {
                         Console::progress(found, 0, folder);
                     });
    QObject::connect(&scanner, &LargeFileScanner::scanFinished, &loop, &QEventLoop::quit);
    scanner.startScan();
    loop.exec();
    Console::endProgress();

    QList<LargeFileInfo> files = scanner.results();
    std::stable_sort(files.begin(), files.end(),
                     [](const LargeFileInfo& a, const LargeFileInfo& b) { return a.size > b.size; });
    Console::out(line.has("json") ? Output::largeJson(files) : Output::largeText(files));
    return Success;
}

int clean(const CommandLine& line)
{
    QString error;
    if (!onlyOptions(line, {QStringLiteral("json"), QStringLiteral("only"), QStringLiteral("backup"),
                            QStringLiteral("no-backup"), QStringLiteral("yes")},
                     &error))
        return usageError(error);
    if (line.words.size() != 2)
        return usageError(QStringLiteral("\"clean %1\" takes no further arguments").arg(line.words[1]));
    const QString engineName = line.words[1];
    const bool registry = engineName == QLatin1String("registry");
    if (!registry && (line.has("backup") || line.has("no-backup")))
        return usageError(QStringLiteral("--backup and --no-backup apply to registry cleans only"));
    if (line.has("backup") && line.has("no-backup"))
        return usageError(QStringLiteral("--backup and --no-backup exclude each other"));
    if (line.has("backup") && line.value("backup").trimmed().isEmpty())
        return usageError(QStringLiteral("--backup needs a file name"));

    std::unique_ptr<CleanEngine> engine = Engines::create(engineName, &error);
    if (!engine) {
        Console::error(error);
        return CouldNotRun;
    }

    QSet<QString> only;
    if (line.has("only")) {
        const QSet<QString> valid = Engines::categoryIds(engineName, *engine);
        for (const QString& id : line.value("only").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString trimmed = id.trimmed();
            if (!valid.contains(trimmed))
                return usageError(QStringLiteral("unknown category id for %1: %2").arg(engineName, trimmed));
            only.insert(trimmed);
        }
        if (only.isEmpty())
            return usageError(QStringLiteral("--only needs at least one category id"));
    }

    if (!runScan(*engine)) {
        Console::error(QStringLiteral("the scan did not finish"));
        return CouldNotRun;
    }
    ScanResult& result = engine->result();
    if (line.has("only")) {
        for (CleanCategory& category : result.categories)
            category.setSelected(only.contains(category.id));
    }

    if (!line.has("yes")) {
        Console::out(line.has("json") ? Output::planJson(engineName, result) : Output::planText(engineName, result));
        return Success;
    }

    QString backupPath;
    if (registry && !line.has("no-backup")) {
        if (line.has("backup")) {
            backupPath = QFileInfo(line.value("backup")).absoluteFilePath();
        } else {
            QDir().mkpath(Identity::backupsDir());
            backupPath = Identity::backupsDir() + QStringLiteral("/registry_backup_")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                         + QStringLiteral(".reg");
        }
    }
    if (registry)
        Engines::setBackupPath(*engine, backupPath);

    const int selected = result.selectedCount();
    const CleanOutcome outcome = runClean(*engine);
    if (!outcome.error.isEmpty()) {
        Console::error(outcome.error);
        return CouldNotRun;
    }
    if (!outcome.finished) {
        Console::error(QStringLiteral("the clean did not finish"));
        return CouldNotRun;
    }
    Output::CleanTotals totals;
    totals.cleaned = outcome.cleaned;
    totals.failed = std::max(0, selected - outcome.cleaned);
    totals.freed = outcome.freed;
    totals.backupPath = backupPath;
    Console::out(line.has("json") ? Output::cleanJson(engineName, result, totals)
                                  : Output::cleanText(engineName, result, totals));
    return totals.failed > 0 ? SomeFailed : Success;
}

int startup(const CommandLine& line)
{
    QString error;
    const QString action = line.words.value(1);
    if (action == QLatin1String("list")) {
        if (!onlyOptions(line, {QStringLiteral("json")}, &error))
            return usageError(error);
        if (line.words.size() != 2)
            return usageError(QStringLiteral("\"startup list\" takes no further arguments"));
        StartupManager manager;
        manager.loadInstalledApps();
        const QList<InstalledApp> apps = manager.installedApps();
        Console::out(line.has("json") ? Output::appsJson(apps) : Output::appsText(apps));
        return Success;
    }
    if (action != QLatin1String("enable") && action != QLatin1String("disable"))
        return usageError(QStringLiteral("unknown startup action: %1").arg(action));
    if (!onlyOptions(line, {}, &error))
        return usageError(error);
    if (line.words.size() != 3)
        return usageError(QStringLiteral("\"startup %1\" takes one program name").arg(action));

    const QString name = line.words[2];
    StartupManager manager;
    manager.loadInstalledApps();
    const QList<InstalledApp> apps = manager.installedApps();
    auto found = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp& app) { return app.displayName == name; });
    if (found == apps.end()) {
        found = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp& app) {
            return app.displayName.compare(name, Qt::CaseInsensitive) == 0;
        });
    }
    if (found == apps.end()) {
        Console::error(QStringLiteral("no installed program is called \"%1\" (see \"startup list\")").arg(name));
        return CouldNotRun;
    }
    const bool enable = action == QLatin1String("enable");
    if (!manager.setStartupEnabled(*found, enable)) {
        Console::error(QStringLiteral("could not %1 start at log-on for \"%2\"").arg(action, found->displayName));
        return SomeFailed;
    }
    Console::out(QStringLiteral("%1: start at log-on %2\n").arg(found->displayName, enable ? QStringLiteral("on") : QStringLiteral("off")));
    return Success;
}

int registryCommand(const CommandLine& line)
{
    QString error;
    if (line.words.value(1) != QLatin1String("import"))
        return usageError(QStringLiteral("unknown registry action: %1").arg(line.words.value(1)));
    if (!onlyOptions(line, {}, &error))
        return usageError(error);
    if (line.words.size() != 3)
        return usageError(QStringLiteral("\"registry import\" takes one file"));
    return Engines::importRegistryFile(line.words[2]);
}

int rules(const CommandLine& line)
{
    QString error;
    if (!onlyOptions(line, {QStringLiteral("json")}, &error))
        return usageError(error);
    const QString engineName = line.words.value(1);
    if (engineName != QLatin1String("junk") && engineName != QLatin1String("browser"))
        return usageError(QStringLiteral("\"rules\" takes junk or browser"));
    if (line.words.size() != 2)
        return usageError(QStringLiteral("\"rules %1\" takes no further arguments").arg(engineName));
    std::unique_ptr<CleanEngine> engine = Engines::create(engineName, &error);
    if (!engine) {
        Console::error(error);
        return CouldNotRun;
    }
    Console::out(Engines::rulesListing(engineName, *engine, line.has("json")));
    return Success;
}

void setUp()
{
    Identity::apply();
    Console::quietDiagnostics();
    Language::installTranslation(QLocale::system().name());
    QDir().mkpath(Identity::logsDir());
    Logger::instance()->init(Identity::logsDir());
}

} // namespace

int run(const QStringList& arguments)
{
    CommandLine line;
    QString error;
    if (!parse(arguments, &line, &error))
        return usageError(error);

    if (line.has("help")) {
        Console::out(QString::fromLatin1(usageText));
        return Success;
    }
    if (line.has("version")) {
        Console::out(QStringLiteral("quillmont-cli %1\n").arg(QStringLiteral(QUILLMONT_VERSION)));
        return Success;
    }
    if (line.words.size() < 2)
        return usageError(line.words.isEmpty() ? QStringLiteral("no command given")
                                               : QStringLiteral("\"%1\" needs more arguments").arg(line.words[0]));

    const QString command = line.words[0];
    const QString target = line.words[1];
    const QStringList engines = {QStringLiteral("junk"), QStringLiteral("browser"), QStringLiteral("registry")};

    setUp();
    if (command == QLatin1String("scan")) {
        if (target == QLatin1String("large"))
            return scanLarge(line);
        if (engines.contains(target))
            return scanEngine(line);
        return usageError(QStringLiteral("unknown scan: %1").arg(target));
    }
    if (command == QLatin1String("clean")) {
        if (engines.contains(target))
            return clean(line);
        return usageError(QStringLiteral("unknown clean: %1").arg(target));
    }
    if (command == QLatin1String("startup"))
        return startup(line);
    if (command == QLatin1String("registry"))
        return registryCommand(line);
    if (command == QLatin1String("rules"))
        return rules(line);
    return usageError(QStringLiteral("unknown command: %1").arg(command));
}

} // namespace Cli
