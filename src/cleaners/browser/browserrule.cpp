/*
 * Turns a JSON rule table into BrowserRule values. parse checks the document, then passes each
 * element of "rules" to ruleFrom, which reads the keys through text and textList. A missing or
 * mistyped key costs only its own field, not the rule.
 */
#include "cleaners/browser/browserrule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

QString text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QStringList textList(const QJsonObject& object, const char* key)
{
    QStringList list;
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isArray())
        return list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& element : array)
        list.append(element.toString());   // non-strings become ""
    return list;
}

BrowserRule ruleFrom(const QJsonObject& object)
{
    BrowserRule rule;
    rule.id = text(object, "id");
    rule.name = text(object, "name");
    rule.description = text(object, "description");
    rule.subPath = text(object, "subPath");
    rule.firefoxSubPath = text(object, "firefoxSubPath");
    rule.patterns = textList(object, "patterns");
    rule.firefoxPatterns = textList(object, "firefoxPatterns");
    const QJsonValue checked = object.value(QLatin1String("defaultChecked"));
    // A bare toBool() would give false for a missing key; the isBool() test makes it true, as it
    // does for a mistyped value such as 0.
    rule.defaultChecked = checked.isBool() ? checked.toBool() : true;
    rule.riskLevel = object.value(QLatin1String("riskLevel")).toInt(0);
    return rule;
}

} // namespace

bool BrowserRules::parse(const QByteArray& json, QList<BrowserRule>* rules)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return false;
    // Cleared only after the object check, so a failed parse leaves the caller's list intact. An
    // object without a "rules" array empties it and still returns true.
    rules->clear();
    const QJsonArray array = document.object().value(QLatin1String("rules")).toArray();
    for (const QJsonValue& element : array)
        rules->append(ruleFrom(element.toObject()));
    return true;
}
