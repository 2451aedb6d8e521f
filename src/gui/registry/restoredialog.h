#pragma once

#include "cleaners/registry/backupcatalog.h"
#include "gui/common/framelessdialog.h"

#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The restore centre: the registry backups the program wrote, newest first,
// and any other registry file the user picks, restored after one question.
class RestoreDialog : public FramelessDialog
{
    Q_OBJECT

public:
    // backupsFolder: the program's own; otherFolders: where the clean saves
    // by default (the desktop).
    RestoreDialog(const QString& backupsFolder, const QStringList& otherFolders, QWidget* parent = nullptr);

    QTreeWidget* backupList() const { return m_list; }
    const QList<BackupCatalog::Entry>& entries() const { return m_entries; }
    QPushButton* restoreButton() const { return m_restoreButton; }

public Q_SLOTS:
    void reload();
    // Asks once, then restores the file and says what changed; true when
    // every change took.
    bool restoreFile(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onRestoreClicked();
    void onOpenClicked();
    void onSelectionChanged();

private:
    QString m_backupsFolder;
    QStringList m_otherFolders;
    QList<BackupCatalog::Entry> m_entries;
    QTreeWidget* m_list = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
