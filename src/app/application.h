#pragma once

#include <QObject>

class BrowserCleaner;
class JunkCleaner;
class MainWindow;
class QSettings;
class RegistryCleaner;

// The process-wide owner of the application settings store, the cleaning
// engines and the main window. Pages reach the engines only through it.
class Application : public QObject
{
    Q_OBJECT

public:
    static Application* instance();

    void initialize();
    void showMainWindow();

    JunkCleaner* junkCleaner() const { return m_junkCleaner; }
    BrowserCleaner* browserCleaner() const { return m_browserCleaner; }
    QSettings* settings() const { return m_settings; }
    MainWindow* mainWindow() const { return m_mainWindow; }
    RegistryCleaner* registryCleaner() const { return m_registryCleaner; }

    ~Application() override;

private:
    Application();

    JunkCleaner* m_junkCleaner = nullptr;
    BrowserCleaner* m_browserCleaner = nullptr;
    RegistryCleaner* m_registryCleaner = nullptr;
    MainWindow* m_mainWindow = nullptr;
    QSettings* m_settings = nullptr;
};
