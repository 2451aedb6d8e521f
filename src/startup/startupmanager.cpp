#include "startup/startupmanager.h"

#include "cleaners/registry/registrybackup.h"
#include "core/environment.h"
#include "core/autostart.h"
#include "core/identity.h"
#include "core/logger.h"
#include "startup/desktopentry.h"
#include "startup/startupapproved.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

const QString kUserRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kMachineRunKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
// The view of the machine key that 32-bit programs see on 64-bit Windows; its entries have a
// switch key of their own, Run32.
const QString kMachineRun32Key = QStringLiteral("SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run");
// Ends in a backslash, because approvedKey appends the last key name directly.
const QString kApprovedKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\");

struct KeyAddress
{
    RegistryHive hive;
    QString path;
};

// Meant for the three registry sources: any source not named here, a folder item included, falls
// through to the user's Run key. removeEntry therefore asks isRegistry before it calls this.
KeyAddress runKey(StartupSource source)
{
    switch (source) {
    case StartupSource::MachineRun: return {RegistryHive::LocalMachine, kMachineRunKey};
    case StartupSource::MachineRun32: return {RegistryHive::LocalMachine, kMachineRun32Key};
    default: return {RegistryHive::CurrentUser, kUserRunKey};
    }
}

// Where Windows keeps the entry's switch.
std::optional<KeyAddress> approvedKey(StartupSource source)
{
    // The hive tells the user's switches from the machine's, so both startup folders share the
    // name StartupFolder and the two plain Run keys share Run. A desktop file carries its switch
    // inside itself and an installed program without an entry has none, so both give nullopt.
    switch (source) {
    case StartupSource::UserRun: return KeyAddress{RegistryHive::CurrentUser, kApprovedKey + QStringLiteral("Run")};
    case StartupSource::MachineRun: return KeyAddress{RegistryHive::LocalMachine, kApprovedKey + QStringLiteral("Run")};
    case StartupSource::MachineRun32:
        return KeyAddress{RegistryHive::LocalMachine, kApprovedKey + QStringLiteral("Run32")};
    case StartupSource::UserStartupFolder:
        return KeyAddress{RegistryHive::CurrentUser, kApprovedKey + QStringLiteral("StartupFolder")};
    case StartupSource::CommonStartupFolder:
        return KeyAddress{RegistryHive::LocalMachine, kApprovedKey + QStringLiteral("StartupFolder")};
    case StartupSource::XdgAutostart:
    case StartupSource::NoEntry: break;
    }
    return std::nullopt;
}

// Needs the name exactly as the entry carries it, for a folder item the file name with its suffix.
// A missing value, or one that is not binary, counts as on, so an entry is off only when a
// readable switch says so.
bool approvedEnabled(StartupSource source, const QString& name)
{
    const std::optional<KeyAddress> key = approvedKey(source);
    if (!key)
        return true;
    const std::optional<RegistryValue> value = Registry::backend().value(key->hive, key->path, name);
    return !value || value->type != RegistryType::Binary || StartupApproved::isEnabled(value->data);
}

struct UninstallLocation
{
    RegistryHive hive;
    const char* path;
};

