/*
 * Reads and edits the registry by hive, path and value name through the wide-character Win32
 * calls. Each method opens its own key, and an OpenKey object closes it on every way out. Listings
 * walk an index until the API reports the end, and value data is read into a buffer that grows
 * when a call says it is too small. Text with an embedded NUL is turned away before it reaches the
 * API. The two deletions leave the reason for a failure in Registry's last error, while creating
 * and setting only return false.
 */
#include "core/windowsregistry_win.h"

#include <windows.h>

#include <vector>

namespace {

HKEY rootKey(RegistryHive hive)
{
    switch (hive) {
    case RegistryHive::LocalMachine: return HKEY_LOCAL_MACHINE;
    case RegistryHive::CurrentUser: return HKEY_CURRENT_USER;
    case RegistryHive::ClassesRoot: return HKEY_CLASSES_ROOT;
    }
    // Reached when the hive matches no case above; falls back to the current user's hive, not the
    // machine-wide one.
    return HKEY_CURRENT_USER;
}

const wchar_t* wide(const QString& text)
{
    // wchar_t is 16 bits wide on Windows, so the UTF-16 units can be passed without a copy. The
    // pointer belongs to the string: use it within the call and don't keep it once the string
    // changes or dies.
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// The API reads names up to their first NUL, so a name holding one would
// reach a different key or value.
bool usable(const QString& name)
{
    // An empty name passes, because an empty value name addresses a key's default value. Callers
    // for whom empty is not acceptable check that themselves, as deleteKey does.
    return !name.contains(QChar(0));
}

// Closes the key when it goes out of scope.
class OpenKey
{
public:
    OpenKey(RegistryHive hive, const QString& path, REGSAM access)
    {
        // The name check comes first, so an unusable path never reaches the API. Either failure
        // leaves a null key, which the caller sees by testing the object as a bool.
        if (!usable(path) || RegOpenKeyExW(rootKey(hive), wide(path), 0, access, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    // Takes over a key that is already open; the caller must not close it as well.
    explicit OpenKey(HKEY key) : m_key(key) {}
    ~OpenKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    // A copy would close the same handle a second time.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    explicit operator bool() const { return m_key != nullptr; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

constexpr DWORD kKeyNameChars = 256;      // longest key name and its NUL
constexpr DWORD kValueNameChars = 16384;  // longest value name and its NUL
constexpr DWORD kValueDataBytes = 65536;  // first try; larger data is read by its size

// Reads one value of an open key by index. Data beyond the first buffer is
// read again with the size the call reports, so no value is dropped for
// its size.
LONG enumValue(HKEY key, DWORD index, std::vector<wchar_t>& name, QByteArray* data, RegistryValue* out)
{
    DWORD capacity = kValueDataBytes;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Both lengths go in as room available and come back as length used, so they are set again
        // on each attempt.
        DWORD nameLength = kValueNameChars;
        DWORD type = 0;
        DWORD size = capacity;
        // The buffer only grows. The caller passes the same one for each index, so one large value
        // makes room for the later ones too.
        if (DWORD(data->size()) < capacity)
            data->resize(capacity);
        const LONG rc = RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &type,
                                      reinterpret_cast<BYTE*>(data->data()), &size);
        // A value of 100000 bytes fails the first try with 65536 and reports its size; the second
        // try has room for 100000 and succeeds. If the reported size is no larger than the buffer,
        // more room would not help, and the code goes back to the caller.
        if (rc == ERROR_MORE_DATA && size > capacity) {
            capacity = size;
            continue;
        }
        if (rc != ERROR_SUCCESS)
            return rc;
        out->name = QString::fromWCharArray(name.data(), int(nameLength));
        out->type = type;
        // The buffer is usually longer than the value, so only the bytes this call wrote are
        // copied out.
        out->data = data->left(size);
        return ERROR_SUCCESS;
    }
    // The value outgrew the buffer on all four tries; values() then leaves it out and goes on to
    // the next index.
    return ERROR_MORE_DATA;
}

// Names by index until the end of the list. An index whose name does not
// fit is skipped; any other failure means the key itself went bad, and later
// indexes would fail the same way.
template<typename Enum>
QStringList enumerateNames(RegistryHive hive, const QString& path, DWORD capacity, Enum enumerate)
{
    QStringList names;
    OpenKey key(hive, path, KEY_READ);
    // A key that can't be opened gives the same empty list as a key with no names.
    if (!key)
        return names;
    std::vector<wchar_t> name(capacity);
    for (DWORD index = 0;; ++index) {
        // The call replaces this with the length found, so without a reset a short name would
        // leave too little room for the next one.
        DWORD length = capacity;
        const LONG rc = enumerate(key.get(), index, name.data(), &length);
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        if (rc == ERROR_SUCCESS)
            names.append(QString::fromWCharArray(name.data(), int(length)));
        else if (rc != ERROR_MORE_DATA)
            break;
    }
    return names;
}

// Records why a change failed, in the words the clean reports.
bool succeeded(LONG rc)
{
    // Success leaves an earlier error text in place, so the text means something only after a
    // false return.
    if (rc == ERROR_SUCCESS)
        return true;
    switch (rc) {
    case ERROR_ACCESS_DENIED: Registry::setLastError(QStringLiteral("access denied")); break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: Registry::setLastError(QStringLiteral("not found")); break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: Registry::setLastError(QStringLiteral("in use")); break;
    // Other codes keep their number: 87 becomes "registry error 87".
    default: Registry::setLastError(QStringLiteral("registry error %1").arg(rc)); break;
    }
    return false;
}

} // namespace

bool WindowsRegistry::keyExists(RegistryHive hive, const QString& path) const
{
    // The temporary closes the key at the end of this statement. A key that exists but may not be
    // read counts as missing.
    return bool(OpenKey(hive, path, KEY_READ));
}

QStringList WindowsRegistry::subKeys(RegistryHive hive, const QString& path) const
{
    return enumerateNames(hive, path, kKeyNameChars, [](HKEY key, DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumKeyExW(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

QStringList WindowsRegistry::valueNames(RegistryHive hive, const QString& path) const
{
    return enumerateNames(hive, path, kValueNameChars, [](HKEY key, DWORD index, wchar_t* name, DWORD* length) {
        // Type and data are passed as null, so the size of a value's data plays no part in listing
        // its name.
        return RegEnumValueW(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

bool WindowsRegistry::values(RegistryHive hive, const QString& path, QList<RegistryValue>* out) const
{
    // Cleared before the key is opened, so the caller never sees old values after a false return.
    out->clear();
    OpenKey key(hive, path, KEY_READ);
    if (!key)
        return false;
    // One name buffer and one data buffer serve all indexes, which avoids allocating for each
    // value.
    std::vector<wchar_t> name(kValueNameChars);
    QByteArray buffer;
    for (DWORD index = 0;; ++index) {
        RegistryValue value;
        const LONG rc = enumValue(key.get(), index, name, &buffer, &value);
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        if (rc == ERROR_SUCCESS)
            out->append(value);
        else if (rc != ERROR_MORE_DATA)
            break;
    }
    // True says that the key could be opened, even when it holds no values.
    return true;
}

std::optional<RegistryValue> WindowsRegistry::value(RegistryHive hive, const QString& path, const QString& name) const
{
    if (!usable(name))
        return std::nullopt;
    OpenKey key(hive, path, KEY_READ);
    if (!key)
        return std::nullopt;
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD type = 0;
        DWORD size = 0;
        // With no buffer given, the call reports only type and size, which sets the allocation
        // below. A missing value ends here.
        if (RegQueryValueExW(key.get(), wide(name), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        QByteArray data(int(size), '\0');
        DWORD read = size;
        // An empty value has no bytes to fetch, so null is passed in place of a buffer.
        const LONG rc = RegQueryValueExW(key.get(), wide(name), nullptr, &type,
                                         size ? reinterpret_cast<BYTE*>(data.data()) : nullptr, &read);
        if (rc == ERROR_MORE_DATA)
            continue; // it grew between the two calls
        if (rc != ERROR_SUCCESS)
            return std::nullopt;
        // The value may also have shrunk between the calls: with 40 bytes announced and 24 read,
        // the 16 left over are cut off.
        data.truncate(int(read));
        // The name is the caller's spelling, which may differ in case from the stored one.
        return RegistryValue{name, type, data};
    }
    return std::nullopt;
}

bool WindowsRegistry::createKey(RegistryHive hive, const QString& path)
{
    if (!usable(path))
        return false;
    HKEY created = nullptr;
    // Opens the key if it is already there and creates missing parents, so calling this twice
    // succeeds both times.
    if (RegCreateKeyExW(rootKey(hive), wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ, nullptr, &created,
                        nullptr) != ERROR_SUCCESS)
        return false;
    OpenKey closer(created);
    return true;
}

bool WindowsRegistry::setValue(RegistryHive hive, const QString& path, const RegistryValue& value)
{
    if (!usable(path) || !usable(value.name))
        return false;
    HKEY created = nullptr;
    // Creates the key when needed, so a value can be set under a path that does not exist yet.
    if (RegCreateKeyExW(rootKey(hive), wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &created, nullptr) != ERROR_SUCCESS)
        return false;
    OpenKey key(created);
    // The bytes are stored exactly as given, with their count as the size; no terminator is added
    // for string types.
    return RegSetValueExW(key.get(), wide(value.name), 0, value.type,
                          reinterpret_cast<const BYTE*>(value.data.constData()), DWORD(value.data.size()))
           == ERROR_SUCCESS;
}

bool WindowsRegistry::deleteValue(RegistryHive hive, const QString& path, const QString& name)
{
    if (!usable(name) || !usable(path)) {
        Registry::setLastError(QStringLiteral("invalid name"));
        return false;
    }
    HKEY opened = nullptr;
    // Opens without creating, so a missing key is reported as "not found" and is not made just to
    // delete from it.
    if (!succeeded(RegOpenKeyExW(rootKey(hive), wide(path), 0, KEY_SET_VALUE, &opened)))
        return false;
    OpenKey key(opened);
    return succeeded(RegDeleteValueW(key.get(), wide(name)));
}

bool WindowsRegistry::deleteKey(RegistryHive hive, const QString& path)
{
    // An empty path would empty the whole hive.
    if (path.isEmpty() || !usable(path)) {
        Registry::setLastError(QStringLiteral("invalid name"));
        return false;
    }
    // Removes the key with its values and everything below it. If that fails, the plain delete is
    // tried, and its code decides the result and the recorded reason.
    if (RegDeleteTreeW(rootKey(hive), wide(path)) == ERROR_SUCCESS)
        return true;
    return succeeded(RegDeleteKeyW(rootKey(hive), wide(path)));
}
