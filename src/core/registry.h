#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// The three predefined keys the program works below.
enum class RegistryHive { LocalMachine, CurrentUser, ClassesRoot };

// Value type numbers as the registry stores them.
namespace RegistryType {
enum : quint32 {
    None = 0,
    String = 1,
    ExpandString = 2,
    Binary = 3,
    DWord = 4,
    DWordBigEndian = 5,
    Link = 6,
    MultiString = 7,
    QWord = 11,
};
}

struct RegistryValue
{
    QString name;      // empty: the key's default value
    quint32 type = RegistryType::None;
    QByteArray data;   // raw bytes as stored; strings are UTF-16LE with their NUL
};

// One registry as the program sees it. Key paths are below the hive, with
// backslashes; an empty path is the hive itself. Names compare without regard
// to case. Every call opens and closes what it needs; nothing stays open.
// Implementations are safe to call from several threads.
class RegistryBackend
{
public:
    virtual ~RegistryBackend() = default;

    virtual bool keyExists(RegistryHive hive, const QString& path) const = 0;
    // Subkey names in enumeration order; empty when the key cannot be opened.
    virtual QStringList subKeys(RegistryHive hive, const QString& path) const = 0;
    // Value names in enumeration order; the default value, when set, is "".
    virtual QStringList valueNames(RegistryHive hive, const QString& path) const = 0;
    // Every value with type and data, in enumeration order; false when the
    // key cannot be opened.
    virtual bool values(RegistryHive hive, const QString& path, QList<RegistryValue>* out) const = 0;
    virtual std::optional<RegistryValue> value(RegistryHive hive, const QString& path, const QString& name) const = 0;

    // Creates the key and its parents as needed.
    virtual bool createKey(RegistryHive hive, const QString& path) = 0;
    // Creates the key as needed and sets the value.
    virtual bool setValue(RegistryHive hive, const QString& path, const RegistryValue& value) = 0;
    virtual bool deleteValue(RegistryHive hive, const QString& path, const QString& name) = 0;
    // Deletes the key with everything below it.
    virtual bool deleteKey(RegistryHive hive, const QString& path) = 0;

    // One operation's changes (a clean, an import, a switch) as one unit.
    // Between begin and commit the changes are kept and saved once, at
    // commit; rollback drops them all. Nested groups join the outermost one.
    // A registry that writes every change through at once (Windows) keeps
    // the defaults: nothing to save, nothing it can take back.
    virtual bool beginChanges(QString* error);
    virtual bool commitChanges(QString* error);
    virtual void rollbackChanges();
    // Whether rollbackChanges() really restores the state before begin.
    virtual bool canRollBack() const { return false; }
    // Takes in what another process changed since this one read the
    // registry; called at the start of an operation that reads a lot.
    virtual void refresh() {}
    // The file the registry lives in, when it lives in one.
    virtual QString storageFile() const { return QString(); }
    // Why the registry cannot be used at all; empty when it can.
    virtual QString unusableReason() const { return QString(); }
};

namespace Registry {

// The registry every part of the program uses: the Windows registry on
// Windows, the portable stand-in elsewhere.
RegistryBackend& backend();
// Replaces the registry for the rest of the process (tests).
void setBackend(std::unique_ptr<RegistryBackend> backend);

// Typed reading: REG_SZ and REG_EXPAND_SZ as text up to the first NUL,
// unexpanded; REG_BINARY as bytes; REG_DWORD as quint32; REG_QWORD as qint64;
// anything else or a missing key or value as an invalid variant.
QVariant readValue(RegistryHive hive, const QString& path, const QString& name);
// readValue() in text form: numbers in decimal, bytes as UTF-8, invalid as "".
QString readString(RegistryHive hive, const QString& path, const QString& name);
// Writes a REG_SZ value.
bool writeString(RegistryHive hive, const QString& path, const QString& name, const QString& text);

// Why the last failed change on this thread failed, in a few words
// ("access denied", "not found", the save error); set by the backends.
QString lastError();
void setLastError(const QString& reason);

// Groups the changes made while it lives (see RegistryBackend::beginChanges).
// Without commit() the changes are rolled back when it goes.
class ChangeGroup
{
public:
    explicit ChangeGroup(RegistryBackend& registry);
    ~ChangeGroup();
    ChangeGroup(const ChangeGroup&) = delete;
    ChangeGroup& operator=(const ChangeGroup&) = delete;

    // False when the group could not begin (the registry file is locked or
    // unreadable); no change should be made then.
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    bool commit();

private:
    RegistryBackend& m_registry;
    bool m_open = false;
    QString m_error;
};

// "HKEY_LOCAL_MACHINE" / "HKLM" and so on; nullopt for other names.
std::optional<RegistryHive> hiveFromName(const QString& name);
QString hiveName(RegistryHive hive);

// REG_SZ data for a text (UTF-16LE with terminating NUL).
QByteArray stringData(const QString& text);

// Applies a registry-editor file ("Windows Registry Editor Version 5.00"):
// creates its keys, sets its values of every type and carries out its
// deletions ([-key], "name"=-). Only a regular file of at most
// RegFile::maxFileBytes is read. All or nothing where the registry can take
// changes back: a file that cannot be read or parsed, or one change that
// fails, leaves the registry as it was; errorMessage then says why (with the
// line). Where it cannot (Windows), the rest are still applied and the
// result is false.
bool importFile(const QString& filePath, QString* errorMessage = nullptr);
bool importFile(RegistryBackend& target, const QString& filePath, QString* errorMessage = nullptr);
bool importText(RegistryBackend& target, const QString& text, QString* errorMessage = nullptr);

} // namespace Registry
