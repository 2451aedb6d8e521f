#pragma once

#include "core/registry.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

// One installed program as the startup page lists it.
struct InstalledApp
{
    QString keyName;      // subkey below the Uninstall key it was found in
    QString displayName;
    QString exePath;      // never empty for a listed program
    QString displayIcon;  // as read
    QString publisher;
    bool inStartup = false;
};

// Lists the installed programs from the Uninstall keys and switches their
// start with Windows through the per-user Run key. Synchronous, GUI thread.
class StartupManager : public QObject
{
    Q_OBJECT

public:
    explicit StartupManager(QObject* parent = nullptr);

    // Reloads everything; walks installation folders, so it may be slow.
    void loadInstalledApps();
    // Loads first when the list is empty.
    QList<InstalledApp> installedApps();

    // Uses only displayName and exePath of the app.
    bool setStartupEnabled(const InstalledApp& app, bool enabled);
    bool addToStartup(const QString& name, const QString& exePath);
    bool removeFromStartup(const QString& name);

    // The executable to start for a program installed in folder, chosen by
    // its display name; empty when the folder holds none.
    static QString findExecutableInFolder(const QString& folder, const QString& displayName);

private:
    struct StartupEntry
    {
        QString name;
        QString exePath;
    };

    void readStartupEntries();
    void scanUninstallKey(RegistryHive hive, const QString& path);

    QList<InstalledApp> m_apps;
    QSet<QString> m_startupPaths;             // lower-cased
    QMap<QString, StartupEntry> m_startupEntries;  // by value name, case-sensitive
};
