#include "core/regfile.h"

#include "core/messagetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <QStringDecoder>
#include <QSysInfo>
#include <QtEndian>

namespace RegFile {

namespace {

// Checked by Parser::run() and handed out by headerLine(), so the header written is the one
// accepted.
const QLatin1String kHeader("Windows Registry Editor Version 5.00");

// Read and parse errors: English for the log and the command line,
// errorText() shows them in the user's language.
const char* const kBadHexByte = QT_TRANSLATE_NOOP("RegFile", "bad hex byte \"%1\"");
const char* const kOldFormat = QT_TRANSLATE_NOOP("RegFile", "the older REGEDIT4 format is not supported");
const char* const kBadHeader = QT_TRANSLATE_NOOP("RegFile", "the first line is not \"%1\"");
const char* const kKeyLineEnd = QT_TRANSLATE_NOOP("RegFile", "a key line must end with \"]\"");
const char* const kUnknownRoot = QT_TRANSLATE_NOOP("RegFile", "unknown root key \"%1\"");
const char* const kBadKeyPath = QT_TRANSLATE_NOOP("RegFile", "invalid key path");
const char* const kRootKeyDelete = QT_TRANSLATE_NOOP("RegFile", "a root key cannot be deleted");
const char* const kNoClosingQuote = QT_TRANSLATE_NOOP("RegFile", "the value name has no closing quote");
const char* const kBadValueName = QT_TRANSLATE_NOOP("RegFile", "invalid value name");
const char* const kUnexpectedText = QT_TRANSLATE_NOOP("RegFile", "unexpected text \"%1\"");
const char* const kValueOutsideKey = QT_TRANSLATE_NOOP("RegFile", "a value outside a key section");
const char* const kEqualsExpected = QT_TRANSLATE_NOOP("RegFile", "\"=\" expected after the value name");
const char* const kBadString = QT_TRANSLATE_NOOP("RegFile", "malformed string data");
const char* const kBadDword = QT_TRANSLATE_NOOP("RegFile", "malformed dword data");
const char* const kUnknownData = QT_TRANSLATE_NOOP("RegFile", "unknown value data");
const char* const kBadHex = QT_TRANSLATE_NOOP("RegFile", "malformed hex data");
const char* const kBadHexType = QT_TRANSLATE_NOOP("RegFile", "malformed hex type");
const char* const kEndsInValue = QT_TRANSLATE_NOOP("RegFile", "the file ends inside a continued value");
const char* const kNoFile = QT_TRANSLATE_NOOP("RegFile", "the file does not exist");
const char* const kNotRegular = QT_TRANSLATE_NOOP("RegFile", "not a regular file");
const char* const kTooLarge = QT_TRANSLATE_NOOP("RegFile", "larger than %1 MB");
const char* const kChangedWhileRead = QT_TRANSLATE_NOOP("RegFile", "the file changed while it was read");
const char* const kOddUtf16 = QT_TRANSLATE_NOOP("RegFile", "the UTF-16 text has an odd number of bytes");
const char* const kBadEncoding = QT_TRANSLATE_NOOP("RegFile", "the text is neither UTF-16 with a byte-order mark nor UTF-8");

QString decodeUtf16(const QByteArray& bytes, qsizetype from, bool littleEndian)
{
    const qsizetype units = (bytes.size() - from) / 2;
    QString text(units, Qt::Uninitialized);
    if (littleEndian) {
        qFromLittleEndian<char16_t>(bytes.constData() + from, units, text.data());
        return text;
    }
    const auto* src = reinterpret_cast<const uchar*>(bytes.constData() + from);
    QChar* dst = text.data();
    for (qsizetype i = 0; i < units; ++i) {
        const uchar a = src[2 * i];
        const uchar b = src[2 * i + 1];
        dst[i] = QChar(littleEndian ? char16_t(a | (b << 8)) : char16_t((a << 8) | b));
    }
    return text;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Expects a character that isHexDigit() accepted; anything else falls through to the last line and
// gives a meaningless number.
int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return c.unicode() - u'A' + 10;
}

// 1 to 8 hex digits.
bool parseHexNumber(QStringView text, quint32* out)
{
    // Eight digits fill 32 bits exactly, so the shifts below cannot lose a digit. "1f" goes 0, 1,
    // 31.
    if (text.isEmpty() || text.size() > 8)
        return false;
    quint32 n = 0;
    for (QChar c : text) {
        if (!isHexDigit(c))
            return false;
        n = (n << 4) | quint32(hexValue(c));
    }
    *out = n;
    return true;
}

bool parseHexBytes(QStringView text, QByteArray* out, QString* error)
{
    out->clear();
    if (text.trimmed().isEmpty())
        return true;
    out->reserve(text.size() / 3 + 1);
    for (QStringView token : text.split(u',')) {
        token = token.trimmed();
        if (token.isEmpty() || token.size() > 2 || !isHexDigit(token[0]) || (token.size() == 2 && !isHexDigit(token[1]))) {
            *error = QString(QLatin1String(kBadHexByte)).arg(token.left(16).toString());
            return false;
        }
        int byte = hexValue(token[0]);
        if (token.size() == 2)
            byte = (byte << 4) | hexValue(token[1]);
        out->append(char(byte));
    }
    return true;
}

// Reads a quoted text starting at text[*pos] == '"'; leaves *pos after the
// closing quote. Only \\ and \" are escapes; any other backslash stays, and
// *plain tells whether there was none, so that escape() gives the text back.
// Without out, the text is only found, not copied.
bool parseQuoted(QStringView text, qsizetype* pos, QString* out, bool* plain)
{
    const QChar* s = text.data();
    const qsizetype n = text.size();
    const auto escapeAt = [&](qsizetype i) {
        return s[i] == u'\\' && i + 1 < n && (s[i + 1] == u'\\' || s[i + 1] == u'"');
    };
    const qsizetype start = *pos + 1;
    qsizetype escapes = 0;
    bool lone = false;
    qsizetype end = start;
    for (; end < n && s[end] != u'"'; ++end) {
        if (escapeAt(end)) {
            ++escapes;
            ++end;
        } else if (s[end] == u'\\') {
            lone = true;
        }
    }
    if (end >= n)
        return false;
    if (out && escapes == 0) {
        *out = QString(s + start, end - start);
    } else if (out) {
        QString unescaped(end - start - escapes, Qt::Uninitialized);
        QChar* d = unescaped.data();
        for (qsizetype i = start; i < end; ++i)
            *d++ = escapeAt(i) ? s[++i] : s[i];
        *out = std::move(unescaped);
    }
    *pos = end + 1;
    *plain = !lone;
    return true;
}

// May return text.size(), so the caller must check the result before indexing with it.
qsizetype skipSpaces(QStringView text, qsizetype pos)
{
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    return pos;
}

std::optional<RegistryHive> hiveFromFileName(QStringView name)
{
    static const struct
    {
        QLatin1String name;
        RegistryHive hive;
    } names[] = {
        {QLatin1String("HKEY_LOCAL_MACHINE"), RegistryHive::LocalMachine},
        {QLatin1String("HKEY_CURRENT_USER"), RegistryHive::CurrentUser},
        {QLatin1String("HKEY_CLASSES_ROOT"), RegistryHive::ClassesRoot},
        {QLatin1String("HKLM"), RegistryHive::LocalMachine},
        {QLatin1String("HKCU"), RegistryHive::CurrentUser},
        {QLatin1String("HKCR"), RegistryHive::ClassesRoot},
    };
    for (const auto& entry : names) {
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.hive;
    }
    return std::nullopt;
}

// Eight digits in the case the writer uses.
bool writtenDword(QStringView digits)
{
    if (digits.size() != 8)
        return false;
    for (QChar c : digits) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

class Parser
{
public:
    Parser(const QString& text, const Handler& handler, bool markExact, const bool* skipExactData)
        : m_text(text)
        , m_handler(handler)
        , m_markExact(markExact)
        , m_skipExactData(skipExactData)
    {
    }

    bool run(QString* error, int* errorLine)
    {
        nextLine(); // header
        if (m_line.trimmed() == QLatin1String("REGEDIT4"))
            return fail(QLatin1String(kOldFormat), error, errorLine);
        if (m_line.trimmed() != kHeader)
            return fail(QString(QLatin1String(kBadHeader)).arg(kHeader), error, errorLine);

        while (nextLine()) {
            const QStringView line = m_line.trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            Operation op;
            op.line = m_lineNumber;
            op.textBegin = m_lineStart;
            const bool ok = line.startsWith(u'[') ? keyLine(line, &op) : valueLine(line, &op);
            if (!ok)
                return fail(m_error, error, errorLine);
            op.textEnd = std::min(m_pos, m_text.size());
            if (!m_handler(op, &m_error)) {
                m_lineNumber = op.line;
                return fail(m_error, error, errorLine);
            }
        }
        return true;
    }

private:
    bool nextLine()
    {
        if (m_pos > m_text.size())
            return false;
        qsizetype end = m_text.indexOf(u'\n', m_pos);
        if (end < 0)
            end = m_text.size();
        qsizetype stop = end;
        m_crlf = false;
        if (stop > m_pos && m_text[stop - 1] == u'\r') {
            --stop;
            m_crlf = end < m_text.size();
        }
        m_lineStart = m_pos;
        m_line = QStringView(m_text).mid(m_pos, stop - m_pos);
        m_pos = end + 1;
        ++m_lineNumber;
        return true;
    }

    bool fail(const QString& message, QString* error, int* errorLine) const
    {
        *error = message;
        *errorLine = m_lineNumber;
        return false;
    }

    // The line as read has neither spaces around it nor another line end.
    bool bareLine(QStringView trimmed) const { return m_crlf && trimmed.size() == m_line.size(); }

    bool keyLine(QStringView line, Operation* op)
    {
        if (!line.endsWith(u']')) {
            m_error = QLatin1String(kKeyLineEnd);
            return false;
        }
        QStringView inner = line.mid(1, line.size() - 2);
        op->kind = Operation::CreateKey;
        if (inner.startsWith(u'-')) {
            op->kind = Operation::DeleteKey;
            inner = inner.mid(1);
        }
        const qsizetype slash = inner.indexOf(u'\\');
        const QStringView hiveText = slash < 0 ? inner : inner.left(slash);
        const auto hive = hiveFromFileName(hiveText);
        if (!hive) {
            m_error = QString(QLatin1String(kUnknownRoot)).arg(hiveText.left(40));
            return false;
        }
        op->hive = *hive;
        const QStringView path = slash < 0 ? QStringView() : inner.mid(slash + 1);
        int depth = 0;
        if (!validKeyPath(path, &depth)) {
            m_error = QLatin1String(kBadKeyPath);
            return false;
        }
        if (op->kind == Operation::DeleteKey && depth == 0) {
            m_error = QLatin1String(kRootKeyDelete);
            return false;
        }
        op->path = path.toString();
        op->exact = m_markExact && op->kind == Operation::CreateKey && bareLine(line)
                    && hiveText == Registry::hiveName(*hive) && (slash < 0 || !path.isEmpty());
        m_inKey = op->kind == Operation::CreateKey;
        m_hive = op->hive;
        m_path = op->path;
        return true;
    }

    bool valueLine(QStringView line, Operation* op)
    {
        qsizetype pos = 0;
        bool exact = m_markExact && bareLine(line);
        if (line.startsWith(u'@')) {
            pos = 1;
        } else if (line.startsWith(u'"')) {
            bool plain = false;
            if (!parseQuoted(line, &pos, &op->value.name, &plain)) {
                m_error = QLatin1String(kNoClosingQuote);
                return false;
            }
            if (op->value.name.size() > maxValueNameLength) {
                m_error = QLatin1String(kBadValueName);
                return false;
            }
            // The default value is written as @.
            exact = exact && plain && !op->value.name.isEmpty();
        } else {
            m_error = QString(QLatin1String(kUnexpectedText)).arg(line.left(40).toString());
            return false;
        }
        if (!m_inKey) {
            m_error = QLatin1String(kValueOutsideKey);
            return false;
        }
        exact = exact && pos + 1 < line.size() && line[pos] == u'=' && line[pos + 1] != u' ' && line[pos + 1] != u'\t';
        pos = skipSpaces(line, pos);
        if (pos >= line.size() || line[pos] != u'=') {
            m_error = QLatin1String(kEqualsExpected);
            return false;
        }
        pos = skipSpaces(line, pos + 1);
        const QStringView data = line.mid(pos);
        op->hive = m_hive;
        op->path = m_path;

        if (data == u"-") {
            op->kind = Operation::DeleteValue;
            exact = false;
        } else if (data.startsWith(u'"')) {
            qsizetype end = 0;
            QString text;
            bool plain = false;
            const bool mayLeaveOut = exact && m_skipExactData && *m_skipExactData;
            if (!parseQuoted(data, &end, mayLeaveOut ? nullptr : &text, &plain) || end != data.size()) {
                m_error = QLatin1String(kBadString);
                return false;
            }
            // Escapes concern only backslashes and quotes, so the quoted text
            // holds the same NULs and CRs as the data.
            const QStringView quoted = data.mid(1, end - 2);
            exact = exact && plain && !quoted.contains(QChar(0)) && !quoted.contains(u'\r');
            op->kind = Operation::SetValue;
            op->value.type = RegistryType::String;
            if (mayLeaveOut && exact) {
                op->dataLeftOut = true;
            } else {
                if (mayLeaveOut) {
                    end = 0;
                    parseQuoted(data, &end, &text, &plain);
                }
                op->value.data = Registry::stringData(text);
            }
        } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            quint32 number = 0;
            if (!parseHexNumber(data.mid(6), &number)) {
                m_error = QLatin1String(kBadDword);
                return false;
            }
            op->kind = Operation::SetValue;
            op->value.type = RegistryType::DWord;
            op->value.data.resize(4);
            qToLittleEndian(number, op->value.data.data());
            exact = exact && data.startsWith(QLatin1String("dword:")) && writtenDword(data.mid(6));
        } else if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            if (!parseHex(data, &op->value))
                return false;
            op->kind = Operation::SetValue;
            // Rare enough to check by writing it.
            exact = exact && m_crlf
                    && QStringView(m_text).mid(op->textBegin, m_pos - op->textBegin)
                           == QString(RegFile::valueLine(op->value) + QLatin1String("\r\n"));
        } else {
            m_error = QLatin1String(kUnknownData);
            return false;
        }
        op->exact = exact;
        return true;
    }

