#pragma once

#include "gui/common/framelessdialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The confirmation before a registry clean, offering a backup of the entries
// to a registry-editor file first.
class RegistryBackupDialog : public FramelessDialog
{
    Q_OBJECT

public:
    // backup: how the backup box starts, the "Auto backup before registry
    // cleaning" setting.
    explicit RegistryBackupDialog(int itemCount, QWidget* parent = nullptr, bool backup = true);

    // Empty when no backup is wanted (box unticked or no path given).
    QString backupPath() const;

    // Appends ".reg" unless the name already ends in it, in any case.
    static QString withRegSuffix(const QString& path);

private Q_SLOTS:
    void onBrowseClicked();
    void onCleanClicked();
    void onCancelClicked();
    void onBackupCheckChanged(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_itemCount;
    QCheckBox* m_backupCheck = nullptr;
    QLineEdit* m_pathEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
