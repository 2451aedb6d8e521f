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

    // The whole start-up at once: prepare() and finishStartup().
    void initialize();
    // What the first window needs: the settings store and the engines with
    // their rules. Reads neither the registry nor any folder.
    void prepare();
    // The rest, once after prepare(): the folders, the log file, the
    // browser detection, the exclusions and the pruning of old backups.
    void finishStartup();
    // Shows the window, made the first time; after its first frame the
    // start-up is finished.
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
    bool m_finished = false;
};