    // hex:, hex(N): with the byte list, which may continue on the lines
    // below after a trailing backslash.
    bool parseHex(QStringView data, RegistryValue* value)
    {
        qsizetype colon = data.indexOf(u':');
        if (colon < 0) {
            m_error = QLatin1String(kBadHex);
            return false;
        }
        const QStringView prefix = data.left(colon);
        quint32 type = RegistryType::Binary;
        if (prefix.size() > 3) {
            if (prefix[3] != u'(' || !prefix.endsWith(u')') || !parseHexNumber(prefix.mid(4, prefix.size() - 5), &type)) {
                m_error = QLatin1String(kBadHexType);
                return false;
            }
        }
        QString bytes = data.mid(colon + 1).toString();
        while (bytes.endsWith(u'\\')) {
            bytes.chop(1);
            if (!nextLine()) {
                m_error = QLatin1String(kEndsInValue);
                return false;
            }
            bytes += m_line.trimmed();
        }
        value->type = type;
        return parseHexBytes(bytes, &value->data, &m_error);
    }

    const QString& m_text;
    const Handler& m_handler;
    const bool m_markExact;
    const bool* m_skipExactData;
    qsizetype m_pos = 0;
    qsizetype m_lineStart = 0;
    bool m_crlf = false;
    QStringView m_line;
    int m_lineNumber = 0;
    QString m_error;
    bool m_inKey = false;
    RegistryHive m_hive = RegistryHive::CurrentUser;
    QString m_path;
};

void appendHex(QString* out, uchar byte)
{
    static const char digits[] = "0123456789abcdef";
    out->append(QLatin1Char(digits[byte >> 4]));
    out->append(QLatin1Char(digits[byte & 15]));
}

// A string the quoted form gives back byte for byte.
bool quotable(const QByteArray& data, QString* text)
{
    // The data must be whole UTF-16 units ending in a zero unit, because the quoted form does not
    // show that terminator. The bytes 00 00 alone are a valid empty string.
    if (data.size() < 2 || data.size() % 2 != 0)
        return false;
    const QString units = decodeUtf16(data, 0, true);
    if (units.back() != QChar(0))
        return false;
    *text = units.left(units.size() - 1);
    for (QChar c : *text) {
        // A line break would split the line being written, and an inner zero has no quoted form;
        // valueLine() then writes the bytes as hex instead.
        if (c == QChar(0) || c == u'\r' || c == u'\n')
            return false;
    }
    return true;
}

} // namespace

