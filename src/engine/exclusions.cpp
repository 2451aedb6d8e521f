/*
 * Sorts the user's exclusion entries into absolute paths and name patterns, and answers whether a
 * path falls under them. Parsing puts an entry in one of the two lists or drops it with a warning,
 * and the checks read those lists. One set is published for the whole process behind a mutex as a
 * shared pointer to const, so a holder keeps its snapshot when another set replaces it.
 */
#include "engine/exclusions.h"

#include "core/environment.h"
#include "core/logger.h"
#include "engine/namefilter.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace {

QMutex s_lock;
std::shared_ptr<const Exclusions> s_active;

Qt::CaseSensitivity pathCase()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

QString normalized(const QString& path)
{
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // A root keeps its slash: "/" is stopped by the size test and "C:/" by the ":/" test.
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')) && !clean.endsWith(QLatin1String(":/")))
        clean.chop(1);
    return clean;
}

} // namespace

Exclusions Exclusions::parse(const QStringList& entries, const std::function<QString(const QString&)>& expand)
{
    Exclusions out;
    Logger* log = Logger::instance();
    for (const QString& raw : entries) {
        const QString entry = raw.trimmed();
        const auto ignore = [&](const char* why) {
            log->warning(QStringLiteral("Ignored exclusion \"%1\": %2").arg(raw, QLatin1String(why)));
        };
        if (entry.isEmpty()) {
            ignore("empty");
            continue;
        }
        // A "%" makes the entry a path even without a separator, because a placeholder may stand
        // for a whole folder path.
        if (!entry.contains(QLatin1Char('/')) && !entry.contains(QLatin1Char('\\')) && !entry.contains(QLatin1Char('%'))
            && entry != QLatin1String("~")) {
            out.m_patterns.append(entry);
            continue;
        }
        QString path = entry;
        if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
            path = QDir::homePath() + path.mid(1);
        if (expand && path.contains(QLatin1Char('%')))
            path = expand(path);
        bool complete = true;
        if (!path.isEmpty() && path.contains(QLatin1Char('%')))
            path = Environment::expandVariables(path, &complete);
        if (!complete)
            path.clear();
        if (path.isEmpty()) {
            ignore("a placeholder has no value");
            continue;
        }
        if (!QDir::isAbsolutePath(QDir::fromNativeSeparators(path))) {
            ignore("neither an absolute path nor a name pattern");
            continue;
        }
        out.m_paths.append(normalized(path));
    }
    return out;
}

bool Exclusions::coversPath(const QString& path) const
{
    if (m_paths.isEmpty())
        return false;
    const QString clean = normalized(path);
    for (const QString& excluded : m_paths) {
        if (!clean.startsWith(excluded, pathCase()))
            continue;
        // A shared prefix is not enough: with "/data/tmp" excluded, "/data/tmp/a" has "/" at index
        // 9 and is covered, while "/data/tmpfiles" has "f" there and is not. An excluded root
        // already ends in the separator.
        if (clean.size() == excluded.size() || excluded.endsWith(QLatin1Char('/'))
            || clean.at(excluded.size()) == QLatin1Char('/'))
            return true;
    }
    return false;
}

bool Exclusions::coversName(const QString& name) const
{
    for (const QString& pattern : m_patterns)
        if (NameFilter::matches(name, pattern))
            return true;
    return false;
}

bool Exclusions::covers(const QString& path) const
{
    return coversName(QFileInfo(path).fileName()) || coversPath(path);
}

void Exclusions::setActive(const Exclusions& exclusions)
{
    // An empty set is published as null, so callers of active() must test the pointer. The copy is
    // made before locking to keep the lock short.
    auto next = exclusions.isEmpty() ? nullptr : std::make_shared<const Exclusions>(exclusions);
    QMutexLocker locker(&s_lock);
    s_active = std::move(next);
}

std::shared_ptr<const Exclusions> Exclusions::active()
{
    QMutexLocker locker(&s_lock);
    return s_active;
}
