#include "core/registry.h"

#include "core/logger.h"
#include "core/portableregistry.h"
#include "core/regfile.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

#ifdef Q_OS_WIN
#include "core/windowsregistry_win.h"
#endif

bool RegistryBackend::beginChanges(QString* error)
{
    Q_UNUSED(error);
    return true;
}

bool RegistryBackend::commitChanges(QString* error)
{
    Q_UNUSED(error);
    return true;
}

void RegistryBackend::rollbackChanges()
{
}

namespace Registry {

namespace {

// Guards the pointer, not the registry behind it: the lock is gone once backend() has returned its
// reference.
QMutex s_backendMutex;
std::unique_ptr<RegistryBackend> s_backend;

std::unique_ptr<RegistryBackend> createDefaultBackend()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<PortableRegistry>(PortableRegistry::defaultFilePath());
#endif
}

// Joins each pair of bytes into one UTF-16 unit, low byte first: 41 00 42 00 00 00 43 00 gives
// "AB". An odd last byte is ignored, and data without a NUL is read to its end. The uchar casts
// prevent sign extension of bytes from 0x80 up.
QString textUpToNul(const QByteArray& data)
{
    const qsizetype units = data.size() / 2;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = char16_t(uchar(data[2 * i]) | (uchar(data[2 * i + 1]) << 8));
        if (u == 0)
            break;
        text.append(QChar(u));
    }
    return text;
}

// Applies the whole document as one group: a registry that can take
// changes back is left as it was when any of them fails.
bool applyDocument(RegistryBackend& target, const RegFile::Document& doc, const QString& source, QString* errorMessage)
{
    QString error;
    int line = 0;
    if (!doc.ok()) {
        error = doc.error;
        line = doc.errorLine;
    } else {
        // Lives only in this block: when apply() fails, the destructor rolls back before the
        // failure is logged below. line stays 0 when the group cannot begin, so that message has
        // no line prefix.
        ChangeGroup changes(target);
        if (!changes.isOpen()) {
            error = changes.error();
        } else if (RegFile::apply(doc, target, &error, &line)) {
            if (changes.commit())
                return true;
            error = changes.error();
        }
    }
    const QString message = line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(error) : error;
    Logger::instance()->warning(QStringLiteral("Registry import of %1 failed at %2").arg(source, message));
    if (errorMessage)
        *errorMessage = message;
    return false;
}

// One text per thread, so a failure on one thread cannot replace the reason another is about to
// read.
thread_local QString t_lastError;

} // namespace

QString lastError()
{
    return t_lastError;
}

void setLastError(const QString& reason)
{
    t_lastError = reason;
}

ChangeGroup::ChangeGroup(RegistryBackend& registry)
    : m_registry(registry)
{
    m_open = m_registry.beginChanges(&m_error);
}

ChangeGroup::~ChangeGroup()
{
    if (m_open)
        m_registry.rollbackChanges();
}

bool ChangeGroup::commit()
{
    if (!m_open)
        return false;
    // Cleared before the commit, so the destructor does not roll back after it, whatever
    // commitChanges returns, and a second commit() returns false.
    m_open = false;
    return m_registry.commitChanges(&m_error);
}

RegistryBackend& backend()
{
    QMutexLocker locker(&s_backendMutex);
    if (!s_backend)
        s_backend = createDefaultBackend();
    return *s_backend;
}

// Destroys the previous registry, so no reference taken earlier from backend() may be used after
// this. With a null replacement the next backend() call creates the default one again.
void setBackend(std::unique_ptr<RegistryBackend> replacement)
{
    QMutexLocker locker(&s_backendMutex);
    s_backend = std::move(replacement);
}

QVariant readValue(RegistryHive hive, const QString& path, const QString& name)
{
    const std::optional<RegistryValue> value = backend().value(hive, path, name);
    if (!value)
        return QVariant();
    switch (value->type) {
    case RegistryType::String:
    case RegistryType::ExpandString:
        return textUpToNul(value->data);
    case RegistryType::Binary:
        return value->data;
    case RegistryType::DWord:
        // The conversion reads four bytes whatever the size, so shorter data has to be turned away
        // first. Longer data counts by its first four: 0A 00 00 00 gives 10.
        if (value->data.size() < 4)
            return QVariant();
        return qFromLittleEndian<quint32>(value->data.constData());
    case RegistryType::QWord:
        if (value->data.size() < 8)
            return QVariant();
        return qFromLittleEndian<qint64>(value->data.constData());
    default:
        return QVariant();
    }
}

QString readString(RegistryHive hive, const QString& path, const QString& name)
{
    // The cases below match the types readValue() returns; a new type there needs a case here, or
    // it reads as an empty text.
    const QVariant value = readValue(hive, path, name);
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
    case QMetaType::UInt: return QString::number(value.toUInt());
    case QMetaType::LongLong: return QString::number(value.toLongLong());
    default: return QString();
    }
}

bool writeString(RegistryHive hive, const QString& path, const QString& name, const QString& text)
{
    return backend().setValue(hive, path, RegistryValue{name, RegistryType::String, stringData(text)});
}

std::optional<RegistryHive> hiveFromName(const QString& name)
{
    if (name == QLatin1String("HKEY_LOCAL_MACHINE") || name == QLatin1String("HKLM"))
        return RegistryHive::LocalMachine;
    if (name == QLatin1String("HKEY_CURRENT_USER") || name == QLatin1String("HKCU"))
        return RegistryHive::CurrentUser;
    if (name == QLatin1String("HKEY_CLASSES_ROOT") || name == QLatin1String("HKCR"))
        return RegistryHive::ClassesRoot;
    return std::nullopt;
}

QString hiveName(RegistryHive hive)
{
    switch (hive) {
    case RegistryHive::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryHive::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryHive::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    }
    return QString();
}

QByteArray stringData(const QString& text)
{
    QByteArray data((text.size() + 1) * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.constData(), text.size(), data.data());
    data[data.size() - 2] = '\0';
    data[data.size() - 1] = '\0';
    return data;
}

bool importFile(const QString& filePath, QString* errorMessage)
{
    return importFile(backend(), filePath, errorMessage);
}

bool importFile(RegistryBackend& target, const QString& filePath, QString* errorMessage)
{
    const QString shown = QDir::toNativeSeparators(filePath);
    QByteArray bytes;
    QString reason;
    if (!RegFile::readFile(filePath, &bytes, &reason)) {
        // applyDocument() logs its own failures but is not reached here, so this one is logged on
        // the spot.
        const QString message = QStringLiteral("cannot open the file: %1").arg(reason);
        Logger::instance()->warning(QStringLiteral("Registry import of %1 failed: %2").arg(shown, message));
        if (errorMessage)
            *errorMessage = message;
        return false;
    }
    const bool ok = applyDocument(target, RegFile::parse(bytes), shown, errorMessage);
    if (ok)
        Logger::instance()->info(QStringLiteral("Registry file imported: %1").arg(shown));
    return ok;
}

bool importText(RegistryBackend& target, const QString& text, QString* errorMessage)
{
    return applyDocument(target, RegFile::parse(text), QStringLiteral("text"), errorMessage);
}

} // namespace Registry
