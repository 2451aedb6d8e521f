/*
 * Declares a modal dialog whose widgets are the only place where edits are held until they are
 * saved. Loading happens during construction and saving only through the Save handler, so the
 * private methods form one path from store to widgets and back. The public accessors expose the
 * live widgets to callers.
 */
#pragma once

#include <QDialog>

// Forward declarations are enough here, since the header uses these classes only through pointers.
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// The frameless settings window: the options in the application store, the
// exclusions and the program's own start at log-on.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent);

    // Changing a box through these accessors has the same effect as a user's edit: nothing is
    // stored until Save is clicked.
    QCheckBox* autoStartBox() const { return m_autoStartCheck; }
    QCheckBox* minimizeToTrayBox() const { return m_minimizeToTrayCheck; }
    QCheckBox* confirmCleanBox() const { return m_confirmCleanCheck; }
    QCheckBox* backupRegistryBox() const { return m_backupRegistryCheck; }
    QCheckBox* trashJunkBox() const { return m_trashJunkCheck; }
    QCheckBox* trashBrowserBox() const { return m_trashBrowserCheck; }
    QCheckBox* trashLargeFilesBox() const { return m_trashLargeFilesCheck; }
    // 0 shows "Never".
    QSpinBox* keepDaysBox() const { return m_keepDaysSpin; }
    QListWidget* exclusionList() const { return m_exclusionList; }
    QLineEdit* exclusionEdit() const { return m_exclusionEdit; }
    // What the typing field holds, added to the list.
    void addTypedExclusion();
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* aboutButton() const { return m_aboutButton; }

private Q_SLOTS:
    void onSaveClicked();
    void onCancelClicked();
    void onAboutClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadSettings();
    void saveSettings();
    void setAutoStart(bool enable);
    // Both typed and picked entries go through here; blank or already listed ones are dropped.
    void addExclusion(const QString& entry);

    // The widgets belong to their Qt parents inside the dialog, so these pointers must not be
    // deleted here and are valid as long as the dialog lives.
    QCheckBox* m_autoStartCheck = nullptr;
    QCheckBox* m_minimizeToTrayCheck = nullptr;
    QCheckBox* m_confirmCleanCheck = nullptr;
    QCheckBox* m_backupRegistryCheck = nullptr;
    QCheckBox* m_trashJunkCheck = nullptr;
    QCheckBox* m_trashBrowserCheck = nullptr;
    QCheckBox* m_trashLargeFilesCheck = nullptr;
    QSpinBox* m_keepDaysSpin = nullptr;
    QListWidget* m_exclusionList = nullptr;
    QLineEdit* m_exclusionEdit = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_aboutButton = nullptr;
};
