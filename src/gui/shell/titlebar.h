#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class WinButton;

// The strip above the page stack: the program menu and the window buttons.
// A language change is handled here completely, up to the restart.
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    // Starts the successor process detached; returns whether it started.
    using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit TitleBar(QWidget* parent);

    void setMaximized(bool maximized);
    bool isMaximized() const { return m_maximized; }

    QMenu* menu();
    WinButton* menuButton() const { return m_menuButton; }
    WinButton* minimizeButton() const { return m_minimizeButton; }
    WinButton* maximizeButton() const { return m_maximizeButton; }
    WinButton* closeButton() const { return m_closeButton; }
    QString currentLanguage() const { return m_currentLanguage; }

    // Replaces how the restart after a language change starts the new
    // process (tests); an empty function restores QProcess::startDetached.
    static void setProcessStarter(ProcessStarter starter);

public Q_SLOTS:
    void showMenu();

Q_SIGNALS:
    void minimizeClicked();
    void maximizeClicked();
    void closeClicked();
    void aboutClicked();
    void helpClicked();
    void supportClicked();
    void languageChanged(const QString& langCode);

private:
    void buildWidgets();
    void buildMenu();
    void changeLanguage(QAction* entry);
    void restart();

    QLabel* m_titleIcon = nullptr;
    QLabel* m_titleLabel = nullptr;
    WinButton* m_menuButton = nullptr;
    WinButton* m_minimizeButton = nullptr;
    WinButton* m_maximizeButton = nullptr;
    WinButton* m_closeButton = nullptr;
    QMenu* m_menu = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QString m_currentLanguage;
    bool m_maximized = false;
};
