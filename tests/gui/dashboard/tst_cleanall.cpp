/*
 * Drives the dashboard's Clean All button through a real main window and checks the disk, the
 * registry backend, the message boxes and the figures shown afterwards. initTestCase() starts the
 * application once; init() then lays out fresh files, registry entries and settings and builds a
 * new window for each test and data row. A test usually sets its settings, calls scan(), creates a
 * ModalWatcher to answer the boxes and then presses the button. The watcher has to exist before
 * the press, because a box can open during the click itself.
 */
#include "app/application.h"
#include "core/identity.h"
#include "core/portableregistry.h"
#include "core/registry.h"
#include "cleaners/browser/browsercleaner.h"
#include "cleaners/junk/junkcleaner.h"
#include "cleaners/registry/registrycleaner.h"
#include "gui/dashboard/circleprogresswidget.h"
#include "gui/dashboard/cleanallrunner.h"
#include "gui/dashboard/dashboardpage.h"
#include "gui/shell/mainwindow.h"
#include "gui/shell/modalwatcher.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>

#include "support/englishtexts.h"
#include "support/testmain.h"
#include "gui/dashboard/dashboardfixture.h"

using namespace DashboardFixture;

namespace {

QList<CleanEngine*> engines()
{
    Application* app = Application::instance();
    return {app->junkCleaner(), app->browserCleaner(), app->registryCleaner()};
}

// A missing folder, or a file in its place, gives an empty list just as an empty folder does.
QStringList backups()
{
    return QDir(Identity::backupsDir()).entryList(QDir::Files, QDir::Name);
}

// Not the opposite of junkGone(): after a partial clean both are false, so a test that expects all
// or nothing has to ask the right one.
bool junkPresent()
{
    for (const QString& file : junkFiles())
        if (!QFileInfo::exists(file))
            return false;
    return true;
}

bool junkGone()
{
    for (const QString& file : junkFiles())
        if (QFileInfo::exists(file))
            return false;
    return true;
}

bool registryEntriesPresent()
{
    RegistryBackend& registry = Registry::backend();
    // The two entries differ in kind: one is a whole key under LocalMachine, the other a single
    // value in the Run key of CurrentUser, and the Run key itself may stay.
    return registry.keyExists(RegistryHive::LocalMachine, kAppPathsKey)
           && registry.value(RegistryHive::CurrentUser, kRunKey, QStringLiteral("DashboardGhost")).has_value();
}

bool registryEntriesGone()
{
    RegistryBackend& registry = Registry::backend();
    return !registry.keyExists(RegistryHive::LocalMachine, kAppPathsKey)
           && !registry.value(RegistryHive::CurrentUser, kRunKey, QStringLiteral("DashboardGhost")).has_value();
}

// Lasts until the next prepare(), which clears the settings. A test that sets nothing therefore
// runs with the defaults.
void setSetting(const char* key, bool value)
{
    Application::instance()->settings()->setValue(QLatin1String(key), value);
}

} // namespace

class TestCleanAll : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void nothingSelected_data();
    void nothingSelected();
    void confirmationAsks();
    void cleanAll_data();
    void cleanAll();
    void failedBackupStopsOnlyTheRegistry();
    void entriesNotRemovedAreListedWithTheirReason();
    void backupNameNeverReplacesOne();

private:
    void scan();
    void cleanAndWait(ModalWatcher* watcher);

    // Built anew for each test, so the page, the runner and its backup path start without traces
    // of the last one.
    std::unique_ptr<MainWindow> m_window;
};

void TestCleanAll::initTestCase()
{
    Identity::apply();
    // prepare() writes this file again before each test, but that comes too late for the engine's
    // single search for browsers.
    createBrowserProfile();
    Application::instance()->initialize();
    for (CleanEngine* engine : engines())
        QVERIFY(engine);
}