namespace {

QString tooLarge()
{
    return QString(QLatin1String(kTooLarge)).arg(maxFileBytes / (1024 * 1024));
}

bool openBounded(QFile* file, QString* error)
{
    const QFileInfo info(file->fileName());
    if (!info.exists()) {
        *error = QLatin1String(kNoFile);
        return false;
    }
    if (!info.isFile()) {
        *error = QLatin1String(kNotRegular);
        return false;
    }
    if (info.size() > maxFileBytes) {
        *error = tooLarge();
        return false;
    }
    if (!file->open(QIODevice::ReadOnly)) {
        *error = file->errorString();
        return false;
    }
    return true;
}

} // namespace

bool readFile(const QString& filePath, QByteArray* bytes, QString* error)
{
    QFile file(filePath);
    if (!openBounded(&file, error))
        return false;
    // Bounded again in case the file grew after the check.
    *bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    if (bytes->size() > maxFileBytes) {
        *error = tooLarge();
        return false;
    }
    return true;
}

bool readFile(const QString& filePath, QString* text, QString* error, int* errorLine)
{
    *errorLine = 0;
    QFile file(filePath);
    if (!openBounded(&file, error))
        return false;
    const QByteArray start = file.peek(2);
    const qint64 size = file.size();
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || start != QByteArrayLiteral("\xff\xfe") || size % 2 != 0) {
        QByteArray bytes;
        if (!readFile(filePath, &bytes, error))
            return false;
        *errorLine = 1;
        return decode(bytes, text, error);
    }
    // The writer's own form goes straight into the text, without a copy.
    text->resize((size - 2) / 2);
    const qint64 wanted = size - 2;
    if (!file.skip(2) || file.read(reinterpret_cast<char*>(text->data()), wanted) != wanted || !file.atEnd()) {
        *error = file.error() != QFileDevice::NoError ? file.errorString()
                                                      : QLatin1String(kChangedWhileRead);
        text->clear();
        return false;
    }
    return true;
}

