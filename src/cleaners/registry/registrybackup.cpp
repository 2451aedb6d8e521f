#include "cleaners/registry/registrybackup.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace RegistryBackup {

namespace {

const QString kEol = QString::fromUtf16(kLineEnd);
const char kDigits[] = "0123456789abcdef";

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// A key path the format cannot carry (a line break would end the bracket
// line) is treated like a key that cannot be read.
bool writableKeyPath(const QString& path)
{
    return !hasLineBreak(path);
}

// The quoted string form holds only plain NUL-terminated text; anything
// else goes out as hex(1) so that importing gives back the same bytes.
bool plainStringData(const QByteArray& data, QString* text)
{
    if (data.size() < 2 || data.size() % 2 != 0)
        return false;
    const int units = int(data.size() / 2);
    const auto* raw = reinterpret_cast<const uchar*>(data.constData());
    QString result;
    result.reserve(units - 1);
    for (int i = 0; i < units; ++i) {
        const char16_t unit = char16_t(raw[2 * i] | (raw[2 * i + 1] << 8));
        if (i == units - 1) {
            if (unit != 0)
                return false;
            *text = result;
            return true;
        }
        if (unit == 0 || unit == u'\r' || unit == u'\n')
            return false;
        result.append(QChar(unit));
    }
    return false;
}

QString hexData(quint32 type, const QByteArray& data)
{
    const QString prefix = type == RegistryType::Binary
        ? QStringLiteral("=hex:")
        : QStringLiteral("=hex(%1):").arg(type, 0, 16);
    return prefix + hexBytes(data);
}

QString dataPart(const RegistryValue& value)
{
    switch (value.type) {
    case RegistryType::String: {
        QString text;
        if (plainStringData(value.data, &text))
            return QStringLiteral("=\"") + escaped(text) + QLatin1Char('"');
        break;
    }
    case RegistryType::DWord:
        if (value.data.size() == 4) {
            const auto* raw = reinterpret_cast<const uchar*>(value.data.constData());
            const quint32 number = quint32(raw[0]) | quint32(raw[1]) << 8 | quint32(raw[2]) << 16
                | quint32(raw[3]) << 24;
            return QStringLiteral("=dword:%1").arg(number, 8, 16, QLatin1Char('0'));
        }
        break;
    default:
        break;
    }
    return hexData(value.type, value.data);
}

QString bracketLine(const QString& fileHive, const QString& path)
{
    return QLatin1Char('[') + fileHive + QLatin1Char('\\') + path + QLatin1Char(']') + kEol;
}

} // namespace

QString escaped(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    result.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return result;
}

QString hexBytes(const QByteArray& data)
{
    QString result;
    result.reserve(data.size() * 3 + data.size() / 23 * 5);
    int column = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i > 0) {
            result += QLatin1Char(',');
            ++column;
        }
        if (column > 70) {
            result += QLatin1Char('\\') + kEol + QLatin1String("  ");
            column = 2;
        }
        const auto byte = uchar(data.at(i));
        result += QLatin1Char(kDigits[byte >> 4]);
        result += QLatin1Char(kDigits[byte & 0xf]);
        column += 2;
    }
    return result;
}

QString valueLine(const RegistryValue& value)
{
    if (hasLineBreak(value.name))
        return QString();
    const QString name = value.name.isEmpty()
        ? QStringLiteral("@")
        : QLatin1Char('"') + escaped(value.name) + QLatin1Char('"');
    return name + dataPart(value);
}

QString commentLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("; ") + line + kEol;
}

QString keyTree(RegistryHive hive, const QString& fileHive, const QString& path)
{
    QList<RegistryValue> values;
    if (!writableKeyPath(path) || !Registry::backend().values(hive, path, &values))
        return QString();
    QString section = bracketLine(fileHive, path);
    for (const RegistryValue& value : values) {
        const QString line = valueLine(value);
        if (!line.isEmpty())
            section += line + kEol;
    }
    section += kEol;
    for (const QString& sub : Registry::backend().subKeys(hive, path))
        section += keyTree(hive, fileHive, path + QLatin1Char('\\') + sub);
    return section;
}

QString valueSection(RegistryHive hive, const QString& fileHive, const QString& path, const QString& name)
{
    if (!writableKeyPath(path))
        return QString();
    const std::optional<RegistryValue> value = Registry::backend().value(hive, path, name);
    if (!value)
        return QString();
    const QString line = valueLine(*value);
    if (line.isEmpty())
        return QString();
    return bracketLine(fileHive, path) + line + kEol + kEol;
}

bool writeFile(const QString& path, const QString& content, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(content);
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace RegistryBackup
