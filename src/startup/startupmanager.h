#pragma once

#include "core/registry.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One installed program as the startup page lists it.
struct InstalledApp
{
    QString keyName;      // subkey below the Uninstall key it was found in
    QString displayName;
    QString exePath;      // never empty for a listed program
    QString displayIcon;  // as read
    QString publisher;
    bool inStartup = false; // has an entry that is on
};

// Where a start-at-log-on entry lives.
enum class StartupSource {
    UserRun,             // HKCU ...\CurrentVersion\Run
    MachineRun,          // HKLM ...\CurrentVersion\Run
    MachineRun32,        // HKLM SOFTWARE\WOW6432Node\...\Run
    UserStartupFolder,   // %APPDATA%\...\Start Menu\Programs\Startup
    CommonStartupFolder, // %ProgramData%\...\Start Menu\Programs\StartUp
    XdgAutostart,        // $XDG_CONFIG_HOME/autostart/*.desktop (not on Windows)
    NoEntry,             // an installed program that has none yet
};

namespace StartupSources {
// Stable names for scripts: "hkcu-run", "hklm-run", "hklm-run32",
// "user-startup", "common-startup", "autostart", "installed".
QString id(StartupSource source);
std::optional<StartupSource> fromId(const QString& id);
bool isRegistry(StartupSource source);
} // namespace StartupSources

struct StartupEntry
{
    StartupSource source = StartupSource::NoEntry;
    QString name;        // Run value name or file name; the display name for NoEntry
    QString command;     // Run data as stored, a shortcut's target, an Exec line
    QString exePath;     // the program the command starts, environment expanded
    QString filePath;    // folder items: the file itself
    bool exists = true;  // whether exePath names an existing file
    bool enabled = false;
    // The matched installed program, when there is one.
    QString keyName;
    QString displayName; // the program's name, else the entry's
    QString publisher;
};

// Lists every start-at-log-on entry (the Run keys, the Startup folders and,
// off Windows, the XDG autostart folder) and the installed programs from
// the Uninstall keys, and switches them. Entries are switched the way
// Windows' own switches do it, through the StartupApproved values, so the
// Run value or the file itself is never changed by a switch. Synchronous,
// one thread at a time (the startup page loads a manager of its own on a
// worker thread and takes its list over).
class StartupManager : public QObject
{
    Q_OBJECT

public:
    explicit StartupManager(QObject* parent = nullptr);

    // Reloads everything; reads installation folders, so it may take a while.
    void loadInstalledApps();
    // The same, given up once stop() answers true, asked between two sources
    // and between two programs: then nothing is kept and it returns false.
    bool loadInstalledApps(const std::function<bool()>& stop);
    // Takes over the list another manager loaded, as if loaded here.
    void takeList(StartupManager& loaded);
    // Loads first when nothing is loaded.
    QList<InstalledApp> installedApps();
    // Every entry in location order.
    QList<StartupEntry> entries();
    // The entries followed by the installed programs that have none, as the
    // page shows them.
    QList<StartupEntry> items();

    // Switches one entry. A NoEntry item switched on gets a per-user Run
    // value (addToStartup); switched off it has nothing to change. result,
    // when given, receives the entry as it is now.
    bool setEntryEnabled(const StartupEntry& entry, bool enabled, StartupEntry* result = nullptr);
    // Switches every entry of the program, or adds a Run value when it has
    // none. Uses only displayName and exePath of the app.
    bool setStartupEnabled(const InstalledApp& app, bool enabled);
    // Writes "name"="\"exePath\"" to the per-user Run key. An existing value
    // of that name for another program is kept; the new one then takes the
    // first free "name (2)", "name (3)".
    bool addToStartup(const QString& name, const QString& exePath);

    // Deletes one entry after writing its backup to backupPath (a
    // registry-editor file for Run values, a copy of the file for folder
    // items); an existing file there is never replaced. Nothing is deleted
    // when the backup cannot be written.
    bool removeEntry(const StartupEntry& entry, const QString& backupPath, QString* error);
    // A free path in the backups folder for the entry's backup.
    static QString defaultBackupPath(const StartupEntry& entry);

    // The executable to start for a program installed in folder or one of its
    // direct sub-folders (nothing deeper is read), chosen by its display
    // name; empty when there is none.
    static QString findExecutableInFolder(const QString& folder, const QString& displayName);
    // The executable a Run command starts, environment variables expanded.
    static QString commandExecutable(const QString& command);

    // The folders looked at, empty when the environment names none.
    static QString userStartupFolder();
    static QString commonStartupFolder();
    static QString autostartFolder();

private:
    void ensureLoaded();
    void readRunKey(StartupSource source);
    void readFolder(StartupSource source, const QString& folder);
    void readAutostart();
    bool scanUninstallKey(RegistryHive hive, const QString& path, const std::function<bool()>& stop);
    void matchPrograms();
    bool switchApproved(const StartupEntry& entry, bool enabled);
    bool switchDesktopFile(const StartupEntry& entry, bool enabled);
    void noteSwitched(const StartupEntry& entry, bool enabled);

    QList<InstalledApp> m_apps;
    QList<StartupEntry> m_entries;
    bool m_loaded = false;
};