QString errorText(const QString& error)
{
    return MessageText::translated("RegFile",
                                   {kBadHexByte, kOldFormat, kBadHeader, kKeyLineEnd, kUnknownRoot, kBadKeyPath,
                                    kRootKeyDelete, kNoClosingQuote, kBadValueName, kUnexpectedText, kValueOutsideKey,
                                    kEqualsExpected, kBadString, kBadDword, kUnknownData, kBadHex, kBadHexType,
                                    kEndsInValue, kNoFile, kNotRegular, kTooLarge, kChangedWhileRead, kOddUtf16,
                                    kBadEncoding},
                                   error);
}

QString headerLine()
{
    return kHeader;
}

bool decode(const QByteArray& bytes, QString* text, QString* error)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        if (bytes.size() % 2 != 0) {
            *error = QLatin1String(kOddUtf16);
            return false;
        }
        *text = decodeUtf16(bytes, 2, b[0] == 0xFF);
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder.decode(bytes);
    if (decoder.hasError()) {
        *error = QLatin1String(kBadEncoding);
        return false;
    }
    if (text->startsWith(QChar(0xFEFF)))
        text->remove(0, 1);
    return true;
}

bool read(const QString& text, const Handler& handler, bool markExact, QString* error, int* errorLine,
          const bool* skipExactData)
{
    Parser parser(text, handler, markExact, skipExactData);
    return parser.run(error, errorLine);
}

