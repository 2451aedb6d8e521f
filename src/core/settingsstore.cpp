/*
 * Lets QSettings keep its keys in a UTF-8 INI text with Qt's escapes. open() makes a QSettings on
 * the format that format() registers, and QSettings then calls readIni to fill its key map and
 * writeIni to save it. Keys pass through escapeKey and unescapeKey, values through writeValue and
 * readValue, so a change to one of a pair needs the matching change in the other. Booleans and
 * numbers come back as text.
 */
#include "core/settingsstore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QStringList>

namespace {

// Qt's spelling of a section called general. unescapeKey() would leave it unchanged, since "Ge" is
// not a hex number, so readIni compares it first.
const QString kQtEscapedGeneral = QStringLiteral("%General");
const QString kBase64Prefix = QStringLiteral("@Base64(");
const QString kInvalid = QStringLiteral("@Invalid()");

bool isPlainKeyChar(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
           || c == u'_' || c == u'-' || c == u'.';
}

// The same escapes as Qt's INI files, so that either reads the other's keys.
QString escapeKey(const QString& key)
{
    // A percent sign becomes %25 and a backslash %5C, so neither is taken for an escape or a slash
    // on reading. A space gives %20, the euro sign %U20AC. Since = and ] are escaped too, they
    // cannot end a key or section name early.
    QString out;
    for (QChar ch : key) {
        if (ch == QLatin1Char('/'))
            out += QLatin1Char('\\');
        else if (isPlainKeyChar(ch))
            out += ch;
        else if (ch.unicode() <= 0xFF)
            out += QStringLiteral("%%1").arg(ch.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%U%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// Gives -1 also when the slice runs past the end, so callers can try an escape near the end of the
// text without checking first.
int hexValue(const QString& text, int from, int length)
{
    if (from + length > text.size())
        return -1;
    bool ok = false;
    const int value = text.mid(from, length).toInt(&ok, 16);
    return ok ? value : -1;
}

QString unescapeKey(const QString& key)
{
    QString out;
    for (int i = 0; i < key.size(); ++i) {
        const QChar ch = key.at(i);
        if (ch == QLatin1Char('\\')) {
            out += QLatin1Char('/');
        } else if (ch == QLatin1Char('%') && i + 1 < key.size() && key.at(i + 1) == QLatin1Char('U')
                   && hexValue(key, i + 2, 4) >= 0) {
            out += QChar(char16_t(hexValue(key, i + 2, 4)));
            // With the loop's own step this passes all six characters of an escape such as %U20AC.
            i += 5;
        } else if (ch == QLatin1Char('%') && hexValue(key, i + 1, 2) >= 0) {
            out += QChar(char16_t(hexValue(key, i + 1, 2)));
            i += 2;
        } else {
            out += ch;
        }
    }
    return out;
}

QString escapeString(const QString& text, bool quote)
{
    QString body;
    // readValue() takes a leading @ as the mark of a special value, so the text "@home" is written
    // as "@@home".
    if (text.startsWith(QLatin1Char('@')))
        body += QLatin1Char('@');
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case u'\\': body += QStringLiteral("\\\\"); break;
        case u'"': body += QStringLiteral("\\\""); break;
        case u'\n': body += QStringLiteral("\\n"); break;
        case u'\r': body += QStringLiteral("\\r"); break;
        case u'\t': body += QStringLiteral("\\t"); break;
        default:
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
                body += QStringLiteral("\\x%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            else
                body += ch;
        }
    }
    // Unquoted, a comma would make a list and a semicolon a comment.
    quote = quote || text.contains(QLatin1Char(',')) || text.contains(QLatin1Char(';'))
            || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    return quote ? QLatin1Char('"') + body + QLatin1Char('"') : body;
}

QString writeValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return kInvalid;
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toString();
    case QMetaType::QString:
        return escapeString(value.toString(), false);
    case QMetaType::QStringList: {
        // An empty list comes back as an invalid value, whose toStringList() is empty as well. A
        // list of one has no comma and comes back as plain text.
        const QStringList list = value.toStringList();
        if (list.isEmpty())
            return kInvalid;
        QStringList parts;
        for (const QString& item : list)
            parts << escapeString(item, true);
        return parts.join(QStringLiteral(", "));
    }
    default:
        break;
    }
    // Other types go through QDataStream. This stream and the one in readSpecial() both keep the
    // default version and have to stay alike.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return kBase64Prefix + QString::fromLatin1(bytes.toBase64()) + QLatin1Char(')');
}

QVariant readSpecial(const QString& text)
{
    if (text == kInvalid)
        return QVariant();
    if (text.startsWith(kBase64Prefix) && text.endsWith(QLatin1Char(')'))) {
        const QByteArray bytes = QByteArray::fromBase64(text.mid(kBase64Prefix.size(), text.size() - kBase64Prefix.size() - 1).toLatin1());
        QDataStream stream(bytes);
        QVariant value;
        stream >> value;
        // Bytes that do not decode fall through, and the raw text is returned.
        if (stream.status() == QDataStream::Ok)
            return value;
    }
    return text;
}

// Quotes, backslash escapes, commas between list items and a trailing
// comment, as in Qt's INI files. Plain values come back as text, as there.
QVariant readValue(const QString& raw)
{
    QStringList parts;
    QString current;
    // Spaces wait here until another character follows, so inner ones are kept and outer ones
    // dropped: "  a b  " gives "a b".
    QString pendingSpace;
    bool inQuotes = false;
    bool list = false;
    bool started = false;
    auto append = [&](QChar ch) {
        if (started)
            current += pendingSpace;
        pendingSpace.clear();
        current += ch;
        started = true;
    };
    for (int i = 0; i < raw.size(); ++i) {
        const QChar ch = raw.at(i);
        if (ch == QLatin1Char('"')) {
            // The quotes themselves are not kept; between them spaces, commas and semicolons are
            // ordinary characters, so "a, b" in quotes is one text.
            inQuotes = !inQuotes;
            if (started)
                current += pendingSpace;
            pendingSpace.clear();
            started = true;
        } else if (ch == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar next = raw.at(++i);
            switch (next.unicode()) {
            case u'n': append(QLatin1Char('\n')); break;
            case u'r': append(QLatin1Char('\r')); break;
            case u't': append(QLatin1Char('\t')); break;
            case u'a': append(QChar(0x07)); break;
            case u'b': append(QChar(0x08)); break;
            case u'f': append(QChar(0x0C)); break;
            case u'v': append(QChar(0x0B)); break;
            case u'x': {
                int digits = 0;
                // Takes at most four digits and stops at the first other character: \x41g gives
                // "Ag". No digits at all give a NUL.
                while (digits < 4 && hexValue(raw, i + 1 + digits, 1) >= 0)
                    ++digits;
                append(QChar(char16_t(digits ? hexValue(raw, i + 1, digits) : 0)));
                i += digits;
                break;
            }
            default: append(next); break;
            }
        } else if (!inQuotes && ch == QLatin1Char(';')) {
            break;
        } else if (!inQuotes && ch == QLatin1Char(',')) {
            // A trailing comma leaves an empty last item, because the part after it is added once
            // the loop ends.
            parts << current;
            current.clear();
            pendingSpace.clear();
            started = false;
            list = true;
        } else if (!inQuotes && ch.isSpace()) {
            if (started)
                pendingSpace += ch;
        } else {
            append(ch);
        }
    }
    parts << current;
    if (list)
        return parts;
    const QString text = parts.first();
    // Tested before the single @, so "@@Invalid()" reads as the text "@Invalid()" and not as a
    // special value.
    if (text.startsWith(QStringLiteral("@@")))
        return text.mid(1);
    if (text.startsWith(QLatin1Char('@')))
        return readSpecial(text);
    return text;
}

} // namespace

