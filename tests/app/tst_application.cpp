/*
 * Checks one start-up of the application object and what it leaves behind: folders, settings
 * store, log, cleaners and a single main window. The test functions share Application::instance()
 * and run in declaration order. initTestCase applies the identity, the first test calls
 * initialize(), and the later two rely on that call having happened. Much of the proof is read
 * back from the log file, where the positions of known lines show the order of the steps.
 */
#include "app/application.h"
#include "core/identity.h"
#include "core/settingsstore.h"
#include "core/logger.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "gui/shell/mainwindow.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QSettings>
#include <QWidget>

#include "support/testmain.h"

class TestApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void initializeCreatesFoldersStoreAndLog();
    void initializeCreatesBrowserCleaner();
    void showMainWindowTwiceKeepsOneWindow();
};

void TestApplication::initTestCase()
{
    // Comes before the first use of dataDir(), so that the paths and names compared below are
    // those of the applied identity.
    Identity::apply();
}

void TestApplication::initializeCreatesFoldersStoreAndLog()
{
    const QString dataDir = Identity::dataDir();
#ifdef Q_OS_WIN
    // The shell's roaming application data folder (in the test's own Wine prefix).
    QCOMPARE(dataDir, QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) + QStringLiteral("/Tolvek/Quillmont"));
#else
    // Checked before initialize() creates anything, so a data folder outside the sandbox stops the
    // test before folders are written there.
    QVERIFY2(dataDir.startsWith(TestSandbox::current()->root()), qPrintable(dataDir));
#endif
    QVERIFY(dataDir.endsWith(QLatin1String("/Tolvek/Quillmont")));

    Application::instance()->initialize();
    QVERIFY(QDir(Identity::logsDir()).exists());
    QVERIFY(QDir(Identity::backupsDir()).exists());

    QSettings* store = Application::instance()->settings();
    QVERIFY(store);
    QCOMPARE(store->format(), SettingsStore::format());
    QVERIFY(store->fileName().endsWith(QLatin1String("/Tolvek/Quillmont.ini")));
    QCOMPARE(store->scope(), QSettings::UserScope);
    QCOMPARE(store->organizationName(), QStringLiteral("Tolvek"));
    QCOMPARE(store->applicationName(), QStringLiteral("Quillmont"));
    QVERIFY(Application::instance()->registryCleaner());

    const QString logPath = Identity::logsDir() + QStringLiteral("/quillmont_")
                            + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
    QCOMPARE(Logger::instance()->filePath(), logPath);
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const int header = text.indexOf(QLatin1String("Quillmont Log Started: "));
    const int first = text.indexOf(QLatin1String("[INFO] Application initializing..."));
    const int last = text.indexOf(QLatin1String("[INFO] Application initialized successfully"));
    // indexOf gives -1 for a missing line. Once header is at least 0, the two strict comparisons
    // also prove that first and last were found.
    QVERIFY(header >= 0);
    QVERIFY(first > header);
    QVERIFY(last > first);

    QVERIFY(Application::instance()->junkCleaner());
    QCOMPARE(Application::instance()->junkCleaner()->rules().size(), 25);
    // The count in the log must agree with the 25 rules just counted, and the line must lie
    // between the start and the end of the initialization.
    const int junkRules = text.indexOf(QLatin1String("[INFO] Loaded 25 junk rules"));
    QVERIFY(junkRules > first && junkRules < last);
}

void TestApplication::initializeCreatesBrowserCleaner()
{
    BrowserCleaner* browser = Application::instance()->browserCleaner();
    QVERIFY(browser);
    QCOMPARE(browser->browsers().size(), 5);
    QCOMPARE(browser->rules().size(), 23);
    QFile log(Logger::instance()->filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const int first = text.indexOf(QLatin1String("[INFO] Application initializing..."));
    // Compared with first alone, since its place relative to last depends on the other thread.
    const int detected = text.indexOf(QLatin1String("[INFO] Detected 0 browsers"));
    const int loaded = text.indexOf(QLatin1String("[INFO] Loaded 23 browser rules"));
    const int last = text.indexOf(QLatin1String("[INFO] Application initialized successfully"));
    // The browsers are found on a thread of their own, started here: after
    // the start of the initialization, in any order with the rules.
    QVERIFY(first >= 0 && detected > first && loaded > first && last > loaded);
}

void TestApplication::showMainWindowTwiceKeepsOneWindow()
{
    Application::instance()->showMainWindow();
    QWidget* window = Application::instance()->mainWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Hidden first, so the second call has to show the window again as well as keep the same
    // object.
    window->hide();
    Application::instance()->showMainWindow();
    QCOMPARE(Application::instance()->mainWindow(), window);
    QVERIFY(window->isVisible());
}

QUILLMONT_WIDGET_TEST_MAIN(TestApplication)
#include "tst_application.moc"
