#include "core/portableregistry.h"

#include "core/identity.h"
#include "core/logger.h"
#include "core/regfile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include <algorithm>
#include <filesystem>

namespace {

// The registry compares names by their upper-case code units, one by one,
// and sorts subkeys the same way.
QChar upper(QChar c)
{
    if (c.unicode() < 0x80)
        return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
    return c.toUpper();
}

struct NameLess
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const
    {
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            const QChar x = upper(a[i]);
            const QChar y = upper(b[i]);
            if (x != y)
                return x < y;
        }
        return a.size() < b.size();
    }
};

bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && upper(a[i]) != upper(b[i]))
            return false;
    }
    return true;
}

bool validValueName(const QString& name)
{
    // A name has to fit on one line of the file text, so NUL and line breaks are refused.
    return name.size() <= RegFile::maxValueNameLength && !name.contains(QChar(0)) && !name.contains(u'\r')
           && !name.contains(u'\n');
}

int hiveIndex(RegistryHive hive)
{
    // The index into m_roots. Each hive has a tree of its own; ClassesRoot is not a merged view of
    // the other two, as it is on Windows.
    switch (hive) {
    case RegistryHive::LocalMachine: return 0;
    case RegistryHive::CurrentUser: return 1;
    case RegistryHive::ClassesRoot: return 2;
    }
    return 0;
}

qsizetype indexOfName(const QList<RegistryValue>& values, QStringView name)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (sameName(values[i].name, name))
            return i;
    }
    return -1;
}

// The values of a key's section as the file gives them: a name set again
// changes the data and keeps its place. The lines were read once at load,
// so they read again without fail.
QList<RegistryValue> valuesIn(QStringView lines)
{
    QList<RegistryValue> values;
    QString text = RegFile::headerLine() + QLatin1String("\r\n\r\n");
    text.append(lines);
    QString error;
    int line = 0;
    RegFile::read(
        text,
        [&values](const RegFile::Operation& op, QString*) {
            if (op.kind != RegFile::Operation::SetValue)
                return true;
            const qsizetype i = indexOfName(values, op.value.name);
            if (i < 0) {
                values.append(op.value);
            } else {
                values[i].type = op.value.type;
                values[i].data = op.value.data;
            }
            return true;
        },
        false, &error, &line);
    return values;
}

} // namespace

struct PortableRegistry::Key
{
    QString name;
    using Children = std::map<QString, std::unique_ptr<Key>, NameLess>;
    Children children; // by name
    // The key's section of the file text, kept between saves so that a save
    // re-renders only the keys whose values changed; after a load, where the
    // file holds it exactly as written, the file's own text.
    mutable QString section;
    mutable bool sectionValid = false;
    // The values in creation order, read from the section on first use when
    // it came from the file: most keys of a large file are never asked for.
    mutable QList<RegistryValue> stored;
    mutable bool pending = false;

    QList<RegistryValue>& values() const
    {
        if (pending)
            readPending();
        return stored;
    }
    qsizetype valueIndex(QStringView name) const { return indexOfName(values(), name); }

private:
    void readPending() const
    {
        stored = valuesIn(section);
        pending = false;
    }
};

// One change's inverse, so that a group given up is taken back exactly.
// Keys removed by the group stay alive here until it ends, so the pointers
// the records hold stay valid.
struct PortableRegistry::Undo
{
    enum Kind { EraseChild, RestoreChild, RestoreValue, EraseValue, InsertValue };
    Kind kind = EraseChild;
    Key* key = nullptr;
    QString childName;          // EraseChild, RestoreChild
    std::unique_ptr<Key> child; // RestoreChild
    qsizetype index = 0;        // the value's place
    RegistryValue value;        // RestoreValue, InsertValue
};

namespace {

// How long a change waits for another process's operation on the same file.
constexpr int kLockWaitMs = 10000;
constexpr int kLockRetryMs = 200;
// Time enough for a live process to write its name into a lock it just made.
constexpr qint64 kOwnerlessLockMs = 2000;

} // namespace

