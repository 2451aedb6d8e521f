#include "cli/engines.h"

#include "core/regfile.h"
#include "core/registry.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrycleaner.h"
#include "cli/cli.h"
#include "cli/output.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Engines {
namespace {

const QStringList& registryCheckIds()
{
    static const QStringList ids = {
        QStringLiteral("invalid_software"), QStringLiteral("invalid_file_assoc"), QStringLiteral("invalid_com"),
        QStringLiteral("invalid_fonts"),    QStringLiteral("invalid_startup"),    QStringLiteral("invalid_shared_dll"),
        QStringLiteral("mui_cache"),
    };
    return ids;
}

QJsonArray toJson(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

} // namespace

std::unique_ptr<CleanEngine> create(const QString& name, QString* error)
{
    if (name == QLatin1String("junk")) {
        auto engine = std::make_unique<JunkCleaner>();
        engine->loadRules(QStringLiteral(":/rules/junk_rules.json"));
        if (engine->rules().isEmpty()) {
            *error = QStringLiteral("could not load the junk rules (see the log)");
            return nullptr;
        }
        return engine;
    }
    if (name == QLatin1String("browser")) {
        auto engine = std::make_unique<BrowserCleaner>();
        engine->loadRules(QStringLiteral(":/rules/browser_rules.json"));
        if (engine->rules().isEmpty()) {
            *error = QStringLiteral("could not load the browser rules (see the log)");
            return nullptr;
        }
        return engine;
    }
    if (name == QLatin1String("registry"))
        return std::make_unique<RegistryCleaner>();
    *error = QStringLiteral("unknown engine: %1").arg(name);
    return nullptr;
}

QSet<QString> categoryIds(const QString& name, const CleanEngine& engine)
{
    QSet<QString> ids;
    if (name == QLatin1String("junk")) {
        for (const JunkRule& rule : static_cast<const JunkCleaner&>(engine).rules())
            ids.insert(rule.id);
    } else if (name == QLatin1String("browser")) {
        const auto& browser = static_cast<const BrowserCleaner&>(engine);
        for (const BrowserInfo& info : browser.browsers())
            for (const BrowserRule& rule : browser.rules())
                ids.insert(Browsers::key(info.type) + QLatin1Char('_') + rule.id);
    } else if (name == QLatin1String("registry")) {
        for (const QString& id : registryCheckIds())
            ids.insert(id);
    }
    return ids;
}

void setBackupPath(CleanEngine& registryEngine, const QString& path)
{
    static_cast<RegistryCleaner&>(registryEngine).setBackupPath(path);
}

QString rulesListing(const QString& name, const CleanEngine& engine, bool json)
{
    QJsonArray rules;
    QString text;
    if (name == QLatin1String("junk")) {
        for (const JunkRule& rule : static_cast<const JunkCleaner&>(engine).rules()) {
            rules.append(QJsonObject{
                {QStringLiteral("id"), rule.id},
                {QStringLiteral("name"), rule.name},
                {QStringLiteral("description"), rule.description},
                {QStringLiteral("paths"), toJson(rule.paths)},
                {QStringLiteral("patterns"), toJson(rule.patterns)},
                {QStringLiteral("defaultChecked"), rule.defaultChecked},
                {QStringLiteral("riskLevel"), rule.riskLevel},
                {QStringLiteral("recursive"), rule.recursive},
            });
            text += QStringLiteral("%1 %2  %3\n    paths: %4\n    patterns: %5%6\n")
                        .arg(rule.defaultChecked ? QStringLiteral("[x]") : QStringLiteral("[ ]"), rule.id.leftJustified(24),
                             rule.name, rule.paths.join(QStringLiteral("; ")), rule.patterns.join(QStringLiteral(" ")),
                             rule.recursive ? QStringLiteral(" (recursive)") : QString());
        }
    } else {
        for (const BrowserRule& rule : static_cast<const BrowserCleaner&>(engine).rules()) {
            rules.append(QJsonObject{
                {QStringLiteral("id"), rule.id},
                {QStringLiteral("name"), rule.name},
                {QStringLiteral("description"), rule.description},
                {QStringLiteral("subPath"), rule.subPath},
                {QStringLiteral("firefoxSubPath"), rule.firefoxSubPath},
                {QStringLiteral("patterns"), toJson(rule.patterns)},
                {QStringLiteral("firefoxPatterns"), toJson(rule.firefoxPatterns)},
                {QStringLiteral("defaultChecked"), rule.defaultChecked},
                {QStringLiteral("riskLevel"), rule.riskLevel},
            });
            text += QStringLiteral("%1 %2  %3\n")
                        .arg(rule.defaultChecked ? QStringLiteral("[x]") : QStringLiteral("[ ]"), rule.id.leftJustified(16),
                             rule.name);
        }
    }
    if (!json)
        return text;
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("engine"), name}, {QStringLiteral("rules"), rules}})
                                 .toJson(QJsonDocument::Indented));
}

int importRegistryFile(const QString& path)
{
    // Read and parse first: a file that cannot be applied at all changes
    // nothing and is a different failure from a change that did not take.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Console::error(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return Cli::CouldNotRun;
    }
    const RegFile::Document document = RegFile::parse(file.readAll());
    if (!document.ok()) {
        Console::error(QStringLiteral("%1, line %2: %3").arg(path).arg(document.errorLine).arg(document.error));
        return Cli::CouldNotRun;
    }
    QString error;
    if (!Registry::importFile(path, &error)) {
        Console::error(QStringLiteral("import of %1 incomplete: %2").arg(path, error));
        return Cli::SomeFailed;
    }
    Console::out(QStringLiteral("Imported %1 (%2 changes)\n").arg(QDir::toNativeSeparators(path)).arg(document.operations.size()));
    return Cli::Success;
}

} // namespace Engines
