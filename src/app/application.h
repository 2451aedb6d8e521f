#pragma once

#include <QObject>

class QSettings;
class QWidget;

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
    QWidget* mainWindow() const { return m_mainWindow; }

    ~Application() override;

private:
    Application();

    QWidget* m_mainWindow = nullptr;
    QSettings* m_settings = nullptr;
};
