/*
 * Reads autostart settings from a desktop entry file and switches the entry on or off with as
 * little change to the text as possible. The content is split into lines that keep their own
 * terminators, so joining them again returns untouched lines byte for byte. read and switched both
 * work on the first [Desktop Entry] group and return nothing when there is none. execProgram picks
 * the program out of an Exec value that read has already unescaped.
 */
#include "startup/desktopentry.h"

#include <QList>

namespace DesktopEntry {

namespace {

const QByteArray kGroup = QByteArrayLiteral("[Desktop Entry]");
const QByteArray kHidden = QByteArrayLiteral("Hidden");
const QByteArray kGnome = QByteArrayLiteral("X-GNOME-Autostart-enabled");

struct Line
{
    QByteArray text; // without its terminator
    QByteArray end;  // "\n", "\r\n" or empty for a last line without one
};

QList<Line> splitLines(const QByteArray& content)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        if (newline < 0) {
            lines.append({content.mid(start), QByteArray()});
            break;
        }
        qsizetype textEnd = newline;
        // For "a\r\n" the text is "a" and the end is "\r\n". A '\r' elsewhere in a line stays part
        // of the text.
        if (textEnd > start && content[textEnd - 1] == '\r')
            --textEnd;
        lines.append({content.mid(start, textEnd - start), content.mid(textEnd, newline + 1 - textEnd)});
        start = newline + 1;
    }
    return lines;
}

QByteArray joinLines(const QList<Line>& lines)
{
    QByteArray out;
    for (const Line& line : lines)
        out += line.text + line.end;
    return out;
}

bool isGroupHeader(const QByteArray& text)
{
    const QByteArray trimmed = text.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// The lines [first, last) of the [Desktop Entry] group, the header excluded.
bool findGroup(const QList<Line>& lines, qsizetype* first, qsizetype* last)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].text.trimmed() != kGroup)
            continue;
        qsizetype end = i + 1;
        // The group runs to the next header of whatever name, or to the end of the file, so keys
        // of later groups are left alone.
        while (end < lines.size() && !isGroupHeader(lines[end].text))
            ++end;
        *first = i + 1;
        *last = end;
        return true;
    }
    return false;
}

QByteArray keyOf(const QByteArray& text)
{
    const qsizetype eq = text.indexOf('=');
    // Comments and lines without '=' give an empty key, which matches none of the keys looked for.
    // "Name[de]=X" gives "Name[de]", so a translated name does not replace the plain one.
    return eq < 0 || text.trimmed().startsWith('#') ? QByteArray() : text.left(eq).trimmed();
}

QByteArray valueOf(const QByteArray& text)
{
    // Meaningful only for a line with '='; without one, the whole line comes back. Callers check
    // the key first.
    return text.mid(text.indexOf('=') + 1).trimmed();
}

// A string value with the desktop file's own escapes undone.
QString unescaped(const QByteArray& value)
{
    const QString text = QString::fromUtf8(value);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != QLatin1Char('\\') || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Consumes the escaped character too, so that an escaped backslash followed by 's' gives a
        // backslash and an 's', not a space.
        const QChar next = text[++i];
        if (next == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else
            out += next;
    }
    return out;
}

// The value replaced in place, the spacing around it kept.
void setValue(Line* line, const QByteArray& value)
{
    const QByteArray& text = line->text;
    // The line must contain '='. In "Hidden = true " the value spans positions 9 to 12, and
    // setting "false" gives "Hidden = false ".
    const qsizetype eq = text.indexOf('=');
    qsizetype begin = eq + 1;
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    qsizetype end = text.size();
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    line->text = text.left(begin) + value + text.mid(end);
}

qsizetype findKey(const QList<Line>& lines, qsizetype first, qsizetype last, const QByteArray& key)
{
    for (qsizetype i = first; i < last; ++i) {
        if (keyOf(lines[i].text) == key)
            return i;
    }
    return -1;
}

} // namespace

std::optional<Fields> read(const QByteArray& content)
{
    const QList<Line> lines = splitLines(content);
    qsizetype first = 0;
    qsizetype last = 0;
    if (!findGroup(lines, &first, &last))
        return std::nullopt;
    Fields fields;
    for (qsizetype i = first; i < last; ++i) {
        const QByteArray key = keyOf(lines[i].text);
        const QByteArray value = valueOf(lines[i].text);
        if (key == "Name")
            fields.name = unescaped(value);
        else if (key == "Exec")
            fields.exec = unescaped(value);
        else if (key == kHidden && value == "true")
            fields.enabled = false;
        else if (key == kGnome && value == "false")
            fields.enabled = false;
    }
    return fields;
}

std::optional<QByteArray> switched(const QByteArray& content, bool enabled)
{
    QList<Line> lines = splitLines(content);
    qsizetype first = 0;
    qsizetype last = 0;
    if (!findGroup(lines, &first, &last))
        return std::nullopt;
    const qsizetype hidden = findKey(lines, first, last, kHidden);
    const qsizetype gnome = findKey(lines, first, last, kGnome);

    if (enabled) {
        // Both keys are checked, because either one alone keeps the entry off. Only a value that
        // disables is rewritten; a missing key is not added.
        if (hidden >= 0 && valueOf(lines[hidden].text) == "true")
            setValue(&lines[hidden], "false");
        if (gnome >= 0 && valueOf(lines[gnome].text) == "false")
            setValue(&lines[gnome], "true");
        return joinLines(lines);
    }

    // The group was found above, so read has a value to return here. An entry that is already off
    // comes back unchanged.
    if (!read(content)->enabled)
        return content;
    // An existing line is reused before a new one is added, with Hidden taking precedence.
    if (hidden >= 0) {
        setValue(&lines[hidden], "true");
    } else if (gnome >= 0) {
        setValue(&lines[gnome], "false");
    } else {
        // After the group's last non-empty line, in the file's line ending.
        qsizetype at = last;
        // Blank lines that separate this group from the next stay behind the new line.
        while (at > first && lines[at - 1].text.trimmed().isEmpty())
            --at;
        const qsizetype previous = at - 1; // the header when the group is empty
        QByteArray eol = QByteArrayLiteral("\n");
        // The first terminator in the file sets the style; "\n" remains for a file that has none.
        for (const Line& line : std::as_const(lines)) {
            if (!line.end.isEmpty()) {
                eol = line.end;
                break;
            }
        }
        Line added{kHidden + "=true", lines[previous].end};
        // The previous line was the unterminated end of the file. It gets a terminator and the new
        // line goes without, so "Name=A" becomes "Name=A\nHidden=true" and the file still ends
        // without a newline.
        if (lines[previous].end.isEmpty()) {
            lines[previous].end = eol;
            added.end.clear();
        }
        lines.insert(at, added);
    }
    return joinLines(lines);
}

QString execProgram(const QString& exec)
{
    const QString text = exec.trimmed();
    // A quoted program may contain spaces: "/opt/my app/run" %U gives /opt/my app/run. A backslash
    // takes the next character literally, and a missing closing quote takes the rest of the text.
    if (text.startsWith(QLatin1Char('"'))) {
        QString word;
        for (qsizetype i = 1; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\\') && i + 1 < text.size()) {
                word += text[++i];
            } else if (c == QLatin1Char('"')) {
                break;
            } else {
                word += c;
            }
        }
        // In an Exec value "%%" stands for one percent sign.
        return word.replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    // Unquoted, the program ends at the first space: "viewer %u" gives "viewer". Empty text gives
    // an empty string.
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    QString word = space < 0 ? text : text.left(space);
    return word.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace DesktopEntry
