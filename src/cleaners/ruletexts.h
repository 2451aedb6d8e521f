#pragma once

#include <QList>
#include <QString>

// The shown names and descriptions of the junk and browser rules. The rule
// tables keep their ids and English texts; the translations are looked up by
// rule id in a context of their own ("JunkRule", "BrowserRule").
namespace RuleTexts {

enum class Table { Junk, Browser };

struct Text
{
    const char* source;
    const char* comment;
};

// The rule's text in the interface language, or english (the rule file's
// text) when the id is unknown or its English has changed since.
QString name(Table table, const QString& id, const QString& english);
QString description(Table table, const QString& id, const QString& english);

struct Entry
{
    QString id;
    QString name;
    QString description;
};

// Every rule the translations know, in the shipped tables' order.
QList<Entry> entries(Table table);

} // namespace RuleTexts
