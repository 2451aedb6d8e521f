#pragma once

#include <QString>
#include <QStringList>

// File-name patterns with "*" and "?" wildcards, matched against the whole
// name without regard to case. Matching by hand keeps regular expressions
// (and their per-thread state) out of the scan's inner loop.
class NameFilter
{
public:
    explicit NameFilter(const QStringList& patterns);

    bool matches(const QString& name) const;

    static bool matches(QStringView name, QStringView pattern);

private:
    QStringList m_patterns;
    bool m_all = false;
};