bool PortableRegistry::Stamp::operator==(const Stamp& other) const
{
    return exists == other.exists && size == other.size && modified == other.modified && file == other.file;
}

PortableRegistry::Stamp PortableRegistry::stampOf(const QString& filePath)
{
    Stamp stamp;
    std::error_code error;
    const std::filesystem::path path = QFile::encodeName(filePath).toStdString();
#ifdef Q_OS_WIN
    const std::filesystem::path native = filePath.toStdWString();
#else
    const std::filesystem::path& native = path;
#endif
    // An error in either query returns a stamp whose exists was not set, so a file that vanishes
    // between the two calls reads as absent.
    const auto size = std::filesystem::file_size(native, error);
    if (error)
        return stamp;
    const auto modified = std::filesystem::last_write_time(native, error);
    if (error)
        return stamp;
    stamp.exists = true;
    stamp.size = qint64(size);
    stamp.modified = qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count());
#ifdef Q_OS_UNIX
    // Every save is a new file (renamed over the old), so the inode tells
    // saves apart even within one clock tick.
    struct stat info;
    if (::stat(path.c_str(), &info) == 0)
        stamp.file = quint64(info.st_ino);
#endif
    return stamp;
}

PortableRegistry::PortableRegistry()
{
    // Roots are present from the start, so find() and appendKey() need no null check for them.
    for (auto& root : m_roots)
        root = std::make_unique<Key>();
}

PortableRegistry::PortableRegistry(const QString& filePath)
    : PortableRegistry()
{
    m_filePath = filePath;
    // Read under the lock: on Windows an open reader would make another
    // process's save (a rename over the file) fail.
    QString error;
    // A missing file needs no lock, and its folder may not exist yet. If the lock cannot be had,
    // the file is read all the same.
    const bool locked = QFileInfo::exists(m_filePath) && lockFile(&error);
    QMutexLocker locker(&m_mutex);
    // Drops the message of a failed lock, so that m_loadError can only hold a reason for a failed
    // read.
    error.clear();
    const bool loaded = loadLocked(&error);
    if (locked)
        m_lock.reset();
    if (!loaded) {
        m_loadError = error;
        Logger::instance()->error(QStringLiteral("Registry file %1 cannot be read (%2). The registry stays empty for "
                                                 "this run and the file is left unchanged.")
                                      .arg(QDir::toNativeSeparators(m_filePath), m_loadError));
    }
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
    // While a load error stands, changes are refused, which keeps the unread file from being
    // overwritten. It lasts until refresh() manages to read the file.
    return m_loadError.isEmpty();
}

QString PortableRegistry::loadError() const
{
    QMutexLocker locker(&m_mutex);
    return m_loadError;
}

void PortableRegistry::refresh()
{
    QMutexLocker group(&m_groupMutex);
    QString error;
    // Inside a group the trees hold unsaved changes that a reread would lose. The stamp is
    // compared before locking, so an unchanged file costs no lock file.
    if (m_depth > 0 || m_filePath.isEmpty() || stampOf(m_filePath) == m_stamp || !lockFile(&error))
        return;
    {
        QMutexLocker locker(&m_mutex);
        // A failure is only logged; the trees keep what they held.
        refreshLocked(&error);
    }
    m_lock.reset();
}

bool PortableRegistry::lockFile(QString* error)
{
    const QString lockPath = m_filePath + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Only a lock whose process is gone is stale; a long clean keeps it.
    m_lock->setStaleLockTime(0);
    QElapsedTimer waited;
    waited.start();
    while (true) {
        if (m_lock->tryLock(kLockRetryMs))
            return true;
        if (m_lock->error() != QLockFile::LockFailedError || waited.hasExpired(kLockWaitMs))
            break;
        // A process killed between making the lock and writing its owner
        // into it leaves a lock that names no one, which Qt never finds stale.
        qint64 pid = 0;
        QString host;
        QString app;
        const QFileInfo lock(lockPath);
        if (!m_lock->getLockInfo(&pid, &host, &app) && lock.exists()
            && lock.lastModified().msecsTo(QDateTime::currentDateTime()) > kOwnerlessLockMs)
            m_lock->removeStaleLockFile();
    }
    *error = m_lock->error() == QLockFile::LockFailedError
                 ? QStringLiteral("the registry file is in use by another process")
                 : QStringLiteral("cannot create the lock file %1").arg(QDir::toNativeSeparators(lockPath));
    m_lock.reset();
    return false;
}