// The order matters: scanUninstallKey keeps the first program it meets for an executable, so a
// machine-wide registration wins over the user's own one for the same path.
const UninstallLocation kUninstallLocations[] = {
    {RegistryHive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {RegistryHive::LocalMachine, "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {RegistryHive::CurrentUser, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
};

// Runtimes, frameworks, system parts and patches are not programs to start.
bool isSystemEntry(const QString& name)
{
    // The comparisons are case-sensitive. "Windows " counts only at the start and with its space,
    // so a program called "Foo for Windows" stays in the list.
    return name.contains(QLatin1String("Microsoft Visual C++"))
        || name.contains(QLatin1String("Microsoft .NET"))
        || name.startsWith(QLatin1String("Windows "))
        || name.contains(QLatin1String("Update for"))
        || name.contains(QLatin1String("Hotfix"))
        || name.contains(QLatin1String("Security Update"));
}


// The text between a leading quote and the next one; the text itself when
// it is not quoted so.
QString quotedPart(const QString& text)
{
    // For "C:\My App\a.exe" -x with the quotes around the path, the closing quote is found behind
    // a.exe and C:\My App\a.exe is returned. Without a closing quote the text comes back whole,
    // its leading quote included.
    if (text.startsWith(QLatin1Char('"'))) {
        const int close = text.indexOf(QLatin1Char('"'), 1);
        if (close > 0)
            return text.mid(1, close - 1);
    }
    return text;
}

// A bare program name as the system would find it.
QString resolveBareName(const QString& program)
{
    // Anything with a separator is already a path and is left as it stands, even if no such file
    // exists.
    if (program.isEmpty() || program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')))
        return program;
#ifdef Q_OS_WIN
    const QString system = qEnvironmentVariable("SystemRoot");
    // System32 is tried before the search path, so a program there wins over one of the same name
    // elsewhere.
    if (!system.isEmpty() && QFileInfo(system + QStringLiteral("/System32/") + program).isFile())
        return QDir::toNativeSeparators(system + QStringLiteral("\\System32\\") + program);
#endif
    const QString found = QStandardPaths::findExecutable(program);
    // A name that is found nowhere is returned unchanged, so the entry can still show what it
    // tries to start; the callers' isFile check then marks whether it exists.
    return found.isEmpty() ? program : QDir::toNativeSeparators(found);
}

// Compares the path texts after unifying separators and removing redundant parts, without looking
// at the disk: links and short names are not resolved. Case is ignored on every platform. An empty
// path equals nothing, not even another empty one, so entries without a known program are never
// paired.
bool sameFile(const QString& a, const QString& b)
{
    return !a.isEmpty()
        && QDir::cleanPath(QDir::fromNativeSeparators(a)).compare(QDir::cleanPath(QDir::fromNativeSeparators(b)),
                                                                  Qt::CaseInsensitive)
        == 0;
}

// Identity of an entry: where it comes from and its name, without regard to case, as registry
// value names ignore it. The state and command are left out, so a caller's older copy still finds
// the stored entry.
bool sameEntry(const StartupEntry& a, const StartupEntry& b)
{
    return a.source == b.source && a.name.compare(b.name, Qt::CaseInsensitive) == 0;
}

// The entry's own name for the page: a folder item without the shortcut or
// desktop-entry suffix.
QString entryDisplayName(StartupSource source, const QString& name)
{
    // A Run value's name is free text, so an ending such as ".lnk" belongs to it and is kept.
    if (source == StartupSource::UserRun || source == StartupSource::MachineRun
        || source == StartupSource::MachineRun32)
        return name;
    for (const QLatin1String suffix : {QLatin1String(".lnk"), QLatin1String(".desktop")}) {
        // The size check keeps a file named just ".lnk" from ending up with an empty display name.
        if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size())
            return name.left(name.size() - suffix.size());
    }
    return name;
}

// An unset variable gives an empty string, which readFolder takes as no folder at all; otherwise
// the relative part would be looked up from the root.
QString startupFolderBelow(const char* variable, const char* relative)
{
    const QString base = qEnvironmentVariable(variable);
    if (base.isEmpty())
        return QString();
    return QDir::cleanPath(QDir::fromNativeSeparators(base) + QLatin1Char('/') + QLatin1String(relative));
}

// "<dir>/<stem><suffix>", else with "_2", "_3" before the suffix: never a
// file that is already there.
bool readWholeFile(const QString& path, QByteArray* content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    return true;
}

// QSaveFile collects the bytes in a temporary file and replaces the target only in commit, so a
// failed open, write or commit leaves the former content in place. switchDesktopFile relies on
// this for files it did not create.
bool writeWholeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

// Where a desktop entry's bytes from before our last switch are kept, so
// that switching back restores them exactly.
QString desktopStatePath(const QString& fileName)
{
    // The file name alone is the key, so one former state is kept for each name and a later switch
    // overwrites it.
    return Identity::dataDir() + QStringLiteral("/startup/autostart/") + fileName;
}

// Takes the program out of an icon reference. With "C:\App\app.exe",0 the text from the last comma
// on is cut, then the quotes are removed, leaving C:\App\app.exe. An icon file, a library or a
// program that is no longer there gives an empty string, and scanUninstallKey then searches the
// install folder.
QString executableFromIcon(const QString& displayIcon)
{
    QString path = displayIcon;
    const int comma = path.lastIndexOf(QLatin1Char(','));
    if (comma >= 1)
        path.truncate(comma);
    path = path.trimmed();
    if (path.startsWith(QLatin1Char('"'))) {
        path.remove(0, 1);
        if (path.endsWith(QLatin1Char('"')))
            path.chop(1);
    }
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && QFileInfo(path).isFile())
        return path;
    return QString();
}

// Reduces a name to lower-case ASCII letters and digits, so spaces and punctuation do not hinder
// the comparison with file names: "Foo Bar 2.1" becomes "foobar21". A name without any such
// character gives an empty key.
QString matchKey(const QString& displayName)
{
    QString key;
    for (const QChar c : displayName) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            key.append(c);
    }
    return key.toLower();
}

