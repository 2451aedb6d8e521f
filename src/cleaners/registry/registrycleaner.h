#pragma once

#include "core/registry.h"
#include "engine/cleanengine.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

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
    // registry, changes nothing. The entries the file cannot hold exactly
    // go into inexact (by CleanItem::identity()) when it is given.
    QString createBackupContent(QSet<QString>* inexact = nullptr) const;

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

    // Where the backup and the clean find an item's entry, from the kind the
    // scan recorded; nullopt for an item that names no registry entry.
    struct EntryAddress
    {
        RegistryHive hive = RegistryHive::ClassesRoot;
        QString keyPath;    // the key itself, or the holding key of a value
        bool isKey = false;
        QString valueName;  // a value entry's name; empty: the default value
    };
    static std::optional<EntryAddress> entryAddress(const CleanItem& item);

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
