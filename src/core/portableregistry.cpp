#include "core/portableregistry.h"

#include "core/identity.h"
#include "core/logger.h"
#include "core/regfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

namespace {

// The registry compares names by their upper-case code units, one by one,
// and sorts subkeys the same way.
QString fold(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

bool validValueName(const QString& name)
{
    return name.size() <= RegFile::maxValueNameLength && !name.contains(QChar(0)) && !name.contains(u'\r')
           && !name.contains(u'\n');
}

int hiveIndex(RegistryHive hive)
{
    switch (hive) {
    case RegistryHive::LocalMachine: return 0;
    case RegistryHive::CurrentUser: return 1;
    case RegistryHive::ClassesRoot: return 2;
    }
    return 0;
}

} // namespace

struct PortableRegistry::Key
{
    QString name;
    std::map<QString, std::unique_ptr<Key>> children; // by folded name
    QList<RegistryValue> values;                       // creation order
    QStringList foldedValueNames;                      // parallel to values

    qsizetype valueIndex(const QString& name) const { return foldedValueNames.indexOf(fold(name)); }
};

// The topmost key a write created, so that a failed save can take it back.
struct PortableRegistry::Created
{
    Key* parent = nullptr;
    QString folded;
};

PortableRegistry::PortableRegistry()
{
    for (auto& root : m_roots)
        root = std::make_unique<Key>();
}

PortableRegistry::PortableRegistry(const QString& filePath)
    : PortableRegistry()
{
    m_filePath = filePath;
    load();
}

PortableRegistry::~PortableRegistry() = default;

QString PortableRegistry::defaultFilePath()
{
    const QString fromEnv = qEnvironmentVariable("QUILLMONT_REGISTRY_FILE");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return Identity::dataDir() + QStringLiteral("/registry.reg");
}

bool PortableRegistry::isUsable() const
{
    QMutexLocker locker(&m_mutex);
    return m_loadError.isEmpty();
}

QString PortableRegistry::loadError() const
{
    QMutexLocker locker(&m_mutex);
    return m_loadError;
}

void PortableRegistry::load()
{
    QFile file(m_filePath);
    if (!file.exists())
        return;
    QString error;
    int line = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            error = file.errorString();
        } else if (!bytes.isEmpty()) {
            const RegFile::Document doc = RegFile::parse(bytes);
            if (!doc.ok()) {
                error = doc.error;
                line = doc.errorLine;
            } else {
                PortableRegistry loaded;
                if (RegFile::apply(doc, loaded, &error, &line)) {
                    for (int i = 0; i < 3; ++i)
                        m_roots[i] = std::move(loaded.m_roots[i]);
                }
            }
        }
    }
    if (error.isEmpty())
        return;
    m_loadError = line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(error) : error;
    Logger::instance()->error(QStringLiteral("Registry file %1 cannot be read (%2). The registry stays empty for this "
                                             "run and the file is left unchanged.")
                                  .arg(QDir::toNativeSeparators(m_filePath), m_loadError));
}

PortableRegistry::Key* PortableRegistry::root(RegistryHive hive) const
{
    return m_roots[hiveIndex(hive)].get();
}

PortableRegistry::Key* PortableRegistry::find(RegistryHive hive, const QString& path) const
{
    QStringList names;
    if (!RegFile::splitKeyPath(path, &names))
        return nullptr;
    Key* key = root(hive);
    for (const QString& name : names) {
        const auto it = key->children.find(fold(name));
        if (it == key->children.end())
            return nullptr;
        key = it->second.get();
    }
    return key;
}

PortableRegistry::Key* PortableRegistry::findOrCreate(RegistryHive hive, const QString& path, Created* created)
{
    QStringList names;
    if (!RegFile::splitKeyPath(path, &names))
        return nullptr;
    Key* key = root(hive);
    for (const QString& name : names) {
        const QString folded = fold(name);
        auto it = key->children.find(folded);
        if (it == key->children.end()) {
            if (!created->parent) {
                created->parent = key;
                created->folded = folded;
            }
            auto child = std::make_unique<Key>();
            child->name = name;
            it = key->children.emplace(folded, std::move(child)).first;
        }
        key = it->second.get();
    }
    return key;
}

void PortableRegistry::undo(const Created& created)
{
    if (created.parent)
        created.parent->children.erase(created.folded);
}

bool PortableRegistry::commit()
{
    if (m_filePath.isEmpty())
        return true;
    QString error;
    if (writeFile(m_filePath, &error))
        return true;
    Logger::instance()->warning(QStringLiteral("Could not save the registry file %1: %2")
                                    .arg(QDir::toNativeSeparators(m_filePath), error));
    return false;
}

bool PortableRegistry::keyExists(RegistryHive hive, const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    return find(hive, path) != nullptr;
}

QStringList PortableRegistry::subKeys(RegistryHive hive, const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    QStringList names;
    if (const Key* key = find(hive, path)) {
        for (const auto& [folded, child] : key->children)
            names.append(child->name);
    }
    return names;
}

