#include "app/application.h"
#include "core/registry.h"
#include "gui/registry/registrybackupdialog.h"
#include "cleaners/registry/registrycleaner.h"
#include "pagetesthelpers.h"
#include "gui/common/textelide.h"
#include "gui/common/statcard.h"
#include "gui/pages/categorywidget.h"
#include "gui/pages/progressdialog.h"
#include "gui/pages/registrypage.h"
#include "gui/registry/restoredialog.h"
#include "gui/shell/modalwatcher.h"
#include "core/identity.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include "support/englishtexts.h"
#include "support/testmain.h"
#include "support/urlcatcher.h"

namespace {
// Seeded keys all lie below this one key, so cleanup can drop them with a single delete. It has no
// hive name; that is added where a full path is needed.
const QString kBase = QStringLiteral("Software\\QuillmontPageTest");
}

class TestRegistryPage : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private:
    // The page works on this same instance, so a change to its result here changes what the page
    // will clean.
    RegistryCleaner* engine() { return Application::instance()->registryCleaner(); }

    // Puts `count` stale keys below HKCU into the registry and the engine's
    // result as one category, as a scan would, and shows them.
    void showFindings(RegistryPage& page, int count)
    {
        CleanCategory category(QStringLiteral("invalid_software"), QStringLiteral("Invalid software paths"));
        for (int i = 0; i < count; ++i) {
            // For i = 1 this gives Software\QuillmontPageTest\Stale1, the name keyExists(1) looks
            // up; the two have to stay in step.
            const QString key = kBase + QStringLiteral("\\Stale%1").arg(i);
            QVERIFY(Registry::writeString(RegistryHive::CurrentUser, key, QStringLiteral("Path"), QStringLiteral("C:\\gone.exe")));
            CleanItem item(QStringLiteral("Stale%1").arg(i), QStringLiteral("HKEY_CURRENT_USER\\") + key, 0);
            item.registryRoot = QStringLiteral("HKEY_CURRENT_USER");
            item.registryKey = key;
            // The finding stands for the whole key and not for one value in it, which is why tests
            // check the outcome with keyExists.
            item.registryKind = CleanItem::RegistryKind::Key;
            category.items.append(item);
        }
        // Replaces whatever was there. It has to be set before the page is told, and tests edit
        // this stored result afterwards to change ticks or descriptions.
        engine()->result().categories = {category};
        page.onScanFinished(engine()->result());
    }

    static bool keyExists(int i)
    {
        // Asks the backend directly, so the answer does not depend on what the page or the engine
        // reports.
        return Registry::backend().keyExists(RegistryHive::CurrentUser, kBase + QStringLiteral("\\Stale%1").arg(i));
    }

    // Accepts the backup dialog with the box as given and the path typed in.
    static ModalAnswerer<RegistryBackupDialog>* acceptBackup(bool backup, const QString& path)
    {
        // The caller owns the returned object and must keep it alive over the click. The lambda
        // copies its arguments, since it runs after this function has returned.
        return new ModalAnswerer<RegistryBackupDialog>([=](RegistryBackupDialog* dialog) {
            // Without a name findChild takes the first match, so a further check box or line edit
            // in the dialog could change which widget is meant here and below.
            dialog->findChild<QCheckBox*>()->setChecked(backup);
            dialog->findChild<QLineEdit*>()->setText(path);
            dialog->findChild<QPushButton*>(QStringLiteral("startBtn"))->click();
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        Application::instance()->initialize();
        // Switched on so that backupOffCleansWithoutBackup can show that the general confirmation
        // does not come on top of the backup dialog.
        Application::instance()->settings()->setValue(QStringLiteral("clean/confirmClean"), true);
    }

    void cleanup()
    {
        // Qt Test calls this after each test function and each data row, also after a failed one,
        // so keys and findings do not reach the next.
        Registry::backend().deleteKey(RegistryHive::CurrentUser, kBase);
        engine()->result().categories.clear();
    }

    void textsAndCountsFromTheStart()
    {
        RegistryPage page;
        QCOMPARE(page.titleLabel()->text(), QStringLiteral("Registry Cleaner"));
        QCOMPARE(page.subtitleLabel()->text(), QStringLiteral("Clean invalid registry entries"));
        QCOMPARE(page.statCard()->title(), QStringLiteral("Issues Found"));
        // Before any scan the card counts zero; after a clean it shows "--" instead, as
        // backupOffCleansWithoutBackup checks.
        QCOMPARE(page.statCard()->value(), QStringLiteral("0 items"));
        QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 0 items"));
        QCOMPARE(page.engine(), engine());
    }

    // The restore centre reads the backups folder and the desktop, where a
    // clean saves by default.
    void restoreOpensTheBackupList()
    {
        const QString backups = Identity::backupsDir();
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QByteArray reg = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n";
        // The older file goes into the backups folder and the newer one onto the desktop, so the
        // expected order holds only if both folders are merged by time.
        const QString older = backups + QStringLiteral("/registry_backup_20260101_100000.reg");
        const QString newer = desktop + QStringLiteral("/registry_backup_20260102_100000.reg");
        QVERIFY(TestSandbox::writeFile(older, reg));
        QVERIFY(TestSandbox::writeFile(newer, reg));
        RegistryPage page;
        auto* restore = page.findChild<QPushButton*>(QStringLiteral("restoreBtn"));
        QVERIFY(restore);
        QCOMPARE(restore->text(), QStringLiteral("Restore…"));
        QStringList listed;
        // The names are copied while the dialog is open, and only then is it answered. The watcher
        // is created before the click because the click blocks until the dialog closes.
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<RestoreDialog*>(modal))
                for (const BackupCatalog::Entry& entry : dialog->entries())
                    listed << entry.name();
            ModalWatcher::answer(modal);
        });
        restore->click();
        QCOMPARE(watcher.seen().size(), 1);
        QCOMPARE(listed, (QStringList{QFileInfo(newer).fileName(), QFileInfo(older).fileName()}));
        // Both folders are shared with the other tests, so the two files are taken away again.
        QFile::remove(older);
        QFile::remove(newer);
    }

    void countsWithoutSizes()
    {
        RegistryPage page;
        // A child of a hidden window is never visible, so without this the last check would pass
        // whatever the row did.
        page.show();
        showFindings(page, 15);
        // Unticks items 12, 13 and 14, which leaves 15 - 3 = 12 selected while the found count
        // stays 15.
        for (int i = 12; i < 15; ++i)
            engine()->result().categories[0].items[i].selected = false;
        // The ticks were changed in the engine's result behind the page's back, so the page has to
        // be asked to count again.
        page.updateSelectionInfo();
        // "Issues Found": everything found; the line below, what is ticked.
        QCOMPARE(page.statCard()->value(), QStringLiteral("15 items"));
        QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 12 items"));
        CategoryWidget* row = page.rows().first();
        // Opens the row so that its item widgets are there to be looked at.
        row->onHeaderClicked();
        QCoreApplication::processEvents();
        // The size label exists but stays hidden; findChild must find it, as the result is used
        // without a null check.
        QVERIFY(!row->findChild<QLabel*>(QStringLiteral("itemSize"))->isVisible());
    }

    void nothingTickedShowsPrompt()
    {
        RegistryPage page;
        showFindings(page, 2);
        engine()->result().categories[0].setSelected(false);
        ModalAnswerer<RegistryBackupDialog> backup([](RegistryBackupDialog* d) { d->reject(); });
        MessageBoxAnswerer prompt(QMessageBox::Ok);
        page.startClean();
        QVERIFY(prompt.seen());
        QCOMPARE(prompt.title(), QStringLiteral("Notice"));
        QCOMPARE(prompt.text(), QStringLiteral("No items selected"));
        QVERIFY(!backup.seen());
    }

    void declinedBackupDialogChangesNothing()
    {
        RegistryPage page;
        showFindings(page, 2);
        ModalAnswerer<RegistryBackupDialog> backup([](RegistryBackupDialog* d) {
            // Labels are picked by their position among the children, here the second, so adding a
            // label before it in the dialog shifts the index. The text is compared with its
            // markup.
            QCOMPARE(d->findChildren<QLabel*>().at(1)->text(), QStringLiteral("About to clean <b>2</b> invalid registry entries"));
            d->findChild<QPushButton*>(QStringLiteral("cancelBtn"))->click();
        });
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        QVERIFY(backup.seen());
        // No progress dialog means the clean was never started, not just that it ended early.
        QVERIFY(!page.progressDialog());
        QCOMPARE(page.rows().size(), 1);
        QVERIFY(page.cleanButton()->isEnabled());
        QVERIFY(keyExists(0) && keyExists(1));
    }

    // "Auto backup before registry cleaning" is how the backup box starts;
    // left as shown, it decides whether a backup is written.
    void backupBoxStartsFromTheSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("backup");
        // An invalid QVariant stands for a setting that is not stored at all; the box is then
        // expected to be ticked, the same as for a stored true.
        QTest::newRow("never saved") << QVariant() << true;
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("off") << QVariant(false) << false;
    }

    void backupBoxStartsFromTheSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, backup);
        QSettings* settings = Application::instance()->settings();
        if (stored.isValid())
            settings->setValue(QStringLiteral("clean/backupRegistry"), stored);
        else
            settings->remove(QStringLiteral("clean/backupRegistry"));
        RegistryPage page;
        showFindings(page, 2);
        const QString path = TestSandbox::current()->path(QStringLiteral("setting.reg"));
        // All rows use the same path. A file written by the "on" row would otherwise still be
        // there for "off", which expects none.
        QFile::remove(path);
        // Both start as the opposite of what is expected, so the comparisons cannot pass by luck
        // if the dialog is never answered. With backup = true they start as false.
        bool shownTicked = !backup;
        bool pathEditable = !backup;
        ModalAnswerer<RegistryBackupDialog> answer([&](RegistryBackupDialog* dialog) {
            // The box is only read here, never set, so the setting alone decides about the backup.
            shownTicked = dialog->findChild<QCheckBox*>()->isChecked();
            pathEditable = dialog->findChild<QLineEdit*>()->isEnabled();
            // Setting the text from code works on a disabled field too, so the "off" row also has
            // a path that must be ignored.
            dialog->findChild<QLineEdit*>()->setText(path);
            dialog->findChild<QPushButton*>(QStringLiteral("startBtn"))->click();
        });
        // Created before the click so that the signal cannot be missed, even if the clean ends
        // before the click returns.
        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        QVERIFY(answer.seen());
        QCOMPARE(shownTicked, backup);
        QCOMPARE(pathEditable, backup);
        QTRY_COMPARE(cleaned.count(), 1);
        QCOMPARE(QFileInfo::exists(path), backup);
        QVERIFY(!keyExists(0) && !keyExists(1));
        // Back to the state of a setting never saved, so later tests see the default.
        settings->remove(QStringLiteral("clean/backupRegistry"));
    }

    void backupOffCleansWithoutBackup()
    {
        RegistryPage page;
        showFindings(page, 3);
        // Acts as the path of an earlier clean. Unticking the box has to clear it in the engine,
        // or the old target would still be set for this clean.
        engine()->setBackupPath(QStringLiteral("/left/over.reg"));
        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        // The only question is the backup dialog, although confirmClean is on.
        std::unique_ptr<ModalAnswerer<RegistryBackupDialog>> backup(acceptBackup(false, QStringLiteral("/ignored.reg")));
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        QVERIFY(backup->seen());
        QCOMPARE(engine()->backupPath(), QString());
        QTRY_COMPARE(cleaned.count(), 1);
        // The third label of the progress dialog holds the result text; it too is found by
        // position.
        QCOMPARE(page.progressDialog()->findChildren<QLabel*>().at(2)->text(),
                 QStringLiteral("Cleaned 3 registry entries.\nNo backup was written."));
        QVERIFY(!page.progressDialog()->findChild<QPushButton*>(QStringLiteral("showInFolderBtn")));
        QVERIFY(!keyExists(0) && !keyExists(1) && !keyExists(2));
        QCOMPARE(page.statCard()->value(), QStringLiteral("--"));
    }

    void backupWrittenBeforeCleaning()
    {
        RegistryPage page;
        showFindings(page, 2);
        // Given without an extension: the dialog turns page_backup into page_backup.reg, and that
        // full name is what the engine must receive.
        const QString path = TestSandbox::current()->path(QStringLiteral("page_backup"));
        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        std::unique_ptr<ModalAnswerer<RegistryBackupDialog>> backup(acceptBackup(true, path));
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        // Checked straight after the click, without waiting: the path has to be set by the time
        // the click returns.
        QCOMPARE(engine()->backupPath(), path + QStringLiteral(".reg"));
        QTRY_COMPARE(cleaned.count(), 1);
        QFile file(path + QStringLiteral(".reg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The bytes are read as UTF-16, where two bytes make one code unit, hence half the byte
        // count: 200 bytes would be 100 units.
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        // The key is gone by now, so finding its name in the file shows that the backup was taken
        // before the delete.
        QVERIFY(text.contains(QStringLiteral("Stale1")));
        QVERIFY(!keyExists(0) && !keyExists(1));

        // The result says where the backup went and opens its folder.
        ProgressDialog* dialog = page.progressDialog();
        QCOMPARE(dialog->findChildren<QLabel*>().at(2)->text(),
                 QStringLiteral("Cleaned 2 registry entries.\nBackup: %1")
                     .arg(elideMiddle(QDir::toNativeSeparators(path + QStringLiteral(".reg")), 48, 20, 25)));
        // The label may shorten a long path in the middle, so the tooltip has to carry it in full.
        QCOMPARE(dialog->toolTip(), QDir::toNativeSeparators(path + QStringLiteral(".reg")));
        auto* open = dialog->findChild<QPushButton*>(QStringLiteral("showInFolderBtn"));
        QVERIFY(open);
        QCOMPARE(open->text(), QStringLiteral("Open backup folder"));
#ifdef Q_OS_WIN
        // Leaves the test at this point, so on Windows the checks above still count and only the
        // opening of the folder is left out.
        QSKIP("on Windows the backup is shown by starting Explorer, which a test must not do");
#endif
        UrlCatcher catcher;
        // Sends file URLs to the catcher and not to the desktop. The handler is unset again before
        // the catcher goes out of scope, as Qt would otherwise keep a pointer to a dead object.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        open->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The URL names the folder and not the file; page_backup.reg lies directly in the sandbox
        // root.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(TestSandbox::current()->root())});
    }

    // A registry row says why it was found under its name.
    void rowsShowTheReason()
    {
        RegistryPage page;
        page.show();
        showFindings(page, 1);
        engine()->result().categories[0].items[0].description = QStringLiteral("Path: C:\\gone.exe");
        // The description was added after the first call, so the page is told a second time to
        // show it. The row is fetched only after that.
        page.onScanFinished(engine()->result());
        CategoryWidget* row = page.rows().first();
        row->onHeaderClicked();
        auto* reason = row->findChild<QLabel*>(QStringLiteral("itemPath"));
        QVERIFY(reason);
        QCOMPARE(reason->text(), QStringLiteral("Path: C:\\gone.exe"));
        // With the reason taking the place of the path in the label, the key is still to be found
        // in the tooltip.
        QVERIFY(reason->toolTip().contains(QStringLiteral("HKEY_CURRENT_USER\\")));
    }

    // An entry gone before the clean reached it is counted and listed.
    void entryThatCannotBeRemovedIsReported()
    {
        RegistryPage page;
        page.show();
        showFindings(page, 2);
        // Removes one of the two keys behind the engine's back; the finding for it stays in the
        // result and stays ticked.
        QVERIFY(Registry::backend().deleteKey(RegistryHive::CurrentUser, kBase + QStringLiteral("\\Stale1")));
        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        std::unique_ptr<ModalAnswerer<RegistryBackupDialog>> backup(acceptBackup(false, QString()));
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        // An entry that fails does not stop the clean: the finished signal still comes.
        QTRY_COMPARE(cleaned.count(), 1);
        ProgressDialog* dialog = page.progressDialog();
        // Of 2 entries 1 is cleaned and 1 fails, so both lines need the singular form.
        QCOMPARE(dialog->findChildren<QLabel*>().at(2)->text(),
                 QStringLiteral("Cleaned 1 registry entry.\nNo backup was written.\n1 item could not be removed."));
        QCOMPARE(engine()->failures().size(), 1);
        QCOMPARE(engine()->failures().first().reason, QStringLiteral("not found"));
        QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("failureDetailsBtn")));
    }

    void failedBackupShowsTheFailureAndKeepsRows()
    {
        RegistryPage page;
        page.show();
        showFindings(page, 2);
        // The parent folders do not exist and the test expects them not to be created, so writing
        // the backup fails.
        const QString path = TestSandbox::current()->path(QStringLiteral("no/such/folder/backup.reg"));
        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        std::unique_ptr<ModalAnswerer<RegistryBackupDialog>> backup(acceptBackup(true, path));
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        ProgressDialog* dialog = page.progressDialog();
        QVERIFY(dialog);
        // Waits on the dialog and not on cleanFinished, which must not be sent when the backup
        // fails.
        QTRY_VERIFY(dialog->isFinished());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChildren<QLabel*>().at(1)->text(), QStringLiteral("Operation failed"));
        // Shown as the system writes paths: with backslashes on Windows.
        QVERIFY2(dialog->findChildren<QLabel*>().at(2)->text().contains(QDir::toNativeSeparators(path)),
                 qPrintable(dialog->findChildren<QLabel*>().at(2)->text()));
        QCOMPARE(cleaned.count(), 0);
        QCOMPARE(page.rows().size(), 1);
        QVERIFY(page.contentWidget()->isEnabled());
        QVERIFY(page.scanButton()->isEnabled());
        QVERIFY(page.cleanButton()->isEnabled());
        // A backup that cannot be written stops the clean before the first delete, so both keys
        // are still there.
        QVERIFY(keyExists(0) && keyExists(1));

        // The user can go on without a backup from the same rows.
        std::unique_ptr<ModalAnswerer<RegistryBackupDialog>> retry(acceptBackup(false, QString()));
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        // The same spy counts both attempts: 0 from the failed one and 1 from this one.
        QTRY_COMPARE(cleaned.count(), 1);
        QVERIFY(!keyExists(0) && !keyExists(1));
    }
};

// The moc file is included below because the Q_OBJECT class is declared in a source file and not
// in a header.
QUILLMONT_WIDGET_TEST_MAIN(TestRegistryPage)
#include "tst_registrypage.moc"
