#include "core/messagetext.h"

#include <QCoreApplication>
#include <QStringList>

namespace MessageText {

namespace {

// A template cut at its markers: the texts around them and the markers'
// numbers in order.
struct Pieces
{
    QStringList texts; // one more than markers
    QList<int> markers;
};

Pieces cut(const QString& source)
{
    Pieces pieces;
    QString text;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('%') && i + 1 < source.size() && source.at(i + 1) >= QLatin1Char('1')
            && source.at(i + 1) <= QLatin1Char('9')) {
            pieces.texts << text;
            pieces.markers << source.at(i + 1).digitValue();
            text.clear();
            ++i;
        } else {
            text += c;
        }
    }
    pieces.texts << text;
    return pieces;
}

// Whether message from `at` on is texts[index] followed by the rest, each
// part between two texts as long as it can be; the parts go into `parts`.
bool matchFrom(const QString& message, qsizetype at, const Pieces& pieces, int index, QStringList* parts)
{
    const QString& text = pieces.texts.at(index);
    if (!QStringView(message).mid(at).startsWith(text))
        return false;
    at += text.size();
    if (index + 1 == pieces.texts.size())
        return at == message.size();
    const QString& next = pieces.texts.at(index + 1);
    const bool last = index + 2 == pieces.texts.size();
    for (qsizetype end = message.size() - next.size(); end >= at; --end) {
        if (!QStringView(message).mid(end).startsWith(next))
            continue;
        if (last && end + next.size() != message.size())
            continue;
        parts->append(message.mid(at, end - at));
        if (matchFrom(message, end, pieces, index + 1, parts))
            return true;
        parts->removeLast();
    }
    return false;
}

} // namespace

QString translated(const char* context, std::initializer_list<const char*> templates, const QString& message)
{
    for (const char* source : templates) {
        const Pieces pieces = cut(QString::fromUtf8(source));
        QStringList found;
        if (!matchFrom(message, 0, pieces, 0, &found))
            continue;
        QStringList parts(pieces.markers.size());
        for (int i = 0; i < pieces.markers.size(); ++i) {
            const int number = pieces.markers.at(i);
            if (number > parts.size())
                parts.resize(number);
            parts[number - 1] = found.at(i);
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