void TestCleanAll::init()
{
    prepare();
    // The path may hold a file instead of a folder if failedBackupStopsOnlyTheRegistry() returned
    // early. remove() takes away a file, removeRecursively() a folder, and mkpath() then starts
    // from nothing.
    QFile::remove(Identity::backupsDir());
    QDir(Identity::backupsDir()).removeRecursively();
    QVERIFY(QDir().mkpath(Identity::backupsDir()));
    // Comes after prepare(), so the window opens on the cleared settings and the new registry.
    m_window = std::make_unique<MainWindow>();
}

void TestCleanAll::cleanup()
{
    m_window.reset();
}

void TestCleanAll::scan()
{
    DashboardPage* page = m_window->dashboardPage();
    page->startButton()->click();
    // Waits for both signs, the results view and an enabled scan button, for up to 20 seconds,
    // since the press only starts the scan.
    QTRY_VERIFY_WITH_TIMEOUT(page->viewStack()->currentWidget() == page->resultsView() && page->scanButton()->isEnabled(),
                             20000);
}

void TestCleanAll::cleanAndWait(ModalWatcher* watcher)
{
    // The spy must be there before the click. If finished() comes during the click the count is
    // already 1, and wait() would look for a second signal that never arrives.
    QSignalSpy finished(m_window->cleanAllRunner(), &CleanAllRunner::finished);
    m_window->dashboardPage()->cleanButton()->click();
    QVERIFY(finished.count() == 1 || finished.wait(20000));
    // The summary box closes through the watcher.
    QTRY_VERIFY(!watcher->seen().isEmpty() && !m_window->cleanAllRunner()->summaryBox());
}

void TestCleanAll::nothingSelected_data()
{
    QTest::addColumn<bool>("scanFirst");
    QTest::newRow("before any scan") << false;
    QTest::newRow("everything unticked") << true;
}

void TestCleanAll::nothingSelected()
{
    QFETCH(bool, scanFirst);
    setSetting("clean/confirmClean", false);
    if (scanFirst) {
        scan();
        // Unticks the categories in the engines' own results, reached by reference, so the press
        // that follows finds nothing selected.
        for (CleanEngine* engine : engines())
            for (CleanCategory& category : engine->result().categories)
                category.setSelected(false);
    }
    // Shows that the junk engine did not even start: no change of state at all, not merely no
    // files removed.
    QSignalSpy cleaning(Application::instance()->junkCleaner(), &CleanEngine::stateChanged);
    ModalWatcher watcher;
    m_window->dashboardPage()->cleanButton()->click();
    // Checked straight after the click, as the box opens and is answered by the watcher before
    // click() returns.
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Notice"));
    QCOMPARE(watcher.seen().first().text, QStringLiteral("No items selected"));
    QVERIFY(!m_window->cleanAllRunner()->isRunning());
    QCOMPARE(cleaning.count(), 0);
    QVERIFY(junkPresent());
    QVERIFY(registryEntriesPresent());
    QVERIFY(backups().isEmpty());
}