bool PortableRegistry::refreshLocked(QString* error)
{
    // A registry without a file path lives in memory only and has nothing to reread.
    if (m_filePath.isEmpty() || stampOf(m_filePath) == m_stamp)
        return true;
    // A file gone from under us is written again from what was read, rather
    // than taken as an empty registry.
    if (!QFileInfo::exists(m_filePath))
        return true;
    if (loadLocked(error)) {
        // Makes a registry usable again when its first read failed but the file can now be read.
        m_loadError.clear();
        return true;
    }
    // What was read before stays; the next operation tries again.
    Logger::instance()->warning(QStringLiteral("Registry file %1 changed and cannot be read again (%2)")
                                    .arg(QDir::toNativeSeparators(m_filePath), *error));
    return false;
}

bool PortableRegistry::loadLocked(QString* error)
{
    const Stamp stamp = stampOf(m_filePath);
    std::unique_ptr<Key> roots[3];
    for (auto& root : roots)
        root = std::make_unique<Key>();
    QString text;
    if (stamp.exists || QFileInfo::exists(m_filePath)) {
        QString reason;
        int line = 0;
        bool ok = RegFile::readFile(m_filePath, &text, &reason, &line);
        // An empty file is an empty registry.
        ok = ok && ((stamp.exists && stamp.size == 0) || build(text, roots, &reason, &line));
        if (!ok) {
            *error = line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(reason) : reason;
            return false;
        }
    }
    // The keys go before the text their sections may point into.
    for (int i = 0; i < 3; ++i)
        m_roots[i] = std::move(roots[i]);
    m_source = std::move(text);
    m_stamp = stamp;
    return true;
}