// Expects a lower-case name, since the words are matched as they stand. They match anywhere in it,
// so "unins000.exe" is passed over and "fooupdater.exe" too.
bool isInstallerTool(const QString& lowerFileName)
{
    static const char* const words[] = {"unins", "uninst", "remove", "setup", "update", "helper"};
    for (const char* word : words) {
        if (lowerFileName.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

namespace StartupSources {

namespace {
struct SourceName
{
    StartupSource source;
    const char* id;
};
// Both directions, id and fromId, read this one table, so a source added here can be written and
// read back. The ids also name the source in log lines.
const SourceName kSourceNames[] = {
    {StartupSource::UserRun, "hkcu-run"},
    {StartupSource::MachineRun, "hklm-run"},
    {StartupSource::MachineRun32, "hklm-run32"},
    {StartupSource::UserStartupFolder, "user-startup"},
    {StartupSource::CommonStartupFolder, "common-startup"},
    {StartupSource::XdgAutostart, "autostart"},
    {StartupSource::NoEntry, "installed"},
};
} // namespace

QString id(StartupSource source)
{
    for (const SourceName& entry : kSourceNames) {
        if (entry.source == source)
            return QLatin1String(entry.id);
    }
    return QString();
}

std::optional<StartupSource> fromId(const QString& id)
{
    for (const SourceName& entry : kSourceNames) {
        if (id.compare(QLatin1String(entry.id), Qt::CaseInsensitive) == 0)
            return entry.source;
    }
    // Unknown text gives nullopt and not some default source, so the caller has to decide what to
    // do with it.
    return std::nullopt;
}

bool isRegistry(StartupSource source)
{
    return source == StartupSource::UserRun || source == StartupSource::MachineRun
        || source == StartupSource::MachineRun32;
}

} // namespace StartupSources

StartupManager::StartupManager(QObject* parent)
    : QObject(parent)
{
}

void StartupManager::loadInstalledApps()
{
    loadInstalledApps([] { return false; });
}

bool StartupManager::loadInstalledApps(const std::function<bool()>& stop)
{
    m_apps.clear();
    m_entries.clear();
    m_loaded = true;
    const auto giveUp = [this] {
        m_apps.clear();
        m_entries.clear();
        m_loaded = false;
        return false;
    };

    // Another process may have switched entries since this one read the registry.
    Registry::backend().refresh();
    for (const StartupSource source : {StartupSource::UserRun, StartupSource::MachineRun, StartupSource::MachineRun32}) {
        if (stop())
            return giveUp();
        readRunKey(source);
    }
    if (stop())
        return giveUp();
    readFolder(StartupSource::UserStartupFolder, userStartupFolder());
    readFolder(StartupSource::CommonStartupFolder, commonStartupFolder());
    readAutostart();
    for (const UninstallLocation& location : kUninstallLocations) {
        if (stop() || !scanUninstallKey(location.hive, QString::fromLatin1(location.path), stop))
            return giveUp();
    }
    matchPrograms();

    const auto appsOn = std::count_if(m_apps.cbegin(), m_apps.cend(), [](const InstalledApp& a) { return a.inStartup; });
    const auto entriesOn =
        std::count_if(m_entries.cbegin(), m_entries.cend(), [](const StartupEntry& e) { return e.enabled; });
    Logger* log = Logger::instance();
    log->info(QStringLiteral("Found %1 installed apps, %2 in startup").arg(m_apps.size()).arg(appsOn));
    log->info(QStringLiteral("Found %1 startup entries, %2 on").arg(m_entries.size()).arg(entriesOn));
    return true;
}

void StartupManager::takeList(StartupManager& loaded)
{
    m_apps = std::move(loaded.m_apps);
    m_entries = std::move(loaded.m_entries);
    m_loaded = std::exchange(loaded.m_loaded, false);
    loaded.m_apps.clear();
    loaded.m_entries.clear();
}

void StartupManager::ensureLoaded()
{
    if (!m_loaded)
        loadInstalledApps();
}

QList<InstalledApp> StartupManager::installedApps()
{
    ensureLoaded();
    return m_apps;
}

QList<StartupEntry> StartupManager::entries()
{
    ensureLoaded();
    return m_entries;
}

// Gives one list of what starts and what could start: the stored entries first, then a NoEntry
// item for each program that no entry points to. A program with an entry that is switched off is
// not added again, as its entry already stands for it.
QList<StartupEntry> StartupManager::items()
{
    ensureLoaded();
    QList<StartupEntry> list = m_entries;
    for (const InstalledApp& app : std::as_const(m_apps)) {
        const bool hasEntry = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const StartupEntry& entry) {
            return sameFile(entry.exePath, app.exePath);
        });
        if (hasEntry)
            continue;
        StartupEntry item;
        item.source = StartupSource::NoEntry;
        item.name = app.displayName;
        item.command = app.exePath;
        item.exePath = app.exePath;
        // Needs no look at the disk here, because scanUninstallKey keeps a program only when its
        // executable was found as a file.
        item.exists = true;
        item.keyName = app.keyName;
        item.displayName = app.displayName;
        item.publisher = app.publisher;
        list.append(item);
    }
    return list;
}

void StartupManager::readRunKey(StartupSource source)
{
    const KeyAddress key = runKey(source);
    QList<RegistryValue> values;
    // A key that cannot be read adds no entries, and loading goes on with the next source.
    if (!Registry::backend().values(key.hive, key.path, &values))
        return;
    for (const RegistryValue& value : std::as_const(values)) {
        // The default value is no program's entry; a Run entry is text.
        if (value.name.isEmpty()
            || (value.type != RegistryType::String && value.type != RegistryType::ExpandString))
            continue;
        StartupEntry entry;
        entry.source = source;
        entry.name = value.name;
        entry.command = Registry::readString(key.hive, key.path, value.name);
        entry.exePath = commandExecutable(entry.command.trimmed());
        entry.exists = QFileInfo(entry.exePath).isFile();
        // The state comes from the separate switch value and not from the Run value, which stays
        // in place while the entry is off.
        entry.enabled = approvedEnabled(source, entry.name);
        entry.displayName = entry.name;
        m_entries.append(entry);
    }
}

void StartupManager::readFolder(StartupSource source, const QString& folder)
{
    if (folder.isEmpty())
        return;
    // System, so that a shortcut whose target is gone is listed too.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        // Windows keeps a folder's display settings in this file; it is no startup item.
        if (file.fileName().compare(QLatin1String("desktop.ini"), Qt::CaseInsensitive) == 0)
            continue;
        StartupEntry entry;
        entry.source = source;
        // The suffix stays in the name, because the switch value is named like the whole file;
        // only displayName loses it.
        entry.name = file.fileName();
        entry.filePath = QDir::toNativeSeparators(file.absoluteFilePath());
        // A shortcut (a symbolic link for the stand-in folders) starts its
        // target; any other file is the program itself.
        const QString target = file.symLinkTarget();
        entry.exePath = QDir::toNativeSeparators(target.isEmpty() ? file.absoluteFilePath() : target);
        entry.command = entry.exePath;
        entry.exists = QFileInfo(entry.exePath).isFile();
        entry.enabled = approvedEnabled(source, entry.name);
        entry.displayName = entryDisplayName(source, entry.name);
        m_entries.append(entry);
    }
}