void TestCleanAll::confirmationAsks()
{
    scan();
    // One junk file unticked: it stays, and the question counts the rest.
    CleanCategory& junk = Application::instance()->junkCleaner()->result().categories.first();
    QCOMPARE(junk.items.size(), kJunkFiles);
    junk.items[0].selected = false;
    // 3 junk files less the unticked one, 1 browser file and 2 registry entries: 5.
    const int selected = kJunkFiles - 1 + 1 + kRegistryItems;
    // Registry entries add no bytes to the question. Were the unticked file the one of 1000 bytes,
    // this would be 3500 - 1000 + 4096 = 6596.
    const qint64 fileBytes = kJunkBytes - junk.items[0].size + kBrowserBytes;
    const QString kept = junk.items[0].path;

    // The watcher holds this by reference, so one watcher answers No to the first question and Yes
    // to the second.
    bool yes = false;
    ModalWatcher watcher([&yes](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->windowTitle() == QLatin1String("Confirm Clean"))
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        else
            ModalWatcher::answer(modal);
    });
    m_window->dashboardPage()->cleanButton()->click();
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Confirm Clean"));
    QCOMPARE(watcher.seen().first().text,
             QStringLiteral("Are you sure you want to clean %1 selected items (%2 of files and browser data)?\n"
                            "This action cannot be undone!")
                 .arg(selected)
                 .arg(formatSize(fileBytes)));
    QVERIFY(!m_window->cleanAllRunner()->isRunning());
    QVERIFY(junkPresent());
    QVERIFY(registryEntriesPresent());

    yes = true;
    // Copied before the clean, because junk refers to the engine's live result and not to a
    // snapshot.
    const qint64 keptBytes = junk.items[0].size;
    cleanAndWait(&watcher);
    // Box 0 is the question answered with No, box 1 the same question asked again; the summary
    // comes after them.
    QCOMPARE(watcher.seen().at(1).title, QStringLiteral("Confirm Clean"));
    QVERIFY(QFileInfo::exists(kept));
    QVERIFY(!QFileInfo::exists(browserCacheFile()));
    QVERIFY(registryEntriesGone());

    // The dashboard shows what is left: the unticked file, which nothing
    // ticked will clean.
    DashboardPage* page = m_window->dashboardPage();
    QCOMPARE(page->junkValue()->text(), formatSize(keptBytes));
    // Junk is all that is left, so its bar takes the full width of 100 and the other two shrink to
    // 0.
    QCOMPARE(page->junkBar()->width(), 100);
    QCOMPARE(page->browserValue()->text(), QStringLiteral("0 B"));
    QCOMPARE(page->browserBar()->width(), 0);
    QCOMPARE(page->registryValue()->text(), QStringLiteral("0 items"));
    QCOMPARE(page->registryBar()->width(), 0);
    // The gauge keeps number and unit apart; joined by a space they must read like the text of
    // formatSize().
    QCOMPARE(page->gauge()->displayText() + QLatin1Char(' ') + page->gauge()->unit(), formatSize(keptBytes));
    QCOMPARE(page->gauge()->value(), 0);
}

void TestCleanAll::cleanAll_data()
{
    QTest::addColumn<bool>("backup");
    QTest::newRow("backup on") << true;
    QTest::newRow("backup off") << false;
}