bool PortableRegistry::build(const QString& text, std::unique_ptr<Key>* roots, QString* error, int* line)
{
    // The keys down the last key line's path, so that the next key line,
    // mostly a sibling or a child, costs one step. Each knows whether every
    // key down to it had its name in the case the line gives.
    struct Step
    {
        qsizetype end; // where its name ends in lastPath
        Key* key;
        bool sameNames;
    };
    std::vector<Step> chain;
    QString lastPath;
    RegistryHive lastHive = RegistryHive::LocalMachine;
    // Creates what is missing of a valid path; a tree being loaded keeps no
    // undo records.
    const auto keyAt = [&](RegistryHive hive, const QString& path, bool* sameNames) {
        size_t reuse = 0;
        if (!chain.empty() && hive == lastHive) {
            const qsizetype limit = std::min(path.size(), lastPath.size());
            qsizetype common = 0;
            while (common < limit && path[common] == lastPath[common])
                ++common;
            while (reuse < chain.size() && chain[reuse].end <= common
                   && (chain[reuse].end == path.size() || path[chain[reuse].end] == u'\\'))
                ++reuse;
        }
        chain.resize(reuse);
        Key* key = reuse > 0 ? chain.back().key : roots[hiveIndex(hive)].get();
        bool same = reuse > 0 ? chain.back().sameNames : true;
        qsizetype from = reuse > 0 ? chain.back().end + 1 : 0;
        QStringView name;
        while (RegFile::nextKeyName(path, &from, &name)) {
            Key::Children& children = key->children;
            // A file in the writer's order brings each key after its siblings.
            const bool last = children.empty() || NameLess()(children.rbegin()->first, name);
            auto it = last ? children.end() : children.find(name);
            if (it == children.end()) {
                auto child = std::make_unique<Key>();
                child->name = name.toString();
                it = children.emplace_hint(children.end(), child->name, std::move(child));
            } else {
                same = same && it->second->name == name;
            }
            key = it->second.get();
            chain.push_back({from - 1, key, same});
        }
        lastPath = path;
        lastHive = hive;
        *sameNames = same;
        return key;
    };
    Key* current = nullptr;
    // The current key's section so far, and whether it is still exactly
    // what the writer would write for the key; its value names while it is.
    // Its values are then read from its text when they are needed.
    qsizetype begin = 0;
    qsizetype end = 0;
    bool exact = false;
    QStringList names;
    const auto inexact = [&](qsizetype upTo) {
        if (exact) {
            current->stored = valuesIn(QStringView(text).mid(begin, upTo - begin));
            current->sectionValid = false;
        }
        exact = false;
    };
    const auto close = [&] {
        // The writer ends a section with an empty line.
        if (current && exact && QStringView(text).mid(end, 2) == u"\r\n") {
            current->section = QString::fromRawData(text.constData() + begin, end + 2 - begin);
            current->sectionValid = true;
            current->pending = !names.isEmpty();
            exact = false;
        }
        inexact(end);
    };
    const RegFile::Handler handler = [&](const RegFile::Operation& op, QString* reason) {
        Key* root = roots[hiveIndex(op.hive)].get();
        switch (op.kind) {
        case RegFile::Operation::CreateKey: {
            close();
            bool sameNames = true;
            current = keyAt(op.hive, op.path, &sameNames);
            exact = op.exact && sameNames && current->values().isEmpty();
            begin = op.textBegin;
            end = op.textEnd;
            names.clear();
            return true;
        }
        case RegFile::Operation::DeleteKey: {
            close();
            current = nullptr;
            chain.clear();
            const qsizetype slash = op.path.lastIndexOf(u'\\');
            Key* parent = slash < 0 ? root : lookup(root, QStringView(op.path).left(slash));
            if (parent)
                parent->children.erase(op.path.mid(slash + 1));
            return true;
        }
        case RegFile::Operation::SetValue: {
            if (!validValueName(op.value.name)) {
                *reason = QStringLiteral("could not set value \"%1\" in %2\\%3")
                              .arg(op.value.name, Registry::hiveName(op.hive), op.path);
                return false;
            }
            const auto seen = [&op](const QString& name) { return sameName(name, op.value.name); };
            if (exact && op.exact && op.textBegin == end && std::none_of(names.cbegin(), names.cend(), seen)) {
                names.append(op.value.name);
                end = op.textEnd;
                return true;
            }
            current->sectionValid = false;
            // A value whose data was left out is read with the section.
            if (op.dataLeftOut) {
                inexact(op.textEnd);
                return true;
            }
            inexact(end);
            QList<RegistryValue>& values = current->values();
            const qsizetype i = indexOfName(values, op.value.name);
            if (i >= 0) {
                values[i].type = op.value.type;
                values[i].data = op.value.data;
            } else {
                values.append(op.value);
            }
            return true;
        }
        case RegFile::Operation::DeleteValue: {
            inexact(end);
            QList<RegistryValue>& values = current->values();
            const qsizetype i = indexOfName(values, op.value.name);
            if (i >= 0) {
                values.removeAt(i);
                current->sectionValid = false;
            }
            return true;
        }
        }
        return true;
    };
    if (!RegFile::read(text, handler, true, error, line, &exact))
        return false;
    close();
    return true;
}

PortableRegistry::Key* PortableRegistry::root(RegistryHive hive) const
{
    return m_roots[hiveIndex(hive)].get();
}

PortableRegistry::Key* PortableRegistry::find(RegistryHive hive, const QString& path) const
{
    return lookup(root(hive), path);
}

// No key has an empty, overlong or line-broken name, so a path with one
// finds nothing.
PortableRegistry::Key* PortableRegistry::lookup(Key* key, QStringView path)
{
    qsizetype from = 0;
    QStringView name;
    while (key && RegFile::nextKeyName(path, &from, &name)) {
        const auto it = key->children.find(name);
        key = it == key->children.end() ? nullptr : it->second.get();
    }
    return key;
}

