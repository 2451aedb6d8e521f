#pragma once

#include <QObject>

class MainWindow;
class QSettings;

// The process-wide owner of the application settings store, the cleaning
// engines and the main window. Pages reach the engines only through it.
class Application : public QObject
{
    Q_OBJECT

public:
    static Application* instance();

    void initialize();
    void showMainWindow();

    QSettings* settings() const { return m_settings; }
    MainWindow* mainWindow() const { return m_mainWindow; }

    ~Application() override;

private:
    Application();

    MainWindow* m_mainWindow = nullptr;
    QSettings* m_settings = nullptr;
};
