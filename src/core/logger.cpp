/*
 * Writes timestamped log lines to the debug console and, once init() has opened it, to a log file.
 * log() drops lines below the minimum level, echoes the rest, then holds them in memory or appends
 * them to the file. One mutex guards the file, the held lines and both flags.
 */
#include "core/logger.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <QTextStream>
#include <QtDebug>

#include <utility>

namespace {
Logger* s_instance = nullptr;
}

Logger* Logger::instance()
{
    if (!s_instance)
        s_instance = new Logger;
    return s_instance;
}

Logger::Logger() = default;

Logger::~Logger()
{
    if (m_file.isOpen())
        m_file.close();
}

void Logger::init(const QString& logDir)
{
    QMutexLocker locker(&m_mutex);
    QDir().mkpath(logDir);
    if (m_file.isOpen())
        m_file.close();
    m_fileEnabled = false;
    // The date is taken once here, so a run that passes midnight stays in the same file.
    m_file.setFileName(logDir + QStringLiteral("/quillmont_")
                       + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                       + QStringLiteral(".log"));
    // Taken before the open, so a failed open also ends the holding and discards the held lines.
    const QStringList held = std::exchange(m_held, {});
    m_holding = false;
    if (!m_file.open(QIODevice::Append | QIODevice::Text))
        return;
    m_fileEnabled = true;
    // Declared after the locker, so its destructor writes out the buffered text while the mutex is
    // still held.
    QTextStream out(&m_file);
    out << "\n========================================\n"
        << "Quillmont Log Started: "
        << QDateTime::currentDateTime().toString(Qt::TextDate) << "\n"
        << "========================================\n";
    for (const QString& line : held)
        out << line << "\n";
}

void Logger::holdLinesUntilInit()
{
    QMutexLocker locker(&m_mutex);
    m_holding = true;
}

QString Logger::filePath() const
{
    QMutexLocker locker(&m_mutex);
    return m_fileEnabled ? m_file.fileName() : QString();
}

QString Logger::levelName(int level)
{
    switch (level) {
    case Debug: return QStringLiteral("DEBUG");
    case Info: return QStringLiteral("INFO");
    case Warning: return QStringLiteral("WARN");
    case Error: return QStringLiteral("ERROR");
    default: return QStringLiteral("UNKNOWN");
    }
}

void Logger::log(LogLevel level, const QString& message)
{
    // With the default minimum Info (1), Debug (0) stops here and is not echoed either.
    if (level < m_minLevel)
        return;
    // The message goes in last so that a "%1" inside it stays literal.
    const QString line = QStringLiteral("[%1] [%2] ")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
                                  levelName(level))
                         + message;
    // Echoed before the holding and file checks, so the console gets lines the file never does.
    qDebug().noquote() << line;

    QMutexLocker locker(&m_mutex);
    if (m_holding) {
        m_held << line;
        return;
    }
    if (!m_fileEnabled || !m_file.isOpen())
        return;
    QTextStream out(&m_file);
    out << line << "\n";
    out.flush();
}

void Logger::info(const QString& message) { log(Info, message); }
void Logger::warning(const QString& message) { log(Warning, message); }
void Logger::error(const QString& message) { log(Error, message); }