// Files that cannot be read or have no [Desktop Entry] group are passed over. The state comes from
// the file's own switch lines here, so StartupApproved is not asked.
void StartupManager::readAutostart()
{
    const QString folder = autostartFolder();
    if (folder.isEmpty())
        return;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        QByteArray content;
        if (!readWholeFile(file.absoluteFilePath(), &content))
            continue;
        const std::optional<DesktopEntry::Fields> fields = DesktopEntry::read(content);
        if (!fields)
            continue;
        StartupEntry entry;
        entry.source = StartupSource::XdgAutostart;
        entry.name = file.fileName();
        entry.filePath = file.absoluteFilePath();
        entry.command = fields->exec;
        // Exec often holds a bare program name, which is looked up on the search path so that it
        // can equal an installed program's full path.
        entry.exePath = resolveBareName(DesktopEntry::execProgram(fields->exec));
        entry.exists = QFileInfo(entry.exePath).isFile();
        entry.enabled = fields->enabled;
        entry.displayName = entryDisplayName(entry.source, entry.name);
        m_entries.append(entry);
    }
}

// Gives each entry the key, name and publisher of the program it starts, replacing the raw value
// or file name on display. One program may own several entries and counts as in startup as soon as
// one of them is on.
void StartupManager::matchPrograms()
{
    for (InstalledApp& app : m_apps) {
        for (StartupEntry& entry : m_entries) {
            // A filled keyName marks an entry that already has its program, so the first match in
            // the order of m_apps stays.
            if (!entry.keyName.isEmpty() || !sameFile(entry.exePath, app.exePath))
                continue;
            entry.keyName = app.keyName;
            entry.displayName = app.displayName;
            entry.publisher = app.publisher;
            app.inStartup = app.inStartup || entry.enabled;
        }
    }
}

QString StartupManager::userStartupFolder()
{
    return startupFolderBelow("APPDATA", "Microsoft/Windows/Start Menu/Programs/Startup");
}

QString StartupManager::commonStartupFolder()
{
    return startupFolderBelow("PROGRAMDATA", "Microsoft/Windows/Start Menu/Programs/StartUp");
}

QString StartupManager::autostartFolder()
{
#ifdef Q_OS_WIN
    return QString();
#else
    // The folder of this program's own autostart file is the one whose other entries are listed.
    return QFileInfo(Autostart::desktopEntryPath()).absolutePath();
#endif
}

