#include "startup/startupmanager.h"

#include "core/logger.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

struct UninstallLocation
{
    RegistryHive hive;
    const char* path;
};

const UninstallLocation kUninstallLocations[] = {
    {RegistryHive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {RegistryHive::LocalMachine, "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {RegistryHive::CurrentUser, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
};

// Runtimes, frameworks, system parts and patches are not programs to start.
bool isSystemEntry(const QString& name)
{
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
    if (text.startsWith(QLatin1Char('"'))) {
        const int close = text.indexOf(QLatin1Char('"'), 1);
        if (close > 0)
            return text.mid(1, close - 1);
    }
    return text;
}

// The executable a Run command starts.
QString commandExecutable(const QString& command)
{
    if (command.startsWith(QLatin1Char('"')))
        return quotedPart(command);
    const int space = command.indexOf(QLatin1Char(' '));
    if (space >= 1 && !QFileInfo::exists(command))
        return command.left(space);
    return command;
}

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

StartupManager::StartupManager(QObject* parent)
    : QObject(parent)
{
}

void StartupManager::loadInstalledApps()
{
    m_apps.clear();
    m_startupPaths.clear();
    m_startupEntries.clear();

    readStartupEntries();
    for (const UninstallLocation& location : kUninstallLocations)
        scanUninstallKey(location.hive, QString::fromLatin1(location.path));

    Logger::instance()->info(QStringLiteral("Found %1 installed apps, %2 in startup")
                                 .arg(m_apps.size())
                                 .arg(m_startupPaths.size()));
}

QList<InstalledApp> StartupManager::installedApps()
{
    if (m_apps.isEmpty())
        loadInstalledApps();
    return m_apps;
}

void StartupManager::readStartupEntries()
{
    const QStringList names = Registry::backend().valueNames(RegistryHive::CurrentUser, kRunKey);
    for (const QString& name : names) {
        const QString command = Registry::readString(RegistryHive::CurrentUser, kRunKey, name).trimmed();
        const QString exe = commandExecutable(command);
        m_startupPaths.insert(exe.toLower());
        m_startupEntries.insert(name, StartupEntry{name, exe});
    }
}

void StartupManager::scanUninstallKey(RegistryHive hive, const QString& path)
{
    const QStringList groups = Registry::backend().subKeys(hive, path);
    for (const QString& group : groups) {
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
        app.inStartup = m_startupPaths.contains(exe.toLower());
        m_apps.append(app);
    }
}

QString StartupManager::findExecutableInFolder(const QString& folder, const QString& displayName)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();

    // Cleaned so that a trailing separator does not let deeper files in.
    const QString base = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    const QString key = matchKey(displayName);

    QStringList candidates;
    QDirIterator it(base, {QStringLiteral("*.exe")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString relative = path.mid(base.length());
        if (relative.startsWith(QLatin1Char('/')))
            relative.remove(0, 1);
        // Only the folder itself and its direct subfolders.
        if (relative.count(QLatin1Char('/')) + relative.count(QLatin1Char('\\')) > 1)
            continue;
        if (isInstallerTool(it.fileInfo().fileName().toLower()))
            continue;
        candidates.append(path);
    }
    if (candidates.isEmpty())
        return QString();

    QString chosen = candidates.first();
    for (const QString& candidate : candidates) {
        const QString name = QFileInfo(candidate).completeBaseName().toLower();
        if (key.contains(name) || name.contains(key)) {
            chosen = candidate;
            break;
        }
    }
    // Native form, so it compares equal to the paths in the Run key.
    return QDir::toNativeSeparators(chosen);
}

bool StartupManager::setStartupEnabled(const InstalledApp& app, bool enabled)
{
    if (enabled)
        return addToStartup(app.displayName, app.exePath);

    // The value may have been written under an earlier display name.
    for (const StartupEntry& entry : std::as_const(m_startupEntries)) {
        if (entry.exePath.compare(app.exePath, Qt::CaseInsensitive) == 0)
            return removeFromStartup(entry.name);
    }
    return removeFromStartup(app.displayName);
}

bool StartupManager::addToStartup(const QString& name, const QString& exePath)
{
    // An empty name would address the key's default value.
    const bool written = !name.isEmpty() && !exePath.isEmpty()
        && Registry::writeString(RegistryHive::CurrentUser, kRunKey, name,
                                 QStringLiteral("\"%1\"").arg(exePath));
    if (!written) {
        Logger::instance()->error(QStringLiteral("Failed to add startup: %1").arg(name));
        return false;
    }

    Logger::instance()->info(QStringLiteral("Added to startup: %1").arg(name));
    m_startupPaths.insert(exePath.toLower());
    m_startupEntries.insert(name, StartupEntry{name, exePath});
    return true;
}

bool StartupManager::removeFromStartup(const QString& name)
{
    RegistryBackend& registry = Registry::backend();
    bool removed = false;
    QString exe;
    if (!name.isEmpty()) {
        exe = quotedPart(Registry::readString(RegistryHive::CurrentUser, kRunKey, name));
        // Nothing to remove is as good as removed.
        removed = !registry.value(RegistryHive::CurrentUser, kRunKey, name).has_value()
            || registry.deleteValue(RegistryHive::CurrentUser, kRunKey, name);
    }
    if (!removed) {
        Logger::instance()->error(QStringLiteral("Failed to remove startup: %1").arg(name));
        return false;
    }

    Logger::instance()->info(QStringLiteral("Removed from startup: %1").arg(name));
    if (!m_startupPaths.isEmpty())
        m_startupPaths.remove(exe.toLower());
    m_startupEntries.remove(name);
    return true;
}
