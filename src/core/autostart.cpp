#include "core/autostart.h"

#include <QDir>

namespace Autostart {

QString runValueData(const QString& executablePath)
{
    const QString native = QDir::toNativeSeparators(executablePath);
    if (native.contains(QLatin1Char(' ')))
        return QLatin1Char('"') + native + QLatin1Char('"');
    return native;
}

QString desktopExec(const QString& executablePath)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString arg;
    bool needsQuotes = executablePath.isEmpty();
    for (const QChar c : executablePath) {
        if (reserved.contains(c))
            needsQuotes = true;
        // Inside quotes these four keep a backslash before them.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            arg += QLatin1Char('\\');
        // A percent sign would start a field code.
        if (c == QLatin1Char('%'))
            arg += QLatin1Char('%');
        arg += c;
    }
    if (needsQuotes)
        arg = QLatin1Char('"') + arg + QLatin1Char('"');

    // The desktop file's own escapes for string values come on top.
    QString value;
    for (const QChar c : arg) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QString desktopEntryPath()
{
    // Relative values of XDG_CONFIG_HOME are invalid and ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/quillmont.desktop");
}

} // namespace Autostart