// Finds the program within a whole command line: a quoted path first, then the whole text as a
// file, then growing prefixes, then the end of ".exe", then the first word. The attempts that look
// at the disk come before those that go by the text alone, so an existing file wins over a guess.
QString StartupManager::commandExecutable(const QString& rawCommand)
{
    const QString command = Environment::expandVariables(rawCommand.trimmed());
    if (command.startsWith(QLatin1Char('"')))
        return resolveBareName(quotedPart(command));
    if (QFileInfo(command).isFile())
        return command;
    // Unquoted paths may hold spaces: the shortest prefix that is a file, as
    // Windows tries them, else up to ".exe", else the first word.
    for (qsizetype space = command.indexOf(QLatin1Char(' ')); space > 0;
         space = command.indexOf(QLatin1Char(' '), space + 1)) {
        // For C:\My App\a.exe -x the first prefix is C:\My, which is no file, and the next is
        // C:\My App\a.exe, which is returned if it exists.
        if (QFileInfo(command.left(space)).isFile())
            return command.left(space);
    }
    // Reached when no prefix is a file, for example after the program was deleted: D:\My App\a.exe
    // -q still gives D:\My App\a.exe. The ending must be followed by a space or the end, so
    // ".exec" does not count.
    static const QRegularExpression exe(QStringLiteral("\\.exe(?= |$)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = exe.match(command);
    if (match.hasMatch())
        return resolveBareName(command.left(match.capturedEnd()));
    const qsizetype space = command.indexOf(QLatin1Char(' '));
    return resolveBareName(space > 0 ? command.left(space) : command);
}

bool StartupManager::scanUninstallKey(RegistryHive hive, const QString& path, const std::function<bool()>& stop)
{
    const QStringList groups = Registry::backend().subKeys(hive, path);
    for (const QString& group : groups) {
        if (stop())
            return false;
        const QString key = path + QLatin1Char('\\') + group;
        const auto text = [&](const char* name) {
            return Registry::readString(hive, key, QString::fromLatin1(name));
        };
        const QString displayName = text("DisplayName");
        const QString installLocation = text("InstallLocation");
        const QString displayIcon = text("DisplayIcon");
        const QString publisher = text("Publisher");
        const QString parentDisplayName = text("ParentDisplayName");
        // Stored as a DWORD by most installers, as text by some.
        bool isNumber = false;
        int systemComponent = Registry::readValue(hive, key, QStringLiteral("SystemComponent")).toInt(&isNumber);
        if (!isNumber)
            systemComponent = 0;

        if (displayName.isEmpty() || systemComponent == 1 || !parentDisplayName.isEmpty())
            continue;
        if (isSystemEntry(displayName))
            continue;

        QString exe;
        if (!displayIcon.isEmpty())
            exe = executableFromIcon(displayIcon);
        if (exe.isEmpty() && !installLocation.isEmpty())
            exe = findExecutableInFolder(installLocation, displayName);
        if (exe.isEmpty())
            continue;

        const bool known = std::any_of(m_apps.cbegin(), m_apps.cend(), [&](const InstalledApp& app) {
            return app.exePath.compare(exe, Qt::CaseInsensitive) == 0;
        });
        if (known)
            continue;

        InstalledApp app;
        app.keyName = group;
        app.displayName = displayName;
        app.exePath = exe;
        app.displayIcon = displayIcon;
        app.publisher = publisher;
        m_apps.append(app);
    }
    return true;
}

// Picks the program most likely meant by the display name from the executables near the top of the
// folder. An empty result means that the folder is missing or holds no candidate, and the caller
// then drops the program.
QString StartupManager::findExecutableInFolder(const QString& folder, const QString& displayName)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();

    // Cleaned so that a trailing separator does not let deeper files in.
    const QString base = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    const QString key = matchKey(displayName);

    // Only the folder itself and its direct sub-folders, nothing below them
    // read. Each sub-folder's files come where the folder is listed, as a
    // walk into the folder would put them; hidden folders and links to
    // folders are not looked into.
    QStringList candidates;
    // Both levels go through this filter, so uninstallers and updaters never become the chosen
    // program, even when nothing else is there.
    const auto consider = [&candidates](const QFileInfo& file) {
        if (file.fileName().endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)
            && !isInstallerTool(file.fileName().toLower()))
            candidates.append(file.filePath());
    };
    QDirIterator top(base, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (top.hasNext()) {
        top.next();
        const QFileInfo entry = top.fileInfo();
        if (!entry.isDir()) {
            consider(entry);
            continue;
        }
        if (entry.isSymLink())
            continue;
        QDirIterator sub(entry.filePath(), {QStringLiteral("*.exe")}, QDir::Files);
        while (sub.hasNext()) {
            sub.next();
            consider(sub.fileInfo());
        }
    }
    if (candidates.isEmpty())
        return QString();

    // Stands when no name fits: the first candidate in the order the folder was listed.
    QString chosen = candidates.first();
    for (const QString& candidate : candidates) {
        const QString name = QFileInfo(candidate).completeBaseName().toLower();
        // Either may contain the other: the key "foobar21" contains "foobar" from foobar.exe, and
        // "foobar21launcher" contains the key. The first fit ends the search, so a closer one
        // further on is not looked for.
        if (key.contains(name) || name.contains(key)) {
            chosen = candidate;
            break;
        }
    }
    // Native form, so it compares equal to the paths in the Run key.
    return QDir::toNativeSeparators(chosen);
}


// Carries out a switch by the entry's kind and then brings the lists in line. On failure neither
// result nor the stored entry is changed. On success result receives the stored entry, which may
// differ from the one passed in: a NoEntry item switched on comes back as its new UserRun entry.
bool StartupManager::setEntryEnabled(const StartupEntry& entry, bool enabled, StartupEntry* result)
{
    ensureLoaded();
    bool done = false;
    switch (entry.source) {
    case StartupSource::NoEntry:
        // Switching off a program that has no entry is already done and succeeds without a write.
        done = !enabled || addToStartup(entry.displayName, entry.exePath);
        break;
    case StartupSource::XdgAutostart:
        done = switchDesktopFile(entry, enabled);
        break;
    default:
        done = switchApproved(entry, enabled);
        break;
    }
    if (!done)
        return false;
    // addToStartup has already noted its new entry, and a NoEntry item has no counterpart in
    // m_entries to update.
    if (entry.source != StartupSource::NoEntry)
        noteSwitched(entry, enabled);
    if (result) {
        *result = entry;
        // A program switched on has its new Run value last.
        const bool added = entry.source == StartupSource::NoEntry && enabled;
        // Runs to the end on purpose: the last match wins, and addToStartup appends its entry at
        // the end.
        for (const StartupEntry& stored : std::as_const(m_entries)) {
            if (added ? stored.source == StartupSource::UserRun && sameFile(stored.exePath, entry.exePath)
                      : sameEntry(stored, entry))
                *result = stored;
        }
    }
    return true;
}

bool StartupManager::setStartupEnabled(const InstalledApp& app, bool enabled)
{
    ensureLoaded();
    // The entries are copied out before switching, because setEntryEnabled changes m_entries while
    // this list is being walked.
    QList<StartupEntry> own;
    for (const StartupEntry& entry : std::as_const(m_entries)) {
        if (sameFile(entry.exePath, app.exePath))
            own.append(entry);
    }
    if (own.isEmpty())
        return !enabled || addToStartup(app.displayName, app.exePath);
    bool all = true;
    // The call stands before "&& all", so the remaining entries are still switched after one has
    // failed; the other order would skip them.
    for (const StartupEntry& entry : std::as_const(own))
        all = setEntryEnabled(entry, enabled) && all;
    return all;
}

// Writes only the switch value and leaves m_entries alone; updating that is up to the caller.
// Sources without a switch key and empty names fail here. Switches for machine-wide entries lie in
// LocalMachine, where writing normally needs administrator rights.
bool StartupManager::switchApproved(const StartupEntry& entry, bool enabled)
{
    const std::optional<KeyAddress> key = approvedKey(entry.source);
    const QByteArray data = enabled ? StartupApproved::enabledData()
                                    : StartupApproved::disabledData(QDateTime::currentDateTimeUtc());
    Logger* log = Logger::instance();
    const QString where = StartupSources::id(entry.source) + QLatin1Char(' ') + entry.name;
    if (!key || entry.name.isEmpty()
        || !Registry::backend().setValue(key->hive, key->path, {entry.name, RegistryType::Binary, data})) {
        log->error(QStringLiteral("Failed to switch startup entry %1 %2").arg(where, enabled ? "on" : "off"));
        return false;
    }
    log->info(QStringLiteral("Startup entry %1 switched %2").arg(where, enabled ? "on" : "off"));
    return true;
}

// Works from the file as it is now and not from the entry's stored state, which may be older. The
// bytes from before a switch are kept beside it, so that off and on again gives back the very same
// file.
bool StartupManager::switchDesktopFile(const StartupEntry& entry, bool enabled)
{
    Logger* log = Logger::instance();
    const auto fail = [&](const QString& why) {
        log->error(QStringLiteral("Failed to switch autostart entry %1: %2").arg(entry.filePath, why));
        return false;
    };
    QByteArray current;
    if (!readWholeFile(entry.filePath, &current))
        return fail(QStringLiteral("cannot read it"));
    const std::optional<DesktopEntry::Fields> fields = DesktopEntry::read(current);
    if (!fields)
        return fail(QStringLiteral("no [Desktop Entry] group"));
    // Already as wanted: neither the file nor its kept former state is touched.
    if (fields->enabled == enabled)
        return true;

    // Switching back after our own switch restores the bytes from before it,
    // unless the file has been changed since.
    const QString statePath = desktopStatePath(QFileInfo(entry.filePath).fileName());
    QByteArray before;
    if (readWholeFile(statePath, &before)) {
        const std::optional<DesktopEntry::Fields> was = DesktopEntry::read(before);
        // Repeats the earlier switch on the kept bytes and compares the outcome with the file. If
        // "before" was on and switching it off gives exactly the current bytes, nobody has edited
        // the file since and "before" can go back. Any other difference would be lost that way, so
        // an edited file is switched in its present form below.
        if (was && was->enabled == enabled && DesktopEntry::switched(before, !enabled) == current) {
            if (!writeWholeFile(entry.filePath, before))
                return fail(QStringLiteral("cannot write it"));
            // Removed only after the restored file is written, so a failed write keeps the former
            // bytes.
            QFile::remove(statePath);
            log->info(QStringLiteral("Autostart entry %1 switched %2").arg(entry.filePath, enabled ? "on" : "off"));
            return true;
        }
    }
    // The present bytes must be stored before the file is changed; if that fails, the file stays
    // as it is.
    if (!QDir().mkpath(QFileInfo(statePath).absolutePath()) || !writeWholeFile(statePath, current))
        return fail(QStringLiteral("cannot keep its former state in ") + statePath);
    // The result can be dereferenced because read found the [Desktop Entry] group in these same
    // bytes, and a missing group is the one case without a result.
    if (!writeWholeFile(entry.filePath, *DesktopEntry::switched(current, enabled)))
        return fail(QStringLiteral("cannot write it"));
    log->info(QStringLiteral("Autostart entry %1 switched %2").arg(entry.filePath, enabled ? "on" : "off"));
    return true;
}

// Brings the lists in line with a switch that has already been written. The path of the stored
// entry takes precedence over the one passed in, so switchApproved's callers may hold an
// incomplete or older copy.
void StartupManager::noteSwitched(const StartupEntry& entry, bool enabled)
{
    QString exePath = entry.exePath;
    for (StartupEntry& stored : m_entries) {
        if (sameEntry(stored, entry)) {
            stored.enabled = enabled;
            exePath = stored.exePath;
        }
    }
    for (InstalledApp& app : m_apps) {
        if (!sameFile(app.exePath, exePath))
            continue;
        // Counted anew over all entries, not set to the new state: a program with two entries that
        // are on stays in startup when one is switched off.
        app.inStartup = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const StartupEntry& e) {
            return e.enabled && sameFile(e.exePath, app.exePath);
        });
    }
}

