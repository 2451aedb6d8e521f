#include "app/application.h"

#include "core/identity.h"
#include "core/logger.h"
#include "core/settingsstore.h"
#include "cleaners/registry/backupcatalog.h"
#include "gui/common/settingkeys.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrycleaner.h"
#include "gui/shell/mainwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSettings>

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
    delete m_registryCleaner;
    delete m_browserCleaner;
    delete m_junkCleaner;
}

void Application::initialize()
{
    prepare();
    finishStartup();
}

void Application::prepare()
{
    delete m_settings;
    m_settings = SettingsStore::open();
    m_finished = false;

    // The log file is opened by finishStartup(); what comes before waits for it.
    Logger::instance()->holdLinesUntilInit();
    Logger::instance()->info(QStringLiteral("Application initializing..."));

    delete m_junkCleaner;
    m_junkCleaner = new JunkCleaner;
    // Finds the installed browsers, whose names are translated, so it comes
    // after the translator; it reads the registry, so not before the first frame.
    delete m_browserCleaner;
    m_browserCleaner = new BrowserCleaner(nullptr, BrowserCleaner::Detection::WhenAsked);
    delete m_registryCleaner;
    m_registryCleaner = new RegistryCleaner;
}

void Application::finishStartup()
{
    if (m_finished)
        return;
    m_finished = true;
    QDir().mkpath(Identity::logsDir());
    QDir().mkpath(Identity::backupsDir());
    Logger::instance()->init(Identity::logsDir());

    // Nothing on the first screen needs the rules; the pages and the scans
    // that do come after it.
    m_junkCleaner->loadRules(QStringLiteral(":/rules/junk_rules.json"));
    m_browserCleaner->loadRules(QStringLiteral(":/rules/browser_rules.json"));
    m_browserCleaner->startDetection();
    SettingKeys::applyExclusions();
    BackupCatalog::prune(Identity::backupsDir(), SettingKeys::backupKeepDays(), QDateTime::currentDateTime());

    Logger::instance()->info(QStringLiteral("Application initialized successfully"));
}

void Application::showMainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = new MainWindow;
        connect(m_mainWindow, &MainWindow::firstFrameShown, this, &Application::finishStartup);
    }
    m_mainWindow->show();
}