Document parse(const QByteArray& bytes)
{
    QString text;
    Document doc;
    if (!decode(bytes, &text, &doc.error)) {
        doc.errorLine = 1;
        return doc;
    }
    return parse(text);
}

Document parse(const QString& text)
{
    Document doc;
    const Handler keep = [&doc](const Operation& op, QString*) {
        doc.operations.append(op);
        return true;
    };
    if (!read(text, keep, false, &doc.error, &doc.errorLine))
        doc.operations.clear();
    return doc;
}

// Keeps going after a failure, reports only the first one and returns false if there was one.
// Nothing is undone here, so a caller wanting all or nothing must group the changes on the target.
// document.error is not looked at: a failed parse has no operations and would return true, so
// check it first.
bool apply(const Document& document, RegistryBackend& target, QString* error, int* errorLine)
{
    bool ok = true;
    auto failed = [&](const Operation& op, const QString& what) {
        if (ok) {
            if (error)
                *error = QStringLiteral("%1 %2\\%3").arg(what, Registry::hiveName(op.hive), op.path);
            if (errorLine)
                *errorLine = op.line;
        }
        ok = false;
    };
    // Order matters: "[-K]" followed by "[K]" empties the key and creates it again.
    for (const Operation& op : document.operations) {
        switch (op.kind) {
        case Operation::CreateKey:
            if (!target.createKey(op.hive, op.path))
                failed(op, QStringLiteral("could not create the key"));
            break;
        case Operation::DeleteKey:
            // A key that is already absent counts as deleted, so applying the same file twice
            // succeeds; values below follow the same rule.
            if (target.keyExists(op.hive, op.path) && !target.deleteKey(op.hive, op.path))
                failed(op, QStringLiteral("could not delete the key"));
            break;
        case Operation::SetValue:
            if (!target.setValue(op.hive, op.path, op.value))
                failed(op, QStringLiteral("could not set value \"%1\" in").arg(op.value.name));
            break;
        case Operation::DeleteValue:
            if (target.value(op.hive, op.path, op.value.name) && !target.deleteValue(op.hive, op.path, op.value.name))
                failed(op, QStringLiteral("could not delete value \"%1\" in").arg(op.value.name));
            break;
        }
    }
    return ok;
}