// Makes a program start with the user's session by a value in the user's Run key. It finds a
// usable name, writes the value if it is new, clears an old off switch and then stores the entry.
// A value that already starts this program is reused with its command and arguments unchanged.
bool StartupManager::addToStartup(const QString& name, const QString& exePath)
{
    ensureLoaded();
    Logger* log = Logger::instance();
    // An empty name would address the key's default value.
    if (name.isEmpty() || exePath.isEmpty()) {
        log->error(QStringLiteral("Failed to add startup: %1").arg(name));
        return false;
    }
    // The quotes keep a path with spaces in one piece, so the rest of it is not read as arguments.
    const QString command = QStringLiteral("\"%1\"").arg(exePath);
    RegistryBackend& registry = Registry::backend();
    QString valueName = name;
    // Goes on until a name is free or already belongs to this program. If "Foo" starts something
    // else, "Foo (2)" is tried next, then "Foo (3)", so another program's value is never
    // overwritten.
    for (int n = 2;; ++n) {
        const std::optional<RegistryValue> existing = registry.value(RegistryHive::CurrentUser, kUserRunKey, valueName);
        if (!existing)
            break;
        // The program's own value already there is switched on below.
        if (sameFile(commandExecutable(Registry::readString(RegistryHive::CurrentUser, kUserRunKey, valueName)), exePath))
            break;
        valueName = QStringLiteral("%1 (%2)").arg(name).arg(n);
    }

    StartupEntry entry;
    entry.source = StartupSource::UserRun;
    entry.name = valueName;
    const bool present = registry.value(RegistryHive::CurrentUser, kUserRunKey, valueName).has_value();
    if (!present && !Registry::writeString(RegistryHive::CurrentUser, kUserRunKey, valueName, command)) {
        log->error(QStringLiteral("Failed to add startup: %1").arg(name));
        return false;
    }
    // A switch left behind by an earlier entry of that name would keep it off.
    if (!approvedEnabled(entry.source, valueName) && !switchApproved(entry, true)) {
        log->error(QStringLiteral("Failed to add startup: %1").arg(name));
        return false;
    }
    log->info(QStringLiteral("Added to startup: %1").arg(valueName));

    // Read back and not taken from command, because a reused value may hold other arguments.
    entry.command = Registry::readString(RegistryHive::CurrentUser, kUserRunKey, valueName);
    entry.exePath = exePath;
    entry.exists = QFileInfo(exePath).isFile();
    entry.enabled = true;
    entry.displayName = valueName;
    // The same details that matchPrograms would give after a full load, so the new entry looks the
    // same before and after the next one.
    for (const InstalledApp& app : std::as_const(m_apps)) {
        if (sameFile(app.exePath, exePath)) {
            entry.keyName = app.keyName;
            entry.displayName = app.displayName;
            entry.publisher = app.publisher;
            break;
        }
    }
    // Drops an older copy of the entry before appending, so there is one of it and it stands last,
    // where setEntryEnabled expects it.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const StartupEntry& e) { return sameEntry(e, entry); }),
                    m_entries.end());
    m_entries.append(entry);
    noteSwitched(entry, true);
    return true;
}

