#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// What the user never wants touched: folders and files by path, and name
// patterns ("*.psd", "Thumbs.db"). The walk every file scan shares leaves
// out an excluded entry and never enters an excluded folder.
class Exclusions
{
public:
    // The application store's key: a list of entries as the user wrote them.
    static QString storeKey() { return QStringLiteral("clean/exclusions"); }

    // Paths are absolute after expand (the rule table's %PLACEHOLDERS%) and
    // then any %NAME% left from the environment, or start with "~". Entries
    // without a separator are name patterns. Anything else, an empty entry
    // or a placeholder without a value, is left out with a log line.
    static Exclusions parse(const QStringList& entries, const std::function<QString(const QString&)>& expand = {});

    bool isEmpty() const { return m_paths.isEmpty() && m_patterns.isEmpty(); }
    const QStringList& paths() const { return m_paths; }
    const QStringList& patterns() const { return m_patterns; }

    // The path is an excluded one or lies below one.
    bool coversPath(const QString& path) const;
    bool coversName(const QString& name) const;
    bool covers(const QString& path) const;

    // The list the scans started from now on honour (process-wide).
    static void setActive(const Exclusions& exclusions);
    static std::shared_ptr<const Exclusions> active();

private:
    QStringList m_paths;    // cleaned, '/' separators
    QStringList m_patterns;
};
