/*
 * Builds the cleaning engines and turns their rule tables into category id sets and printable
 * listings. The junk and browser factories load a rule table from the program's Qt resources and
 * hand ownership to the caller, while the registry engine needs no table. An engine made here can
 * then be passed to the matching overloads, which only read it. The two listing overloads build a
 * JSON array and a text table in one pass and let a shared helper choose which one is returned.
 */
#include "cli/engines.h"

#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrycleaner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Engines {
namespace {

QJsonArray toJson(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

QString checkBox(bool on)
{
    return on ? QStringLiteral("[x]") : QStringLiteral("[ ]");
}

// Both forms arrive ready made; the flag only picks one. The JSON form wraps the rules in an
// object that names the engine.
QString listing(const QString& engine, const QJsonArray& rules, const QString& text, bool json)
{
    if (!json)
        return text;
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("engine"), engine}, {QStringLiteral("rules"), rules}})
                                 .toJson(QJsonDocument::Indented));
}

} // namespace

std::unique_ptr<JunkCleaner> junk(const QProcessEnvironment& environment, QString* error)
{
    auto engine = std::make_unique<JunkCleaner>();
    // The environment goes in before the rules are loaded, so it is already in place when their
    // paths are expanded.
    engine->setEnvironment(environment);
    engine->loadRules(QStringLiteral(":/rules/junk_rules.json"));
    // An empty table is the only sign of a failed load used here. The error text is written on
    // this path alone, so the pointer must be valid and its old content survives success.
    if (engine->rules().isEmpty()) {
        *error = QStringLiteral("could not load the junk rules (see the log)");
        return nullptr;
    }
    return engine;
}

std::unique_ptr<BrowserCleaner> browser(QString* error)
{
    auto engine = std::make_unique<BrowserCleaner>();
    engine->loadRules(QStringLiteral(":/rules/browser_rules.json"));
    if (engine->rules().isEmpty()) {
        *error = QStringLiteral("could not load the browser rules (see the log)");
        return nullptr;
    }
    return engine;
}

std::unique_ptr<RegistryCleaner> registry()
{
    return std::make_unique<RegistryCleaner>();
}

QSet<QString> categoryIds(const JunkCleaner& engine)
{
    QSet<QString> ids;
    for (const JunkRule& rule : engine.rules())
        ids.insert(rule.id);
    return ids;
}

// Ids are the product of browsers and rules: a browser key "k" and a rule id "r" give "k_r". An
// engine that lists no browsers gives an empty set.
QSet<QString> categoryIds(const BrowserCleaner& engine)
{
    QSet<QString> ids;
    for (const BrowserInfo& info : engine.browsers())
        for (const BrowserRule& rule : engine.rules())
            ids.insert(Browsers::key(info.type) + QLatin1Char('_') + rule.id);
    return ids;
}

QSet<QString> categoryIds(const RegistryCleaner&)
{
    // The named list keeps both iterators on one container that lives until the set is built.
    const QStringList ids = RegistryCleaner::checkIds();
    return QSet<QString>(ids.begin(), ids.end());
}

QString rulesListing(const QString& name, const JunkCleaner& engine, bool json)
{
    QJsonArray rules;
    QString text;
    for (const JunkRule& rule : engine.rules()) {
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
        // The single arg call with many values fills the places in one pass, so a percent sign
        // followed by a digit in a path is not taken for a place. Padding never shortens a longer
        // id.
        text += QStringLiteral("%1 %2  %3\n    paths: %4\n    patterns: %5%6\n")
                    .arg(checkBox(rule.defaultChecked), rule.id.leftJustified(24), rule.name,
                         rule.paths.join(QStringLiteral("; ")), rule.patterns.join(QStringLiteral(" ")),
                         rule.recursive ? QStringLiteral(" (recursive)") : QString());
    }
    return listing(name, rules, text, json);
}

QString rulesListing(const QString& name, const BrowserCleaner& engine, bool json)
{
    QJsonArray rules;
    QString text;
    for (const BrowserRule& rule : engine.rules()) {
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
        text += QStringLiteral("%1 %2  %3\n").arg(checkBox(rule.defaultChecked), rule.id.leftJustified(16), rule.name);
    }
    return listing(name, rules, text, json);
}

} // namespace Engines