void TestCleanAll::cleanAll()
{
    QFETCH(bool, backup);
    setSetting("clean/confirmClean", false);
    setSetting("clean/backupRegistry", backup);
    scan();
    DashboardPage* page = m_window->dashboardPage();

    ModalWatcher watcher;
    // Created before the press so that the end of the clean cannot be missed.
    QSignalSpy finished(m_window->cleanAllRunner(), &CleanAllRunner::finished);
    page->cleanButton()->click();
    // One progress display on the dashboard while the engines clean in turn.
    QVERIFY(m_window->cleanAllRunner()->isRunning());
    // These checks see the clean under way because click() returns while it is still running and
    // no events are processed until wait().
    QVERIFY(!page->scanButton()->isEnabled());
    QVERIFY(!page->cleanButton()->isEnabled());
    QCOMPARE(page->gauge()->label(), QStringLiteral("Cleaning..."));
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Cleaning junk files..."));
    // Junk is being cleaned while the registry engine still shows the state its scan ended in,
    // which proves that the engines take turns.
    QCOMPARE(Application::instance()->junkCleaner()->state(), CleanEngine::Cleaning);
    QCOMPARE(Application::instance()->registryCleaner()->state(), CleanEngine::Finished);
    QVERIFY(finished.wait(20000));
    QTRY_VERIFY(!watcher.seen().isEmpty());

    QVERIFY(junkGone());
    QVERIFY(!QFileInfo::exists(browserCacheFile()));
    QVERIFY(registryEntriesGone());

    // One summary, and no question with the confirmation off.
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Clean All"));
    const QString summary = watcher.seen().first().text;
    // 3 + 1 + 2 = 6 items and 3500 + 4096 = 7596 bytes. Only the start is compared, since a backup
    // adds its path further on.
    QVERIFY2(summary.startsWith(QStringLiteral("Cleaned %1 items, freed %2")
                                    .arg(kJunkFiles + 1 + kRegistryItems)
                                    .arg(formatSize(kJunkBytes + kBrowserBytes))),
             qPrintable(summary));

    const QStringList files = backups();
    if (backup) {
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^registry_backup_\\d{8}_\\d{6}\\.reg$")).match(files.first()).hasMatch(),
                 qPrintable(files.first()));
        const QString path = Identity::backupsDir() + QLatin1Char('/') + files.first();
        QCOMPARE(m_window->cleanAllRunner()->backupPath(), path);
        QVERIFY(summary.contains(QDir::toNativeSeparators(path)));
        QString error;
        // Imports the backup to prove it is usable: both entries just removed must come back from
        // it.
        QVERIFY2(Registry::importFile(path, &error), qPrintable(error));
        QVERIFY(registryEntriesPresent());
    } else {
        QVERIFY(files.isEmpty());
        QVERIFY(m_window->cleanAllRunner()->backupPath().isEmpty());
        QVERIFY(!summary.contains(QStringLiteral("backup")));
    }

    // Back in the results view with nothing left to clean.
    QCOMPARE(page->viewStack()->currentWidget(), page->resultsView());
    QVERIFY(page->scanButton()->isEnabled());
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Ready to scan"));
    QCOMPARE(page->junkValue()->text(), QStringLiteral("0 B"));
    QCOMPARE(page->browserValue()->text(), QStringLiteral("0 B"));
    QCOMPARE(page->registryValue()->text(), QStringLiteral("0 items"));
    // With every total at 0 there is no share to work out, and each bar must still come down to 0.
    for (QWidget* bar : {page->junkBar(), page->browserBar(), page->registryBar()})
        QCOMPARE(bar->width(), 0);
    QCOMPARE(page->gauge()->displayText(), QStringLiteral("0"));
    QCOMPARE(page->gauge()->unit(), QStringLiteral("B"));
    QCOMPARE(page->gauge()->label(), QStringLiteral("Can be cleaned"));
    QCOMPARE(page->gauge()->value(), 0);

    // The cleaned results still list what is gone: a second press needs a new scan.
    page->cleanButton()->click();
    QCOMPARE(watcher.seen().size(), 2);
    QCOMPARE(watcher.seen().at(1).text, QStringLiteral("No items selected"));
}

void TestCleanAll::failedBackupStopsOnlyTheRegistry()
{
    setSetting("clean/confirmClean", false);
    scan();
    // A file where the backups folder should be: the backup cannot be written.
    QVERIFY(QDir(Identity::backupsDir()).removeRecursively());
    // A plain file under the folder's name keeps the folder from being created, whatever rights
    // the test runs with.
    QVERIFY(TestSandbox::writeFile(Identity::backupsDir(), "in the way"));

    ModalWatcher watcher;
    cleanAndWait(&watcher);
    QVERIFY(junkGone());
    QVERIFY(!QFileInfo::exists(browserCacheFile()));
    QVERIFY(registryEntriesPresent());
    // The failure stays with the registry engine; the junk and browser files checked above are
    // gone although the backup failed.
    QCOMPARE(Application::instance()->registryCleaner()->state(), CleanEngine::Error);

    const QString summary = watcher.seen().first().text;
    // 3 junk files and 1 browser file make 4; the registry's 2 entries are not counted as cleaned.
    QVERIFY2(summary.startsWith(QStringLiteral("Cleaned %1 items").arg(kJunkFiles + 1)), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("The registry entries were not cleaned: ")), qPrintable(summary));
    QVERIFY(!summary.contains(QStringLiteral("Registry backup:")));
    QVERIFY(m_window->cleanAllRunner()->backupPath().isEmpty());

    // The registry figure stands: its entries are all still there.
    DashboardPage* page = m_window->dashboardPage();
    QCOMPARE(page->junkValue()->text(), QStringLiteral("0 B"));
    QCOMPARE(page->registryValue()->text(), QStringLiteral("%1 items").arg(kRegistryItems));

    QFile::remove(Identity::backupsDir());
    QVERIFY(QDir().mkpath(Identity::backupsDir()));
}

