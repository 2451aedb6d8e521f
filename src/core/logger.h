#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

// The program's operational log: one daily file under the logs folder, every
// line echoed to the debug console. Safe to call from any thread.
class Logger : public QObject
{
    Q_OBJECT

public:
    enum LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

    static Logger* instance();

    void init(const QString& logDir);
    // Lines logged from now until the next init() are kept and written to
    // its file after the header, so a program may open its log late.
    void holdLinesUntilInit();
    void log(LogLevel level, const QString& message);
    void info(const QString& message);
    void warning(const QString& message);
    void error(const QString& message);

    // The file chosen by init(); empty before a successful init.
    QString filePath() const;

    ~Logger() override;

private:
    Logger();
    static QString levelName(int level);

    QFile m_file;
    mutable QMutex m_mutex;
    LogLevel m_minLevel = Info;
    bool m_fileEnabled = false;
    bool m_holding = false;
    QStringList m_held;
};
