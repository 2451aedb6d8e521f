#pragma once

#include "gui/common/appservices.h"

#include <QObject>

class BrowserCleaner;
class JunkCleaner;
class MainWindow;
class QSettings;
class RegistryCleaner;

// The process-wide owner of the application settings store, the cleaning
// engines and the main window: the one place that sees both the engines and
// the windows. The windows reach it as AppServices.
class Application : public QObject, public AppServices
{
    Q_OBJECT

public:
    static Application* instance();

    void initialize();
    void showMainWindow();

    JunkCleaner* junkCleaner() const override { return m_junkCleaner; }
    BrowserCleaner* browserCleaner() const override { return m_browserCleaner; }
    RegistryCleaner* registryCleaner() const override { return m_registryCleaner; }
    QSettings* settings() const override { return m_settings; }
    MainWindow* mainWindow() const { return m_mainWindow; }

    ~Application() override;

private:
    Application();

    JunkCleaner* m_junkCleaner = nullptr;
    BrowserCleaner* m_browserCleaner = nullptr;
    RegistryCleaner* m_registryCleaner = nullptr;
    MainWindow* m_mainWindow = nullptr;
    QSettings* m_settings = nullptr;
};
