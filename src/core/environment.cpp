/*
 * Expands %NAME% references in a single pass, so a percent sign inside a value is not expanded
 * again.
 */
#include "core/environment.h"

#include <QRegularExpression>

namespace Environment {

QString expandVariables(const QString& text, bool* complete)
{
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    if (complete)
        *complete = true;
    QString out;
    qsizetype last = 0;
    auto it = variable.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString value = qEnvironmentVariable(match.captured(1).toLocal8Bit().constData());
        // A variable set to an empty string is treated like an unset one: its reference stays in
        // the text.
        if (value.isEmpty() && complete)
            *complete = false;
        out += text.mid(last, match.capturedStart() - last);
        out += value.isEmpty() ? match.captured(0) : value;
        last = match.capturedEnd();
    }
    return out + text.mid(last);
}

} // namespace Environment