// Run values go into a registry backup and take its usual name. A folder item or desktop file
// keeps its own suffix, so "Foo.lnk" becomes startup_backup_, the time stamp, "_Foo" and ".lnk",
// and the copy stays the same kind of file.
QString StartupManager::defaultBackupPath(const StartupEntry& entry)
{
    const QString dir = Identity::backupsDir();
    const QDateTime now = QDateTime::currentDateTime();
    if (StartupSources::isRegistry(entry.source))
        return RegistryBackup::defaultBackupPath(dir, now);
    const QFileInfo file(entry.name);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return RegistryBackup::freePath(
        dir + QStringLiteral("/startup_backup_%1_%2").arg(RegistryBackup::timeStamp(now), file.completeBaseName()), suffix);
}

bool StartupManager::removeEntry(const StartupEntry& entry, const QString& backupPath, QString* error)
{
    ensureLoaded();
    Logger* log = Logger::instance();
    // English in the log, the user's language in the error.
    const auto fail = [&](const char* why, const QString& detail = QString(), const QString& shownDetail = QString()) {
        QString english = QString::fromLatin1(why);
        QString shown = tr(why);
        if (!detail.isEmpty()) {
            english = english.arg(detail);
            shown = shown.arg(shownDetail.isEmpty() ? detail : shownDetail);
        }
        *error = shown;
        log->error(QStringLiteral("Failed to remove startup entry %1 %2: %3")
                       .arg(StartupSources::id(entry.source), entry.name, english));
        return false;
    };
    if (entry.source == StartupSource::NoEntry || entry.name.isEmpty())
        return fail(QT_TR_NOOP("there is no startup entry to remove"));
    if (backupPath.isEmpty())
        return fail(QT_TR_NOOP("no backup file given"));
    const QString shownBackup = QDir::toNativeSeparators(backupPath);
    if (QFileInfo::exists(backupPath) || QFileInfo(backupPath).isSymbolicLink())
        return fail(QT_TR_NOOP("the backup file %1 already exists"), shownBackup);
    QDir().mkpath(QFileInfo(backupPath).absolutePath());

    if (StartupSources::isRegistry(entry.source)) {
        using namespace RegistryBackup;
        const KeyAddress key = runKey(entry.source);
        const Section section = valueSection(key.hive, Registry::hiveName(key.hive), key.path, entry.name);
        if (!section.exact)
            return fail(QT_TR_NOOP("the backup cannot hold the Run value exactly (its name holds a line break)"));
        if (section.text.isEmpty())
            return fail(QT_TR_NOOP("the Run value cannot be read"));
        const QString content =
            fileHeader() + commentLine(QLatin1String("Startup entry: ") + entry.name) + section.text;
        QString writeError;
        if (!writeFile(backupPath, content, &writeError))
            return fail(QT_TR_NOOP("the backup cannot be written: %1"), writeError, reasonText(writeError));
        if (!Registry::backend().deleteValue(key.hive, key.path, entry.name))
            return fail(QT_TR_NOOP("the Run value cannot be deleted (backup kept in %1)"), shownBackup);
    } else {
        const QFileInfo file(entry.filePath);
        // A stand-in shortcut is a link, whose target may be the missing file.
        const bool saved = file.isSymbolicLink() ? QFile::link(file.symLinkTarget(), backupPath)
                                                 : QFile::copy(entry.filePath, backupPath);
        if (!saved)
            return fail(QT_TR_NOOP("the backup cannot be written to %1"), shownBackup);
        if (!QFile::remove(entry.filePath))
            return fail(QT_TR_NOOP("the file cannot be deleted (backup kept in %1)"), shownBackup);
    }
    log->info(QStringLiteral("Removed startup entry %1 %2, backup %3")
                  .arg(StartupSources::id(entry.source), entry.name, backupPath));
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const StartupEntry& e) { return sameEntry(e, entry); }),
                    m_entries.end());
    for (InstalledApp& app : m_apps) {
        app.inStartup = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const StartupEntry& e) {
            return e.enabled && sameFile(e.exePath, app.exePath);
        });
    }
    return true;
}
