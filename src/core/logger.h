#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>

// The program's operational log: one daily file under the logs folder, every
// line echoed to the debug console. Safe to call from any thread.
class Logger : public QObject
{
    Q_OBJECT

public:
    enum LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

    static Logger* instance();

    void init(const QString& logDir);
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
};
