#include "app/application.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrybackup.h"
#include "core/identity.h"
#include "core/logger.h"
#include "gui/shell/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include "support/testmain.h"

// The program's own start: prepare(), the window, and the rest of the
// start-up after the window's first frame. One run of it per process.
class TestStartupSequence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void diskAndRegistryWaitForTheFirstFrame();
};

void TestStartupSequence::initTestCase()
{
    Identity::apply();
}

void TestStartupSequence::diskAndRegistryWaitForTheFirstFrame()
{
    // Six backups: the newest five always stay, the old sixth is pruned.
    const QString backups = Identity::backupsDir();
    const QDateTime now = QDateTime::currentDateTime();
    QStringList young;
    for (int days = 1; days <= 5; ++days) {
        young << backups + QStringLiteral("/registry_backup_%1.reg").arg(RegistryBackup::timeStamp(now.addDays(-days)));
        QVERIFY(TestSandbox::writeFile(young.last(), "x"));
    }
    const QString old = backups
                        + QStringLiteral("/registry_backup_%1.reg").arg(RegistryBackup::timeStamp(now.addDays(-400)));
    QVERIFY(TestSandbox::writeFile(old, "x"));
    QVERIFY(!QDir(Identity::logsDir()).exists());

    Application* app = Application::instance();
    app->prepare();
    QVERIFY(app->settings());
    QVERIFY(app->registryCleaner());

    app->showMainWindow();
    MainWindow* window = app->mainWindow();
    QVERIFY(window->isVisible());
    QVERIFY(!window->isFirstFrameShown());
    QVERIFY(window->hasPage(MainWindow::DashboardPageId));
    for (int id = MainWindow::DashboardPageId + 1; id < MainWindow::PageCount; ++id)
        QVERIFY(!window->hasPage(id));
    QVERIFY(!window->findChild<QSystemTrayIcon*>());
    QVERIFY(!QDir(Identity::logsDir()).exists());
    QVERIFY(Logger::instance()->filePath().isEmpty());
    QVERIFY(QFile::exists(old));
    QVERIFY(!app->browserCleaner()->hasDetected());
    QVERIFY(app->junkCleaner()->rules().isEmpty());
    QVERIFY(app->browserCleaner()->rules().isEmpty());

    QSignalSpy firstFrame(window, &MainWindow::firstFrameShown);
    QVERIFY(firstFrame.wait(10000));
    QVERIFY(window->isFirstFrameShown());
    QVERIFY(window->findChild<QSystemTrayIcon*>());
    QVERIFY(!QFile::exists(old));
    QCOMPARE(app->junkCleaner()->rules().size(), 25);
    QCOMPARE(app->browserCleaner()->rules().size(), 23);
    for (const QString& path : std::as_const(young))
        QVERIFY(QFile::exists(path));
    QTRY_VERIFY_WITH_TIMEOUT(app->browserCleaner()->hasDetected(), 10000);
    for (int id = 0; id < MainWindow::PageCount; ++id)
        QTRY_VERIFY(window->hasPage(id));

    // One log in the logs folder, its lines in the order they were logged,
    // the early ones too.
    QFile log(Logger::instance()->filePath());
    QCOMPARE(QFileInfo(log).absolutePath(), QFileInfo(Identity::logsDir()).absoluteFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QCOMPARE(text.count(QLatin1String("Quillmont Log Started: ")), 1);
    int at = 0;
    for (const char* line :
         {"Quillmont Log Started: ", "[INFO] Application initializing...", "[INFO] Loaded 25 junk rules",
          "[INFO] Loaded 23 browser rules", "[INFO] Application initialized successfully"}) {
        const int found = text.indexOf(QLatin1String(line), at);
        QVERIFY2(found >= at, line);
        at = found;
    }
    // The detection's thread logs in its own time, after the start of the log.
    QVERIFY(text.indexOf(QLatin1String("[INFO] Detected 0 browsers")) > text.indexOf(QLatin1String("initializing")));
}

QUILLMONT_WIDGET_TEST_MAIN(TestStartupSequence)
#include "tst_startupsequence.moc"
