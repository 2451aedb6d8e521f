#pragma once

#include "engine/cleanengine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BrowserCleaner;
class RegistryCleaner;

namespace Cli {

// One command line as the parser read it, with the environment the
// program runs in.
class Invocation
{
public:
    Invocation(const QCommandLineParser& parser, const QProcessEnvironment& environment);

    // "scan", "clean", ...
    QString command() const { return m_words.value(0); }
    // The word after the command: an engine, "large", "list", ...
    QString target() const { return m_words.value(1); }
    // The words after the target.
    QStringList arguments() const { return m_words.mid(2); }
    // "scan junk": how messages name the command.
    QString commandName() const { return m_words.mid(0, 2).join(QLatin1Char(' ')); }

    bool isSet(const char* option) const { return m_parser.isSet(QLatin1String(option)); }
    QString value(const char* option) const { return m_parser.value(QLatin1String(option)); }
    const QProcessEnvironment& environment() const { return m_environment; }

private:
    const QCommandLineParser& m_parser;
    QStringList m_words;
    QProcessEnvironment m_environment;
};

// A cleaning engine chosen by name, with what the commands ask of it.
struct NamedEngine
{
    QString name;
    std::unique_ptr<CleanEngine> engine;
    // Every category id the engine can ever produce.
    QSet<QString> categoryIds;
    // The same engine when it is the registry or the browser one.
    RegistryCleaner* registry = nullptr;
    BrowserCleaner* browser = nullptr;
    // The rule table as text or JSON; empty for an engine without one.
    std::function<QString(bool json)> rulesListing;
};

// One command of quillmont-cli: its words, options and help, and the work.
class Command
{
public:
    virtual ~Command() = default;

    QString name() const { return m_name; }
    bool accepts(const QString& target) const { return m_targets.contains(target); }
    const QStringList& targets() const { return m_targets; }
    // The usage line after the program name.
    QString synopsis() const;
    QString description() const { return m_description; }
    QList<QCommandLineOption> options() const;
    bool takes(const QString& option) const { return m_options.contains(option); }
    // The command's own help: usage line, description and options.
    QString help() const;

    virtual int execute(const Invocation& call) = 0;

    // Every option any command takes, with --help and --version.
    static const QList<QCommandLineOption>& allOptions();

    // False, with the reason, when the registry file cannot be read: every
    // command that needs the registry then exits 3 instead of seeing none.
    static bool registryReadable(QString* error);

protected:
    // usage: what the usage line shows after the targets.
    Command(const char* name, const QStringList& targets, const char* usage, const char* description,
            const QStringList& options);

    // The three cleaning engines, in the order Clean All runs them.
    static const QStringList& engineNames();
    // Those of them with a rule table.
    static const QStringList& ruleEngineNames();
    // Prints why when the engine cannot be made (its rules unreadable).
    static bool buildEngine(const QString& name, const Invocation& call, NamedEngine* built);

    // Run the engine's operation to its end on this thread's event loop,
    // with the progress line.
    static bool runScan(CleanEngine& engine);
    struct CleanOutcome
    {
        bool finished = false;
        QString error;
        qint64 freed = 0;
        int cleaned = 0;
    };
    static CleanOutcome runClean(CleanEngine& engine);

    // The message on standard error; returns CouldNotRun.
    static int couldNotRun(const QString& message);
    // Refuses words after the target.
    static bool noFurtherArguments(const Invocation& call, int* exitCode);
    // The engine the target names, for a command that takes no further
    // words; false with the exit code set.
    static bool targetEngine(const Invocation& call, NamedEngine* built, int* exitCode);

private:
    QString m_name;
    QStringList m_targets;
    QString m_usage;
    QString m_description;
    QStringList m_options;
};

} // namespace Cli
