#pragma once

#include "core/logger.h"

#include <QDir>
#include <QFile>
#include <QString>

// Reads what the logger wrote to its file since the capture was made (or
// last reset). The logger must have been pointed at a folder with init().
class LogCapture
{
public:
    LogCapture() { reset(); }

    void reset() { m_offset = currentSize(); }

    QString text() const
    {
        QFile file(Logger::instance()->filePath());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        file.seek(m_offset);
        return QString::fromUtf8(file.readAll());
    }

    int count(const QString& fragment) const { return text().count(fragment); }
    bool contains(const QString& fragment) const { return text().contains(fragment); }

private:
    static qint64 currentSize()
    {
        const QString path = Logger::instance()->filePath();
        return path.isEmpty() ? 0 : QFile(path).size();
    }

    qint64 m_offset = 0;
};