PortableRegistry::Key* PortableRegistry::findOrCreate(RegistryHive hive, const QString& path)
{
    QStringList names;
    if (!RegFile::splitKeyPath(path, &names))
        return nullptr;
    Key* key = root(hive);
    for (const QString& name : names) {
        auto it = key->children.find(name);
        if (it == key->children.end()) {
            auto child = std::make_unique<Key>();
            child->name = name;
            it = key->children.emplace(name, std::move(child)).first;
            Undo undo;
            undo.kind = Undo::EraseChild;
            undo.key = key;
            undo.childName = name;
            m_undo.push_back(std::move(undo));
        }
        key = it->second.get();
    }
    return key;
}

void PortableRegistry::undoLocked()
{
    while (!m_undo.empty()) {
        Undo& undo = m_undo.back();
        switch (undo.kind) {
        case Undo::EraseChild: undo.key->children.erase(undo.childName); break;
        case Undo::RestoreChild: undo.key->children.emplace(undo.childName, std::move(undo.child)); break;
        case Undo::RestoreValue:
            undo.key->values()[undo.index] = undo.value;
            undo.key->sectionValid = false;
            break;
        case Undo::EraseValue:
            undo.key->values().removeAt(undo.index);
            undo.key->sectionValid = false;
            break;
        case Undo::InsertValue:
            undo.key->values().insert(undo.index, undo.value);
            undo.key->sectionValid = false;
            break;
        }
        m_undo.pop_back();
    }
}

// Opens a group that spans several calls. On success m_groupMutex stays locked until the matching
// commitChanges() or rollbackChanges(), which must come from the same thread. On failure it is
// released here, and neither may follow.
bool PortableRegistry::beginChanges(QString* error)
{
    m_groupMutex.lock();
    if (m_depth > 0) {
        // Nested groups are only counted; the outermost one owns the file lock and decides when to
        // save.
        ++m_depth;
        return true;
    }
    if (!openGroup(error)) {
        m_groupMutex.unlock();
        return false;
    }
    m_depth = 1;
    return true;
}

// Only the outermost commit saves. With a depth of 2, the inner call lowers it to 1 and returns
// true, and the outer one lowers it to 0 and closes the group. True from an inner commit therefore
// does not mean that anything is on disk.
bool PortableRegistry::commitChanges(QString* error)
{
    const bool ok = --m_depth > 0 || closeGroup(true, error);
    m_groupMutex.unlock();
    return ok;
}

void PortableRegistry::rollbackChanges()
{
    // An inner group that gives up makes the whole operation give up.
    m_groupFailed = true;
    // After an inner rollback the changes stay visible in the trees until the outermost group
    // ends. closeGroup() then undoes them all, even if that last call is a commit.
    if (--m_depth == 0)
        closeGroup(false, nullptr);
    m_groupMutex.unlock();
}

bool PortableRegistry::openGroup(QString* error)
{
    m_groupFailed = false;
    if (!m_filePath.isEmpty()) {
        const QString folder = QFileInfo(m_filePath).absolutePath();
        // The lock file lies beside the registry file, so the folder must exist before the lock is
        // tried.
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
            Logger::instance()->warning(QStringLiteral("Could not save the registry file %1: %2")
                                            .arg(QDir::toNativeSeparators(m_filePath), *error));
            return false;
        }
        // Taken before m_mutex, so readers in this process are not held up while another process
        // is waited for.
        if (!lockFile(error))
            return false;
    }
    QMutexLocker locker(&m_mutex);
    QString reason;
    // No group opens on a file that could not be read, since its save would replace the content.
    // Rereading under the lock makes the changes build on what other processes saved last.
    if (!m_loadError.isEmpty() || !refreshLocked(&reason)) {
        *error = QStringLiteral("the registry file cannot be read (%1)").arg(m_loadError.isEmpty() ? reason : m_loadError);
        m_lock.reset();
        return false;
    }
    return true;
}

