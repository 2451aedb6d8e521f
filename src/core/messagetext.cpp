#include "core/messagetext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace MessageText {

namespace {

// The template as an anchored pattern, its markers' numbers in order.
QRegularExpression pattern(const QString& source, QList<int>* markers)
{
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    QString text = QStringLiteral("^");
    qsizetype last = 0;
    for (auto it = marker.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        text += QRegularExpression::escape(source.mid(last, match.capturedStart() - last));
        text += QStringLiteral("(.*)");
        markers->append(match.captured(1).toInt());
        last = match.capturedEnd();
    }
    text += QRegularExpression::escape(source.mid(last)) + QLatin1Char('$');
    return QRegularExpression(text, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString translated(const char* context, std::initializer_list<const char*> templates, const QString& message)
{
    for (const char* source : templates) {
        QList<int> markers;
        const QRegularExpressionMatch match = pattern(QString::fromUtf8(source), &markers).match(message);
        if (!match.hasMatch())
            continue;
        QStringList parts(markers.size());
        for (int i = 0; i < markers.size(); ++i) {
            const int number = markers.at(i);
            if (number > parts.size())
                parts.resize(number);
            parts[number - 1] = match.captured(i + 1);
        }
        // All at once, so that a part holding "%1" is not filled in again.
        const QString shown = QCoreApplication::translate(context, source);
        switch (parts.size()) {
        case 0: return shown;
        case 1: return shown.arg(parts.at(0));
        case 2: return shown.arg(parts.at(0), parts.at(1));
        default: return shown.arg(parts.at(0), parts.at(1), parts.at(2));
        }
    }
    return message;
}

} // namespace MessageText
