/*
 * Compares whole file names with wildcard patterns; a filter accepts a name as soon as one pattern
 * fits.
 */
#include "engine/namefilter.h"

namespace {

bool sameChar(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

NameFilter::NameFilter(const QStringList& patterns)
    : m_patterns(patterns)
{
    m_all = patterns.contains(QStringLiteral("*"));
}

bool NameFilter::matches(const QString& name) const
{
    if (m_all)
        return true;
    for (const QString& pattern : m_patterns) {
        if (matches(name, pattern))
            return true;
    }
    return false;
}

bool NameFilter::matches(QStringView name, QStringView pattern)
{
    // Greedy scan that backs up to the last "*" on a mismatch: linear in
    // practice, never exponential.
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        // The star is tested before the literal comparison, so a "*" in the name cannot use it up
        // as a plain character.
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || sameChar(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // Lets the last star take one more character: "*ab" on "aab" fails with "b" against
            // the second "a", restarts at index 1 and then matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}