bool PortableRegistry::closeGroup(bool keep, QString* error)
{
    QMutexLocker locker(&m_mutex);
    bool ok = true;
    // A commit that follows an inner rollback is turned into an undo and reported as a failure.
    if (keep && m_groupFailed) {
        if (error)
            *error = QStringLiteral("part of the operation was given up");
        keep = false;
        ok = false;
    }
    // An empty undo list means that nothing changed, so the file is not rewritten.
    if (keep && !m_undo.empty() && !m_filePath.isEmpty()) {
        QString saveError;
        if (writeFile(m_filePath, &saveError)) {
            // Records this process's own save, so the next group does not read back what was just
            // written.
            m_stamp = stampOf(m_filePath);
        } else {
            Logger::instance()->warning(QStringLiteral("Could not save the registry file %1: %2")
                                            .arg(QDir::toNativeSeparators(m_filePath), saveError));
            if (error)
                *error = QStringLiteral("cannot save the registry file: %1").arg(saveError);
            // A failed save is undone in memory too, so the trees do not run ahead of the file.
            keep = false;
            ok = false;
        }
    }
    if (!keep)
        undoLocked();
    // Frees the removed keys that were kept for undoing. The lock is released after that, when the
    // file is already in place.
    m_undo.clear();
    m_lock.reset();
    m_groupFailed = false;
    return ok;
}

// Runs one change. Inside a group it takes effect in memory at once and is saved when the group
// ends; alone it gets a group of its own, so each call rewrites the whole file and a batch belongs
// between beginChanges() and commitChanges(). apply runs with m_mutex held, so it uses helpers
// such as find() and not the public methods that lock.
template<typename Apply>
bool PortableRegistry::change(Apply apply)
{
    // The thread that opened a group passes here again; other threads wait until that group ends.
    QMutexLocker group(&m_groupMutex);
    if (m_depth > 0) {
        QMutexLocker locker(&m_mutex);
        // A failed apply() does not end the surrounding group; its owner decides whether to commit
        // or roll back.
        return m_loadError.isEmpty() && apply();
    }
    QString error;
    if (!openGroup(&error)) {
        Registry::setLastError(error);
        return false;
    }
    bool applied;
    {
        QMutexLocker locker(&m_mutex);
        applied = apply();
    }
    // With applied false, closeGroup() undoes and returns true, so the reason that apply() stored
    // as the last error is not replaced.
    if (!closeGroup(applied, &error)) {
        Registry::setLastError(error);
        return false;
    }
    return applied;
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
        for (const auto& [name, child] : key->children)
            names.append(child->name);
    }
    return names;
}