QStringList PortableRegistry::valueNames(RegistryHive hive, const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    QStringList names;
    if (const Key* key = find(hive, path)) {
        for (const RegistryValue& value : key->values)
            names.append(value.name);
    }
    return names;
}

bool PortableRegistry::values(RegistryHive hive, const QString& path, QList<RegistryValue>* out) const
{
    QMutexLocker locker(&m_mutex);
    out->clear();
    const Key* key = find(hive, path);
    if (!key)
        return false;
    *out = key->values;
    return true;
}

std::optional<RegistryValue> PortableRegistry::value(RegistryHive hive, const QString& path, const QString& name) const
{
    QMutexLocker locker(&m_mutex);
    const Key* key = find(hive, path);
    if (!key)
        return std::nullopt;
    const qsizetype i = key->valueIndex(name);
    if (i < 0)
        return std::nullopt;
    return key->values[i];
}

bool PortableRegistry::createKey(RegistryHive hive, const QString& path)
{
    QMutexLocker locker(&m_mutex);
    if (!m_loadError.isEmpty())
        return false;
    Created created;
    if (!findOrCreate(hive, path, &created))
        return false;
    if (!created.parent || commit())
        return true;
    undo(created);
    return false;
}

bool PortableRegistry::setValue(RegistryHive hive, const QString& path, const RegistryValue& value)
{
    QMutexLocker locker(&m_mutex);
    if (!m_loadError.isEmpty() || !validValueName(value.name))
        return false;
    Created created;
    Key* key = findOrCreate(hive, path, &created);
    if (!key)
        return false;
    const qsizetype i = key->valueIndex(value.name);
    std::optional<RegistryValue> previous;
    if (i >= 0) {
        previous = key->values[i];
        // An existing value keeps the case of its name.
        key->values[i].type = value.type;
        key->values[i].data = value.data;
    } else {
        key->values.append(value);
        key->foldedValueNames.append(fold(value.name));
    }
    if (commit())
        return true;
    if (previous) {
        key->values[i] = *previous;
    } else {
        key->values.removeLast();
        key->foldedValueNames.removeLast();
    }
    undo(created);
    return false;
}

bool PortableRegistry::deleteValue(RegistryHive hive, const QString& path, const QString& name)
{
    QMutexLocker locker(&m_mutex);
    if (!m_loadError.isEmpty())
        return false;
    Key* key = find(hive, path);
    if (!key)
        return false;
    const qsizetype i = key->valueIndex(name);
    if (i < 0)
        return false;
    const RegistryValue removed = key->values.takeAt(i);
    const QString folded = key->foldedValueNames.takeAt(i);
    if (commit())
        return true;
    key->values.insert(i, removed);
    key->foldedValueNames.insert(i, folded);
    return false;
}

bool PortableRegistry::deleteKey(RegistryHive hive, const QString& path)
{
    QMutexLocker locker(&m_mutex);
    if (!m_loadError.isEmpty())
        return false;
    QStringList names;
    if (!RegFile::splitKeyPath(path, &names) || names.isEmpty())
        return false;
    const QString last = names.takeLast();
    Key* parent = find(hive, names.join(QLatin1Char('\\')));
    if (!parent)
        return false;
    const QString folded = fold(last);
    const auto it = parent->children.find(folded);
    if (it == parent->children.end())
        return false;
    std::unique_ptr<Key> removed = std::move(it->second);
    parent->children.erase(it);
    if (commit())
        return true;
    parent->children.emplace(folded, std::move(removed));
    return false;
}

void PortableRegistry::appendKey(QString* out, const QString& hiveName, const QString& path, const Key& key, bool writeEmpty)
{
    if (writeEmpty || !key.values.isEmpty()) {
        *out += RegFile::keyLine(hiveName, path);
        *out += QLatin1String("\r\n");
        for (const RegistryValue& value : key.values) {
            *out += RegFile::valueLine(value);
            *out += QLatin1String("\r\n");
        }
        *out += QLatin1String("\r\n");
    }
    for (const auto& entry : key.children) {
        const Key& child = *entry.second;
        appendKey(out, hiveName, path.isEmpty() ? child.name : path + QLatin1Char('\\') + child.name, child, true);
    }
}

QString PortableRegistry::textLocked() const
{
    QString text = RegFile::headerLine() + QLatin1String("\r\n\r\n");
    for (RegistryHive hive : {RegistryHive::ClassesRoot, RegistryHive::CurrentUser, RegistryHive::LocalMachine})
        appendKey(&text, Registry::hiveName(hive), QString(), *root(hive), false);
    return text;
}

QString PortableRegistry::toText() const
{
    QMutexLocker locker(&m_mutex);
    return textLocked();
}

bool PortableRegistry::saveTo(const QString& filePath, QString* error) const
{
    QMutexLocker locker(&m_mutex);
    QString message;
    const bool ok = writeFile(filePath, &message);
    if (error)
        *error = message;
    return ok;
}

bool PortableRegistry::writeFile(const QString& filePath, QString* error) const
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write(RegFile::encode(textLocked()));
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