namespace SettingsStore {

bool readIni(QIODevice& device, QSettings::SettingsMap& map)
{
    QString text = QString::fromUtf8(device.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        // Also removes the CR of a CR LF line end.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int end = line.indexOf(QLatin1Char(']'));
            const QString name = line.mid(1, (end < 0 ? line.size() : end) - 1).trimmed();
            section = name == kQtEscapedGeneral ? QStringLiteral("general") : unescapeKey(name);
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        // Trimmed before unescaping, so a space written as %20 survives.
        QString key = unescapeKey(line.left(eq).trimmed());
        if (!section.isEmpty())
            key = section + QLatin1Char('/') + key;
        // A repeated section or key: the later one wins.
        map.insert(key, readValue(line.mid(eq + 1)));
    }
    // Lines without a key before the = were skipped, so one bad line does not lose the rest.
    return true;
}

bool writeIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    // Keys outside any group come first: after a header they would join it.
    // The map is in key order, so each section's keys follow one another.
    QString out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.key().contains(QLatin1Char('/')))
            out += escapeKey(it.key()) + QLatin1Char('=') + writeValue(it.value()) + QLatin1Char('\n');
    }
    QString current;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Only the first slash splits: a/b/c goes to section a as key b\c, which unescapeKey()
        // turns back into b/c.
        const int slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            continue;
        const QString section = it.key().left(slash);
        if (out.isEmpty() || section != current) {
            if (!out.isEmpty())
                out += QLatin1Char('\n');
            out += QLatin1Char('[') + escapeKey(section) + QStringLiteral("]\n");
            current = section;
        }
        out += escapeKey(it.key().mid(slash + 1)) + QLatin1Char('=') + writeValue(it.value()) + QLatin1Char('\n');
    }
    const QByteArray bytes = out.toUtf8();
    // A short write gives false, which tells QSettings that saving failed.
    return device.write(bytes) == bytes.size();
}

QSettings::Format format()
{
    // Static, because each registerFormat() call takes another of the few custom formats QSettings
    // has; the first call registers, later ones reuse the result.
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni, Qt::CaseSensitive);
    return registered;
}

// The caller owns the result. The two names choose the file, so they have to be set on
// QCoreApplication before the call.
QSettings* open()
{
    return new QSettings(format(), QSettings::UserScope, QCoreApplication::organizationName(),
                         QCoreApplication::applicationName());
}

} // namespace SettingsStore
