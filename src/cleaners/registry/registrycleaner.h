#pragma once

#include "core/registry.h"
#include "engine/cleanengine.h"

#include <QString>
#include <QStringList>

// Finds registry entries that point at files, programs or components that no
// longer exist, and deletes the selected ones after an optional backup into
// an importable registry-editor file.
class RegistryCleaner : public CleanEngine
{
    Q_OBJECT

public:
    explicit RegistryCleaner(QObject* parent = nullptr);
    ~RegistryCleaner() override;

    // An empty path means no backup. Set by the page right before every clean.
    void setBackupPath(const QString& path);
    QString backupPath() const { return m_backupPath; }

    // The backup file text for what the clean would delete now (selected
    // items of selected categories), with CR LF line ends. Reads the
    // registry, changes nothing.
    QString createBackupContent() const;

    // The category id of each check, in scan order.
    static QStringList checkIds();

    // The existence test of every check. Environment placeholders are
    // expanded; a text that still holds a placeholder afterwards is not
    // judged and counts as existing; a bare program name is looked up the
    // way Windows finds programs.
    static bool pathExists(const QString& path);
    // Whether the program a command line starts exists, judged the way
    // Windows parses an unquoted command that contains spaces.
    static bool commandExists(const QString& command);

    // Where the backup and the clean find an item's entry. Value names may
    // hold backslashes (shared DLL and MUI cache entries are file paths), so
    // an entry below one of the keys whose values the scan reports is split
    // after that key; any other entry at its last backslash.
    struct EntryAddress
    {
        RegistryHive hive = RegistryHive::ClassesRoot;
        QString keyPath;   // the holding key of a value entry
        QString valueName; // empty: the key's default value
        bool isKey = false; // registryKey has no backslash: a key below the hive
    };
    static EntryAddress entryAddress(const QString& registryRoot, const QString& registryKey);

protected:
    void doScan() override;
    void doClean() override;

private:
    struct Step;
    static const QList<Step>& steps();

    // Each check fills its category and returns false when it saw the
    // cancel flag; the category is then dropped.
    bool scanSoftwarePaths(CleanCategory& category);
    bool scanFileAssociations(CleanCategory& category);
    bool scanComComponents(CleanCategory& category);
    bool scanFonts(CleanCategory& category);
    bool scanStartup(CleanCategory& category);
    bool scanSharedDlls(CleanCategory& category);
    bool scanMuiCache(CleanCategory& category);

    QString m_backupPath;
};
