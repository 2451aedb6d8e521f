#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// The frameless settings window: four options in the application store and
// the program's own start at log-on.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent);

    QCheckBox* autoStartBox() const { return m_autoStartCheck; }
    QCheckBox* minimizeToTrayBox() const { return m_minimizeToTrayCheck; }
    QCheckBox* confirmCleanBox() const { return m_confirmCleanCheck; }
    QCheckBox* backupRegistryBox() const { return m_backupRegistryCheck; }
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

    QCheckBox* m_autoStartCheck = nullptr;
    QCheckBox* m_minimizeToTrayCheck = nullptr;
    QCheckBox* m_confirmCleanCheck = nullptr;
    QCheckBox* m_backupRegistryCheck = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_aboutButton = nullptr;
};
