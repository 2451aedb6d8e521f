#include "app/application.h"

#include "app/identity.h"
#include "app/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

namespace {
Application* s_instance = nullptr;
}

Application* Application::instance()
{
    if (!s_instance)
        s_instance = new Application;
    return s_instance;
}

Application::Application() = default;

Application::~Application()
{
    delete m_settings;
    delete m_mainWindow;
}

void Application::initialize()
{
    delete m_settings;
    m_settings = new QSettings(QSettings::IniFormat, QSettings::UserScope,
                               QCoreApplication::organizationName(),
                               QCoreApplication::applicationName());

    QDir().mkpath(Identity::logsDir());
    QDir().mkpath(Identity::backupsDir());

    Logger::instance()->init(Identity::logsDir());
    Logger::instance()->info(QStringLiteral("Application initializing..."));

    Logger::instance()->info(QStringLiteral("Application initialized successfully"));
}

void Application::showMainWindow()
{
    if (!m_mainWindow) {
        auto* window = new QWidget;
        window->setWindowTitle(QStringLiteral("Quillmont"));
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(new QLabel(QStringLiteral("Quillmont %1").arg(QCoreApplication::applicationVersion())));
        window->resize(1100, 720);
        m_mainWindow = window;
    }
    m_mainWindow->show();
}