bool nextKeyName(QStringView path, qsizetype* from, QStringView* name)
{
    if (path.isEmpty() || *from > path.size())
        return false;
    qsizetype end = path.indexOf(u'\\', *from);
    if (end < 0)
        end = path.size();
    *name = path.mid(*from, end - *from);
    *from = end + 1;
    return true;
}

bool validKeyPath(QStringView path, int* depth)
{
    *depth = 0;
    qsizetype from = 0;
    QStringView name;
    while (nextKeyName(path, &from, &name)) {
        if (name.isEmpty() || name.size() > maxKeyNameLength || ++*depth > maxKeyDepth)
            return false;
        for (QChar c : name) {
            if (c == u'\r' || c == u'\n' || c == QChar(0))
                return false;
        }
    }
    return true;
}

bool splitKeyPath(const QString& path, QStringList* names)
{
    names->clear();
    int depth = 0;
    if (!validKeyPath(path, &depth))
        return false;
    if (depth > 0)
        *names = path.split(QLatin1Char('\\'));
    return true;
}

QString escape(const QString& text)
{
    // Most names and data hold neither character; the copy is then shared.
    if (!text.contains(QLatin1Char('\\')) && !text.contains(QLatin1Char('"')))
        return text;
    QString out = text;
    // Backslashes must be doubled first. The other way round, the backslash added before a quote
    // would be doubled too, and the quote would end the text when read back.
    out.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    out.replace(QLatin1String("\""), QLatin1String("\\\""));
    return out;
}

QString keyLine(const QString& hiveName, const QString& path)
{
    return path.isEmpty() ? QStringLiteral("[%1]").arg(hiveName)
                          : QLatin1Char('[') + hiveName + QLatin1Char('\\') + path + QLatin1Char(']');
}

QString keyLine(RegistryHive hive, const QString& path)
{
    return keyLine(Registry::hiveName(hive), path);
}

// Breaks come after a comma, in the form parseHex() joins again. The first line is counted from
// zero, without the value name and prefix the caller puts before it.
QString hexBytes(const QByteArray& data)
{
    QString out;
    out.reserve(data.size() * 3 + data.size() / 8);
    int column = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i > 0) {
            out.append(QLatin1Char(','));
            ++column;
            // The column is 3n after n bytes and a comma, so the first line breaks at 72, after 24
            // bytes. Later lines start at 2 for the indent and break at 71, after 23.
            if (column > 70) {
                out.append(QLatin1String("\\\r\n  "));
                column = 2;
            }
        }
        appendHex(&out, uchar(data[i]));
        column += 2;
    }
    return out;
}

// Uses the readable forms only where they lose nothing, and hex otherwise. The result has no line
// end, though long hex data contains line breaks of its own.
QString valueLine(const RegistryValue& value)
{
    QString line = value.name.isEmpty() ? QStringLiteral("@") : QLatin1Char('"') + escape(value.name) + QLatin1Char('"');
    line += QLatin1Char('=');
    QString text;
    if (value.type == RegistryType::String && quotable(value.data, &text))
        return line + QLatin1Char('"') + escape(text) + QLatin1Char('"');
    // Data of this type with another length falls through to hex with its type number, which keeps
    // the bytes as they are.
    if (value.type == RegistryType::DWord && value.data.size() == 4)
        return line + QStringLiteral("dword:%1").arg(qFromLittleEndian<quint32>(value.data.constData()), 8, 16, QLatin1Char('0'));
    if (value.type == RegistryType::Binary)
        line += QLatin1String("hex:");
    else
        line += QStringLiteral("hex(%1):").arg(value.type, 0, 16);
    return line + hexBytes(value.data);
}

// Starts with the little-endian mark that parse() recognizes.
QByteArray encode(const QString& text)
{
    QByteArray bytes("\xff\xfe", 2);
    appendEncoded(&bytes, text);
    return bytes;
}

void appendEncoded(QByteArray* out, const QString& text)
{
    const qsizetype start = out->size();
    out->resize(start + text.size() * 2);
    qToLittleEndian<char16_t>(text.constData(), text.size(), out->data() + start);
}

} // namespace RegFile
