/*
 * Runs the junk page from scan to clean against the application's own cleaner, with real files in
 * a sandbox. The environment is pointed at the sandbox before the application is initialized, and
 * the junk is written anew ahead of every test, since a clean takes it away. A test scans, unticks
 * what it wants to keep, starts the clean and answers the message boxes, then checks the summary,
 * the page and the files on disk. Settings belong to the shared application and outlast a single
 * test.
 */
#include "app/application.h"
#include "gui/common/settingkeys.h"
#include "gui/shell/modalwatcher.h"
#include "cleaners/junk/junkcleaner.h"
#include "pagetesthelpers.h"
#include "gui/common/statcard.h"
#include "gui/pages/categorywidget.h"
#include "gui/pages/junkpage.h"
#include "gui/pages/progressdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include "support/englishtexts.h"
#include "support/testmain.h"

#include <algorithm>

class TestJunkPage : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private:
    QString m_windows;

    // Changes the settings of the shared application, so the value lasts until the next call;
    // init() puts it back to true.
    static void setConfirm(bool on)
    {
        Application::instance()->settings()->setValue(QStringLiteral("clean/confirmClean"), on);
    }

    // Junk where the shipped rules look: three temporary files and two
    // prefetch files below the fixture's Windows folder.
    void writeJunk()
    {
        // Three files of 524288 bytes are 1572864 bytes, the 1.5 MB that the summaries below
        // expect.
        for (int i = 0; i < 3; ++i)
            QVERIFY(TestSandbox::writeFile(m_windows + QStringLiteral("/Temp/t%1.tmp").arg(i), QByteArray(524288, 'j')));
        for (int i = 0; i < 2; ++i)
            QVERIFY(TestSandbox::writeFile(m_windows + QStringLiteral("/Prefetch/P%1.pf").arg(i), QByteArray(100, 'p')));
    }

    // The spy is in place before the click so that a quick scan cannot finish unnoticed. On a
    // timeout the macro marks the test as failed but returns from this helper alone.
    static void scan(JunkPage& page)
    {
        QSignalSpy finished(&page, &BasePage::scanFinished);
        QTest::mouseClick(page.scanButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    }

    // Null if the scan made no row for the id, so callers check before use. The page drops its
    // rows after a clean, and the pointer must not be used beyond that.
    static CategoryWidget* row(JunkPage& page, const QString& id)
    {
        for (CategoryWidget* r : page.rows())
            if (r->category()->id == id)
                return r;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_windows = TestSandbox::current()->path(QStringLiteral("Windows"));
        // Set before initialize() so that rules resolved from these variables lead to the fixture
        // and not to the machine's real Windows folder.
        qputenv("WINDIR", QFile::encodeName(m_windows));
        qputenv("SYSTEMROOT", QFile::encodeName(m_windows));
        const QString temp = TestSandbox::current()->path(QStringLiteral("systemp"));
        QVERIFY(TestSandbox::makeDir(temp));
#ifdef Q_OS_WIN
        // Windows takes its temporary folder from these two variables, other systems from TMPDIR.
        qputenv("TEMP", QFile::encodeName(QDir::toNativeSeparators(temp)));
        qputenv("TMP", QFile::encodeName(QDir::toNativeSeparators(temp)));
#else
        qputenv("TMPDIR", QFile::encodeName(temp));
#endif
        Application::instance()->initialize();
    }

    // Qt Test calls this before every test function and again for each data row, so files deleted
    // by one row are back for the next.
    void init()
    {
        setConfirm(true);
        writeJunk();
    }

    void texts()
    {
        JunkPage page;
        QCOMPARE(page.titleLabel()->text(), QStringLiteral("Junk Cleaner"));
        QCOMPARE(page.subtitleLabel()->text(), QStringLiteral("Clean system temp files, cache and logs"));
        QCOMPARE(page.statCard()->title(), QStringLiteral("Cleanable Space"));
        // Without a scan there is no size to show, which the page marks with dashes instead of
        // zero.
        QCOMPARE(page.statCard()->value(), QStringLiteral("--"));
        QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: --"));
        // The page has to use the application's one cleaner and not make its own.
        QCOMPARE(page.engine(), Application::instance()->junkCleaner());
    }

    void scanReviewClean_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("asked") << true;
        QTest::newRow("confirm off") << false;
    }

    void scanReviewClean()
    {
        QFETCH(bool, confirm);
        JunkPage page;
        page.resize(900, 700);
        page.show();
        scan(page);
        CategoryWidget* temp = row(page, QStringLiteral("temp_files"));
        CategoryWidget* prefetch = row(page, QStringLiteral("prefetch"));
        // Both rows are used through their pointers from here on, so a missing one has to stop the
        // test now.
        QVERIFY(temp && prefetch);
        QCOMPARE(temp->category()->items.size(), 3);

        // Keep the prefetch files.
        clickShown(prefetch->findChild<QWidget*>(QStringLiteral("categoryHeader"))->findChild<QCheckBox*>());
        QVERIFY(!prefetch->category()->selected);

        setConfirm(confirm);
        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        // Has to exist before the click: the box opens and is answered while the click is still
        // being handled, and the next check relies on that.
        MessageBoxAnswerer answerer(QMessageBox::Yes);
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        // With the setting off no box may appear at all, so seen() must be false then.
        QCOMPARE(answerer.seen(), confirm);
        QTRY_COMPARE_WITH_TIMEOUT(cleaned.count(), 1, 20000);
        // The third label is the status line, after icon and title. Three files count here and not
        // five, as the prefetch files were unticked.
        QCOMPARE(page.progressDialog()->findChildren<QLabel*>().at(2)->text(), QStringLiteral("Cleaned 3 items, freed 1.5 MB\n3 deleted permanently."));
        QVERIFY(!QFile::exists(m_windows + QStringLiteral("/Temp/t0.tmp")));
        // The counterpart to the check above: an unticked file is still on disk.
        QVERIFY(QFile::exists(m_windows + QStringLiteral("/Prefetch/P0.pf")));
        // The old result no longer holds after a clean, so the page goes back to how it looked
        // before the scan.
        QVERIFY(page.rows().isEmpty());
        QCOMPARE(page.statCard()->value(), QStringLiteral("--"));
    }

    void cleanToRecycleBin_data()
    {
        QTest::addColumn<bool>("binRefuses");
        // The answer the test gives when asked about files the bin refused: true deletes them,
        // false keeps them. It has no effect when the bin takes them all.
        QTest::addColumn<bool>("deleteRefused");
        QTest::addColumn<QString>("summary");
        QTest::newRow("the bin takes them") << false << false << "Moved 3 items (1.5 MB) to the Recycle Bin.";
        QTest::newRow("refused, then deleted") << true << true
                                               << "Moved 0 items (0 B) to the Recycle Bin.\n3 deleted permanently, freed 1.5 MB.";
        QTest::newRow("refused and kept") << true << false << "Moved 0 items (0 B) to the Recycle Bin.";
    }

    void cleanToRecycleBin()
    {
        QFETCH(bool, binRefuses);
        QFETCH(bool, deleteRefused);
        QFETCH(QString, summary);
#ifdef Q_OS_WIN
        QSKIP("The test steers the freedesktop Trash folder; on Windows the bin is the shell's");
#endif
        const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
        // An earlier row may have left a folder or a plain file under this name. The first call
        // clears a folder, the second a file.
        QDir(trash).removeRecursively();
        QFile::remove(trash);
        // A file where the bin's folder belongs: the move to it fails.
        if (binRefuses)
            QVERIFY(TestSandbox::writeFile(trash, "not a folder"));
        // Turns the same clean into a move to the bin; it is switched off again below for the
        // tests that follow.
        Application::instance()->settings()->setValue(SettingKeys::TrashJunk, true);
        JunkPage page;
        page.resize(900, 700);
        page.show();
        scan(page);
        // Leaves temp_files as the one ticked category, so every count in the questions and
        // summaries is 3.
        for (CategoryWidget* other : page.rows())
            if (other->category()->id != QLatin1String("temp_files"))
                clickShown(other->findChild<QWidget*>(QStringLiteral("categoryHeader"))->findChild<QCheckBox*>());

        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        // Works on each modal window as it comes up. The cast skips windows that are no message
        // box, and the text tells the second question from the first.
        ModalWatcher watcher([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            const bool refusedQuestion = box && box->text().contains(QLatin1String("cannot go to the Recycle Bin"));
            if (box)
                box->button(refusedQuestion && !deleteRefused ? QMessageBox::No : QMessageBox::Yes)->click();
        });
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(cleaned.count(), 1, 20000);
        Application::instance()->settings()->setValue(SettingKeys::TrashJunk, false);
        // Takes away just the blocking file. A real Trash folder is not removed by this call and
        // stays for the last check.
        QFile::remove(trash);

        QStringList texts;
        for (const ModalWatcher::Seen& seen : watcher.seen())
            texts << seen.text;
        QStringList expected{QStringLiteral("Move the 3 selected items to the Recycle Bin?")};
        // Asked once for the whole clean, not file by file.
        if (binRefuses)
            expected << QStringLiteral("3 files cannot go to the Recycle Bin. Delete them permanently?");
        QCOMPARE(texts, expected);
        QCOMPARE(page.progressDialog()->findChildren<QLabel*>().at(2)->text(), summary);
        // The file stays in place in one case, when the bin refuses and the user declines to
        // delete: true && !false. In the other two rows it has been moved or deleted.
        QCOMPARE(QFile::exists(m_windows + QStringLiteral("/Temp/t0.tmp")), binRefuses && !deleteRefused);
        // The freedesktop Trash keeps the files themselves in its "files" folder, so this shows a
        // real move and not a deletion.
        QCOMPARE(QFile::exists(trash + QStringLiteral("/files/t0.tmp")), !binRefuses);
    }
};

QUILLMONT_WIDGET_TEST_MAIN(TestJunkPage)
#include "tst_junkpage.moc"