QStringList PortableRegistry::valueNames(RegistryHive hive, const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    QStringList names;
    if (const Key* key = find(hive, path)) {
        for (const RegistryValue& value : key->values())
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
    *out = key->values();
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
    return key->values()[i];
}

bool PortableRegistry::createKey(RegistryHive hive, const QString& path)
{
    // An existing key counts as success too; it leaves no undo record, so the file is not
    // rewritten.
    return change([&] { return findOrCreate(hive, path) != nullptr; });
}

bool PortableRegistry::setValue(RegistryHive hive, const QString& path, const RegistryValue& value)
{
    if (!validValueName(value.name)) {
        Registry::setLastError(QStringLiteral("invalid value name"));
        return false;
    }
    return change([&] {
        Key* key = findOrCreate(hive, path);
        if (!key) {
            Registry::setLastError(QStringLiteral("invalid key path"));
            return false;
        }
        const qsizetype i = key->valueIndex(value.name);
        Undo undo;
        undo.key = key;
        key->sectionValid = false;
        if (i >= 0) {
            undo.kind = Undo::RestoreValue;
            undo.index = i;
            QList<RegistryValue>& values = key->values();
            undo.value = values[i];
            // An existing value keeps the case of its name.
            values[i].type = value.type;
            values[i].data = value.data;
        } else {
            undo.kind = Undo::EraseValue;
            undo.index = key->values().size();
            key->values().append(value);
        }
        m_undo.push_back(std::move(undo));
        return true;
    });
}

bool PortableRegistry::deleteValue(RegistryHive hive, const QString& path, const QString& name)
{
    return change([&] {
        Key* key = find(hive, path);
        const qsizetype i = key ? key->valueIndex(name) : -1;
        if (i < 0) {
            Registry::setLastError(QStringLiteral("not found"));
            return false;
        }
        key->sectionValid = false;
        Undo undo;
        undo.kind = Undo::InsertValue;
        undo.key = key;
        undo.index = i;
        undo.value = key->values().takeAt(i);
        m_undo.push_back(std::move(undo));
        return true;
    });
}

bool PortableRegistry::deleteKey(RegistryHive hive, const QString& path)
{
    QStringList names;
    if (!RegFile::splitKeyPath(path, &names) || names.isEmpty()) {
        Registry::setLastError(QStringLiteral("invalid key path"));
        return false;
    }
    const QString name = names.takeLast();
    return change([&] {
        Key* parent = find(hive, names.join(QLatin1Char('\\')));
        const auto it = parent ? parent->children.find(name) : Key::Children::iterator();
        if (!parent || it == parent->children.end()) {
            Registry::setLastError(QStringLiteral("not found"));
            return false;
        }
        Undo undo;
        undo.kind = Undo::RestoreChild;
        undo.key = parent;
        undo.childName = it->first;
        undo.child = std::move(it->second);
        parent->children.erase(it);
        m_undo.push_back(std::move(undo));
        return true;
    });
}

template<typename Sink>
void PortableRegistry::appendKey(Sink& sink, const QString& hiveName, const QString& path, const Key& key, bool writeEmpty)
{
    if (writeEmpty || !key.values().isEmpty()) {
        if (!key.sectionValid) {
            key.section = RegFile::keyLine(hiveName, path) + QLatin1String("\r\n");
            for (const RegistryValue& value : key.values()) {
                key.section += RegFile::valueLine(value);
                key.section += QLatin1String("\r\n");
            }
            key.section += QLatin1String("\r\n");
            key.sectionValid = true;
        }
        sink(key.section);
    }
    for (const auto& entry : key.children) {
        const Key& child = *entry.second;
        appendKey(sink, hiveName, path.isEmpty() ? child.name : path + QLatin1Char('\\') + child.name, child, true);
    }
}

// Hands the text to sink piece by piece: textLocked() joins the pieces, while writeFile() encodes
// and writes them as they come.
template<typename Sink>
void PortableRegistry::renderLocked(Sink& sink) const
{
    sink(RegFile::headerLine() + QLatin1String("\r\n\r\n"));
    // The fixed hive order and the sorted children keep the layout of the text the same from one
    // save to the next.
    for (RegistryHive hive : {RegistryHive::ClassesRoot, RegistryHive::CurrentUser, RegistryHive::LocalMachine})
        appendKey(sink, Registry::hiveName(hive), QString(), *root(hive), false);
}

QString PortableRegistry::textLocked() const
{
    QString text;
    auto sink = [&text](const QString& piece) { text += piece; };
    renderLocked(sink);
    return text;
}

QString PortableRegistry::toText() const
{
    QMutexLocker locker(&m_mutex);
    return textLocked();
}

// Exports the trees as they stand, including the unsaved changes of an open group. Neither the
// lock file nor m_stamp is involved. error is emptied on success.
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
    // Saving renames a new file over the old: over a device or a FIFO that
    // would replace the node itself.
    const QFileInfo existing(filePath);
    if (existing.exists() && !existing.isFile()) {
        *error = QStringLiteral("not a regular file");
        return false;
    }
    // The old file stays in place until commit(), so a disk that fills up halfway leaves the
    // previous content.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Written in pieces: the whole text of a large registry would be
    // hundreds of megabytes twice over.
    QByteArray buffer = RegFile::encode(QString());
    // Once a write falls short this stays false, and later pieces are dropped without being
    // written.
    bool written = true;
    auto sink = [&](const QString& piece) {
        RegFile::appendEncoded(&buffer, piece);
        // Written out from 1 MiB on (1 << 20 is 1048576 bytes). The size is tested after each
        // piece, so a key with a long section can take the buffer past that.
        if (buffer.size() >= 1 << 20) {
            written = written && file.write(buffer) == buffer.size();
            buffer.clear();
        }
    };
    renderLocked(sink);
    // Writes the rest, which for a small registry is the whole text.
    written = written && file.write(buffer) == buffer.size();
    if (!written) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // The rename happens here and can still fail after all the bytes were written, for example
    // while another process holds the target open on Windows.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