void TestCleanAll::entriesNotRemovedAreListedWithTheirReason()
{
    setSetting("clean/confirmClean", false);
    scan();
    // Two junk files replaced after the scan: a new file under the old name
    // is not the one the scan saw, and stays.
    const QStringList files = junkFiles();
    // The files of 1000 and 500 bytes, which give the figure checked at the end; b.log, with 2000,
    // is left as scanned.
    const QStringList changed{files.at(0), files.at(2)};
    for (const QString& file : changed) {
        // Written beside the old file and renamed over its path later. While both exist they
        // cannot share an identity, whereas a file created after the removal might be given the
        // old one's.
        const QString fresh = file + QStringLiteral(".new");
        QVERIFY(TestSandbox::writeFile(fresh, "written after the scan"));
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::rename(fresh, file));
    }

    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The details and the icon are read while the box is open, before answer() closes it; the
    // watcher's own record is used here for title and text only.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->windowTitle() == QLatin1String("Clean All")) {
            details = box->detailedText();
            icon = box->icon();
        }
        ModalWatcher::answer(modal);
    });
    cleanAndWait(&watcher);
    QVERIFY(QFileInfo::exists(changed.at(0)) && QFileInfo::exists(changed.at(1)));
    QVERIFY(!QFileInfo::exists(files.at(1)));
    QVERIFY(!QFileInfo::exists(browserCacheFile()));
    QVERIFY(registryEntriesGone());

    QCOMPARE(watcher.seen().size(), 1);
    const QString summary = watcher.seen().first().text;
    // b.log, the browser file and the 2 registry entries: 4 cleaned, with the 2 replaced files
    // reported apart.
    QVERIFY2(summary.startsWith(QStringLiteral("Cleaned %1 items").arg(1 + 1 + kRegistryItems)), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("\n2 items could not be removed.\n")), qPrintable(summary));
    QCOMPARE(icon, QMessageBox::Warning);
    // One line for each file, in this order, with the path in the system's own notation and then
    // the reason.
    QCOMPARE(details.split(QLatin1Char('\n')),
             QStringList({QDir::toNativeSeparators(changed.at(0)) + QStringLiteral(": changed since the scan"),
                          QDir::toNativeSeparators(changed.at(1)) + QStringLiteral(": changed since the scan")}));
    // What stayed is still what the dashboard counts.
    QCOMPARE(m_window->dashboardPage()->junkValue()->text(), formatSize(1000 + 500));
}

void TestCleanAll::backupNameNeverReplacesOne()
{
    // A fixed time makes the name predictable, and its single digits show that each part is padded
    // with zeros: hour 5 becomes 05.
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString first = CleanAllRunner::backupFilePath(time);
    QCOMPARE(first, Identity::backupsDir() + QStringLiteral("/registry_backup_20260304_050607.reg"));
    QVERIFY(TestSandbox::writeFile(first, "taken"));
    // The same second again, with the first name now taken: the existing file is kept and the new
    // name gets _2 before the extension.
    QCOMPARE(CleanAllRunner::backupFilePath(time),
             Identity::backupsDir() + QStringLiteral("/registry_backup_20260304_050607_2.reg"));
}

QUILLMONT_WIDGET_TEST_MAIN(TestCleanAll)
#include "tst_cleanall.moc"
