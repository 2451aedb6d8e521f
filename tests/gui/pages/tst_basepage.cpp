/*
 * Drives a real page widget with clicks and checks its buttons, rows, labels and dialogs against a
 * fake engine whose findings, errors and pauses each test sets. The usual path is to fill the
 * fixture, scan through the page, change a flag or start a clean, then wait for the page's
 * finished signal before reading results. Where a test must look at a running operation, it sets a
 * hold before starting and calls release() afterwards. The rows work on the engine's own result
 * records, so many checks read the selection there. Operations are started both from the page and
 * directly on the engine, since the page has to follow either.
 */
#include "app/application.h"
#include "fakeengine.h"
#include "pagetesthelpers.h"
#include "gui/common/statcard.h"
#include "gui/pages/basepage.h"
#include "gui/pages/categorywidget.h"
#include "gui/pages/cleanitemwidget.h"
#include "gui/pages/itemdetaildialog.h"
#include "gui/pages/progressdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>

#include "support/englishtexts.h"
#include "support/testmain.h"

// QtTest runs the private slots by name: initTestCase once, init before each test and each data
// row, and a slot ending in _data to fill the table of the slot it is named after. Tests build
// their own page and engine but share the application settings.
class TestBasePage : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private:
    // The engine is declared before the page so that the page is destroyed first, while the engine
    // it was given still exists. The engine's destructor then opens its gates, so a test that ends
    // with a worker still held does not hang.
    struct Fixture
    {
        FakeEngine engine;
        BasePage page;
        Fixture()
        {
            page.setEngine(&engine);
            page.resize(900, 700);
            // The page has to be shown, because the tests ask isVisible() of its children, and
            // that is false for a child of a hidden window.
            page.show();
        }
    };

    // Runs one scan to its end through the scan button. The button must be enabled and no hold or
    // scan failure set, or the wait times out. A failed wait returns from this helper only, so the
    // calling test still goes on to its next line.
    static void scan(Fixture& f)
    {
        // The spy must exist before the click, or a quick scan could finish uncounted.
        QSignalSpy finished(&f.page, &BasePage::scanFinished);
        QTest::mouseClick(f.page.scanButton(), Qt::LeftButton);
        QTRY_COMPARE(finished.count(), 1);
    }

    // Needs at least one row, so scan something first. The header is clicked only when the row is
    // collapsed, which makes repeated calls harmless to the expanded state. The result is null
    // when the row holds no item widget.
    static CleanItemWidget* firstItemRow(Fixture& f)
    {
        CategoryWidget* row = f.page.rows().first();
        if (!row->isExpanded())
            row->onHeaderClicked();
        return row->findChild<CleanItemWidget*>();
    }

    // Writes to the application's settings rather than to a fixture, so the value outlasts the
    // test that set it until init() puts it back.
    static void setConfirm(bool on)
    {
        Application::instance()->settings()->setValue(QStringLiteral("clean/confirmClean"), on);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Application::instance()->initialize();
    }

    // Turns the question back on before each test and data row, since several tests switch it off.
    // A test that wants it off has to say so itself.
    void init() { setConfirm(true); }

    // Before a first scan the totals read "--", which is distinct from the "0 B" of a scan that
    // ran and found nothing.
    void startsEmpty()
    {
        Fixture f;
        QVERIFY(f.page.scanButton()->isEnabled());
        QVERIFY(!f.page.cleanButton()->isEnabled());
        QVERIFY(f.page.emptyStateWidget()->isVisible());
        QCOMPARE(f.page.statCard()->value(), QStringLiteral("--"));
        QCOMPARE(f.page.selectionLabel()->text(), QStringLiteral("Selected: --"));
        QCOMPARE(f.page.scrollArea()->objectName(), QStringLiteral("contentScrollArea"));
    }

    void scanShowsProgressThenRows()
    {
        Fixture f;
        f.engine.fixture = {makeCategory("temp_files", "Temp", 3, 1000), makeCategory("log_files", "Logs", 2, 500)};
        // Without the hold the scan could be over before the checks of the busy state below are
        // reached.
        f.engine.holdScan = true;
        QSignalSpy finished(&f.page, &BasePage::scanFinished);
        QTest::mouseClick(f.page.scanButton(), Qt::LeftButton);

        // The worker is waiting at the gate here, so these checks see the page in the middle of a
        // scan. The dialog must be there as soon as the click returns.
        QVERIFY(!f.page.scanButton()->isEnabled());
        QVERIFY(!f.page.cleanButton()->isEnabled());
        QVERIFY(f.page.progressDialog());
        QCOMPARE(f.page.progressDialog()->mode(), int(ProgressDialog::Scan));
        QVERIFY(f.page.progressDialog()->isVisible());

        f.engine.release();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!f.page.progressDialog());
        QCOMPARE(f.page.rows().size(), 2);
        // Compares addresses, not contents: the row must point at the engine's own record, because
        // a tick made on a copy would not reach the clean.
        QCOMPARE(f.page.rows().at(0)->category(), &f.engine.result().categories[0]);
        QVERIFY(!f.page.emptyStateWidget()->isVisible());
        QVERIFY(f.page.scanButton()->isEnabled());
        QVERIFY(f.page.cleanButton()->isEnabled());
        // Three items of 1000 bytes and two of 500 make 4000 bytes in 5 items.
        QCOMPARE(f.page.statCard()->value(), formatSize(4000));
        QCOMPARE(f.page.selectionLabel()->text(), QStringLiteral("Selected: 5 items, %1").arg(formatSize(4000)));
    }

    // With sizes off, the card shows a count of items and the label drops its size part.
    void scanFindingNothing_data()
    {
        QTest::addColumn<bool>("showSize");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("label");
        QTest::newRow("sizes") << true << "0 B" << "Selected: 0 items, 0 B";
        QTest::newRow("counts") << false << "0 items" << "Selected: 0 items";
    }

    // The fixture stays empty, so the scan loop makes no turn, yet the scan must still count as
    // finished and replace the "--" texts with zeros.
    void scanFindingNothing()
    {
        QFETCH(bool, showSize);
        Fixture f;
        f.page.setShowSize(showSize);
        scan(f);
        QVERIFY(f.page.rows().isEmpty());
        QVERIFY(f.page.emptyStateWidget()->isVisible());
        QFETCH(QString, card);
        QFETCH(QString, label);
        QCOMPARE(f.page.statCard()->value(), card);
        QCOMPARE(f.page.selectionLabel()->text(), label);
        QVERIFY(!f.page.cleanButton()->isEnabled());
    }

    // With one item in one category, a single untick brings the selection from 1 item and 2048
    // bytes to nothing. The tick must reach the engine's record, and the button, label and card
    // must follow it.
    void untickingLastItemDisablesClean()
    {
        Fixture f;
        f.engine.fixture = {makeCategory("cache", "Cache", 1, 2048)};
        scan(f);
        CleanItemWidget* item = firstItemRow(f);
        QVERIFY(item);
        QVERIFY(f.page.cleanButton()->isEnabled());
        // A plain mouseClick could come before the new row is laid out and be lost, so the click
        // goes through clickShown().
        clickShown(item->findChild<QCheckBox*>());
        QVERIFY(!f.engine.result().categories[0].items[0].selected);
        QVERIFY(!f.page.cleanButton()->isEnabled());
        QCOMPARE(f.page.selectionLabel()->text(), QStringLiteral("Selected: 0 items, 0 B"));
        QCOMPARE(f.page.statCard()->value(), QStringLiteral("0 B"));
    }

    // The "setting off" row still carries the answer No. If a box did open, it would be declined,
    // and both the asked and the starts columns would then disagree with what happened.
    void confirmation_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("starts");
        QTest::newRow("yes") << true << int(QMessageBox::Yes) << true << true;
        QTest::newRow("no") << true << int(QMessageBox::No) << true << false;
        QTest::newRow("setting off") << false << int(QMessageBox::No) << false << true;
    }

    void confirmation()
    {
        QFETCH(bool, confirm);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, starts);
        Fixture f;
        f.engine.fixture = {makeCategory("cache", "Cache", 2)};
        scan(f);
        // Set after the scan but before the click, which is when the setting has to count.
        setConfirm(confirm);
        QSignalSpy cleaned(&f.page, &BasePage::cleanFinished);
        // The answerer must be running before the click: the message box blocks inside the click,
        // so code after it could not answer.
        MessageBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        QCOMPARE(answerer.seen(), asked);
        if (answerer.seen()) {
            QCOMPARE(answerer.title(), QStringLiteral("Confirm Clean"));
            QCOMPARE(answerer.text(),
                     QStringLiteral("Are you sure you want to clean 2 selected items?\nThis action cannot be undone!"));
        }
        if (starts) {
            QTRY_COMPARE(cleaned.count(), 1);
        } else {
            // A signal that must not come cannot be waited for, so the test gives a wrongly
            // started clean 50 ms to show itself. The row must also still be there, since a
            // finished clean would have removed it.
            QTest::qWait(50);
            QCOMPARE(cleaned.count(), 0);
            QCOMPARE(f.page.rows().size(), 1);
            QVERIFY(!f.page.progressDialog());
        }
    }

    // A category unticked by default: its items show unticked, its size is
    // 0 like any other unticked one, and ticking one item ticks it partly;
    // the question names it as high risk and the clean takes exactly that.
    void itemsFollowTheirCategory()
    {
        Fixture f;
        CleanCategory old = makeCategory("windows_old", "Old Windows Installation", 12, 100);
        // Assigning the field changes the category alone; its 12 items keep the ticks makeCategory
        // gave them. The flags checked at the end show that those item ticks must be gone by the
        // time the clean reads them.
        old.selected = false;
        old.riskLevel = RiskLevel::High;
        old.description = QStringLiteral("Previous Windows installation");
        CleanCategory recent = makeCategory("recent_files", "Recent Documents", 2, 50);
        recent.selected = false;
        f.engine.fixture = {old, recent, makeCategory("cache", "Cache", 1, 7)};
        scan(f);
        QCOMPARE(f.page.rows().size(), 3);
        for (CategoryWidget* row : f.page.rows().mid(0, 2)) {
            QCOMPARE(row->findChild<QCheckBox*>()->checkState(), Qt::Unchecked);
            QCOMPARE(row->findChild<QLabel*>(QStringLiteral("categorySize"))->text(), QStringLiteral("0 B"));
        }
        // Only the cache category counts: 1 item of 7 bytes, although the other two hold 14 items
        // between them.
        QCOMPARE(f.page.selectionLabel()->text(), QStringLiteral("Selected: 1 item, 7 B"));

        CategoryWidget* row = f.page.rows().first();
        row->onHeaderClicked();
        const QList<CleanItemWidget*> items = row->findChildren<CleanItemWidget*>();
        // Expanding shows the first 10 of the 12 items. The last two have no widget yet, but the
        // clean still meets their records, so they must be unticked as well.
        QCOMPARE(items.size(), 10);
        for (CleanItemWidget* item : items)
            QVERIFY(!item->isChecked());
        // Ticks the fourth item, 100 bytes. The category goes to partly ticked with 100 B, and the
        // page total to 2 items and 100 + 7 = 107 B.
        clickShown(items.at(3)->findChild<QCheckBox*>());
        QCOMPARE(row->findChild<QCheckBox*>()->checkState(), Qt::PartiallyChecked);
        QCOMPARE(row->findChild<QLabel*>(QStringLiteral("categorySize"))->text(), QStringLiteral("100 B"));
        QCOMPARE(f.page.selectionLabel()->text(), QStringLiteral("Selected: 2 items, 107 B"));

        QSignalSpy cleaned(&f.page, &BasePage::cleanFinished);
        MessageBoxAnswerer answerer{QMessageBox::Yes};
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        QVERIFY(answerer.seen());
        // Recent Documents is not named, being neither selected nor high risk.
        QCOMPARE(answerer.text(), QStringLiteral("Are you sure you want to clean 2 selected items?\nThis action cannot be undone!"
                                                 "\n\nHigh risk: Old Windows Installation"));
        QTRY_COMPARE(cleaned.count(), 1);
        // The engine records one flag per item of a selected category, so 13 are expected: 12 for
        // the partly ticked category with only index 3 true, then one for the cache. The recent
        // category is still unticked and is skipped whole, adding none.
        QList<bool> expected(12, false);
        expected[3] = true;
        expected.append(true);
        QCOMPARE(f.engine.seenFlags, expected);
    }

    // The page asks its question from a nested event loop, in which other code can start a scan
    // that replaces the records being asked about. A Yes given after that must not start a clean.
    void scanStartedWhileAskingCancelsTheClean()
    {
        Fixture f;
        f.engine.fixture = {makeCategory("cache", "Cache", 2)};
        scan(f);
        // Set after the first scan, so only the scan started from inside the question waits at the
        // gate and is still running when the state is checked.
        f.engine.holdScan = true;
        ModalAnswerer<QMessageBox> answerer([&](QMessageBox* box) {
            f.engine.startScan();
            box->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        QVERIFY(answerer.seen());
        QCOMPARE(f.engine.state(), CleanEngine::Scanning);
        // A scan that was not started from the page gets no dialog of the page's, and the dropped
        // clean must not leave one either.
        QVERIFY(!f.page.progressDialog());
        f.engine.release();
    }

    void nothingSelectedShowsNotice()
    {
        Fixture f;
        f.engine.fixture = {makeCategory("cache", "Cache", 2)};
        scan(f);
        // Changes the engine's record without a click, so the page is not told through its rows.
        // startClean() is then called directly, which tests its own check of the selection rather
        // than the state of the button.
        f.engine.result().categories[0].setSelected(false);
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        f.page.startClean();
        QVERIFY(answerer.seen());
        QCOMPARE(answerer.title(), QStringLiteral("Notice"));
        QCOMPARE(answerer.text(), QStringLiteral("No items selected"));
        // Finished is the state the scan left behind; together with the missing dialog it shows
        // that no clean began.
        QCOMPARE(f.engine.state(), CleanEngine::Finished);
        QVERIFY(!f.page.progressDialog());
    }

    void finishedCleanShowsTotals()
    {
        Fixture f;
        setConfirm(false);
        // Three items of 524288 bytes are 1572864 bytes, which is exactly the 1.5 MB in the status
        // text.
        f.engine.fixture = {makeCategory("cache", "Cache", 3, 524288)};
        scan(f);
        QSignalSpy cleaned(&f.page, &BasePage::cleanFinished);
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        QVERIFY(f.page.progressDialog());
        QCOMPARE(f.page.progressDialog()->mode(), int(ProgressDialog::Clean));
        QTRY_COMPARE(cleaned.count(), 1);

        ProgressDialog* dialog = f.page.progressDialog();
        QVERIFY(dialog && dialog->isVisible() && dialog->isFinished());
        // The labels are found by position: index 1 is the heading and index 2 the status text. A
        // label added ahead of them in the dialog shifts these indexes, here and in the other
        // tests that use them.
        auto* status = dialog->findChildren<QLabel*>().at(2);
        QCOMPARE(status->text(), QStringLiteral("Cleaned 3 items, freed 1.5 MB\n3 deleted permanently."));
        // After a clean the page is back to its state before any scan, "--" included, so a new
        // scan is needed before the next clean.
        QVERIFY(f.page.rows().isEmpty());
        QVERIFY(f.page.emptyStateWidget()->isVisible());
        QCOMPARE(f.page.statCard()->value(), QStringLiteral("--"));
        QCOMPARE(f.page.selectionLabel()->text(), QStringLiteral("Selected: --"));
        QVERIFY(f.page.scanButton()->isEnabled());
        QVERIFY(!f.page.cleanButton()->isEnabled());

        // The next scan closes the finished dialog before its own one shows.
        QPointer<ProgressDialog> old = dialog;
        // The held scan keeps its own dialog open long enough to be checked.
        f.engine.holdScan = true;
        QTest::mouseClick(f.page.scanButton(), Qt::LeftButton);
        QVERIFY(!old || !old->isVisible());
        // The old dialog must be out of sight when the click returns, but its deletion may take a
        // turn of the event loop, hence the wait.
        QTRY_VERIFY(!old);
        QVERIFY(f.page.progressDialog());
        QCOMPARE(f.page.progressDialog()->mode(), int(ProgressDialog::Scan));
        f.engine.release();
    }

    // A cancelled scan frees the page at once: the dialog is gone and the state is Cancelled while
    // the worker still waits at the gate.
    void cancelDuringScan()
    {
        Fixture f;
        f.engine.fixture = {makeCategory("cache", "Cache", 2)};
        f.engine.holdScan = true;
        QSignalSpy finished(&f.page, &BasePage::scanFinished);
        QTest::mouseClick(f.page.scanButton(), Qt::LeftButton);
        QPointer<ProgressDialog> dialog = f.page.progressDialog();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        QVERIFY(!dialog);
        QVERIFY(f.page.scanButton()->isEnabled());
        QCOMPARE(f.engine.state(), CleanEngine::Cancelled);
        // Lets the worker run on to its cancel check, which comes before the first category is
        // added. The wait after it gives a late finished signal time to arrive, and there must be
        // none.
        f.engine.release();
        QTest::qWait(100);
        QCOMPARE(finished.count(), 0);
        QVERIFY(f.page.emptyStateWidget()->isVisible());
    }

    // Unlike a cancelled scan, a cancelled clean keeps the page locked until the worker has
    // stopped. The worker is held before the first item, so it ends with totals of 0, but
    // cleanFinished still comes and the rows still go.
    void cancelDuringCleanEndsWithPartialTotals()
    {
        Fixture f;
        setConfirm(false);
        f.engine.fixture = {makeCategory("cache", "Cache", 4)};
        scan(f);
        f.engine.holdClean = true;
        QSignalSpy cleaned(&f.page, &BasePage::cleanFinished);
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        QPointer<ProgressDialog> dialog = f.page.progressDialog();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        QVERIFY(!dialog);
        // Still deleting until the worker's next poll: nothing may start yet.
        QVERIFY(!f.page.cleanButton()->isEnabled());
        f.engine.release();
        QTRY_COMPARE(cleaned.count(), 1);
        QVERIFY(f.page.rows().isEmpty());
        QVERIFY(f.page.scanButton()->isEnabled());
        QVERIFY(!f.page.cleanButton()->isEnabled());
        QCOMPARE(f.page.statCard()->value(), QStringLiteral("--"));
    }

    // Clean is offered only for rows that a finished scan put on screen: a
    // cancelled or failed scan leaves records nobody saw, and they stay.
    void cleanOnlyForAFinishedScan_data()
    {
        QTest::addColumn<bool>("scannedBefore");
        QTest::addColumn<bool>("fromPage");
        QTest::addColumn<bool>("fail");
        QTest::newRow("first scan cancelled on the page") << false << true << false;
        QTest::newRow("rescan cancelled on the page") << true << true << false;
        QTest::newRow("scan cancelled elsewhere") << true << false << false;
        QTest::newRow("first scan failed") << false << true << true;
        QTest::newRow("rescan failed elsewhere") << true << false << true;
    }

    void cleanOnlyForAFinishedScan()
    {
        QFETCH(bool, scannedBefore);
        QFETCH(bool, fromPage);
        QFETCH(bool, fail);
        Fixture f;
        setConfirm(false);
        f.engine.fixture = {makeCategory("cache", "Cache", 3), makeCategory("logs", "Logs", 2)};
        if (scannedBefore) {
            scan(f);
            QVERIFY(f.page.cleanButton()->isEnabled());
        }
        // With two categories the scan adds the first, reports progress and waits before the
        // second, so the result is partly filled. It is set after the earlier scan, which would
        // otherwise wait as well.
        f.engine.holdScanAfter = 1;
        int progressed = 0;
        // Naming the page as context makes the lambda run in the page's thread although the worker
        // emits the signal, so the counter needs no lock.
        connect(&f.engine, &CleanEngine::scanProgress, &f.page, [&progressed] { ++progressed; });
        if (fail)
            f.engine.scanFailure = QStringLiteral("The rule table could not be read");
        if (fromPage)
            QTest::mouseClick(f.page.scanButton(), Qt::LeftButton);
        else
            f.engine.startScan();
        QVERIFY(!f.page.cleanButton()->isEnabled());
        // The first category is in the result before the scan ends.
        QTRY_COMPARE(progressed, 1);
        if (fail) {
            // The scan then takes the second category too and fails after it: the result holds
            // both, yet none of it may be offered. The two cancelling branches leave the worker at
            // the gate instead.
            f.engine.release();
            QTRY_COMPARE(f.engine.state(), CleanEngine::Error);
        } else if (fromPage) {
            QTest::mouseClick(f.page.progressDialog()->findChild<QPushButton*>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        } else {
            f.engine.cancel();
        }
        // Signals from the worker reach the page through the event loop, so they are let in before
        // the buttons are read.
        QCoreApplication::processEvents();
        QVERIFY(f.page.scanButton()->isEnabled());
        QVERIFY(f.page.rows().isEmpty());
        QVERIFY(!f.page.showsFinishedScan());
        QVERIFY(!f.page.cleanButton()->isEnabled());

        // Not even a direct call cleans what was never shown.
        f.engine.openGates();
        // Gives a cancelled worker time to leave the gate. openGates() leaves permits over, so a
        // hold set later in this test would no longer stop anything.
        QTest::qWait(20);
        f.page.startClean();
        QTest::qWait(50);
        QVERIFY(f.engine.state() == CleanEngine::Cancelled || f.engine.state() == CleanEngine::Error);
        // The records left in the result are ticked, so a clean that did start would have recorded
        // their flags. An empty list shows that doClean() got nowhere near them.
        QVERIFY(f.engine.seenFlags.isEmpty());

        // A finished scan offers it again.
        f.engine.holdScanAfter = -1;
        f.engine.scanFailure.clear();
        scan(f);
        QVERIFY(f.page.showsFinishedScan());
        QVERIFY(f.page.cleanButton()->isEnabled());
    }

    // Leaving the page, as the page stack does: a finished operation's box
    // closes, a running one's hides and comes back with the page.
    void dialogGoesWithThePage_data()
    {
        QTest::addColumn<bool>("finishedBeforeLeaving");
        QTest::newRow("clean finished") << true;
        QTest::newRow("clean running") << false;
    }

    // The page sits in a stack here, so that leaving it hides it as in the real window. It is
    // deleted before the engine, the same order that Fixture gets from its members.
    void dialogGoesWithThePage()
    {
        QFETCH(bool, finishedBeforeLeaving);
        setConfirm(false);
        QStackedWidget stack;
        auto* engine = new FakeEngine;
        auto* page = new BasePage;
        page->setEngine(engine);
        auto* other = new QWidget;
        stack.addWidget(page);
        stack.addWidget(other);
        stack.resize(900, 700);
        stack.show();
        engine->fixture = {makeCategory("cache", "Cache", 2)};
        QSignalSpy scanned(page, &BasePage::scanFinished);
        QTest::mouseClick(page->scanButton(), Qt::LeftButton);
        QTRY_COMPARE(scanned.count(), 1);
        // The hold decides the case: with it the clean is still running when the page is left,
        // without it the clean is awaited first.
        engine->holdClean = !finishedBeforeLeaving;
        QSignalSpy cleaned(page, &BasePage::cleanFinished);
        QTest::mouseClick(page->cleanButton(), Qt::LeftButton);
        QPointer<ProgressDialog> dialog = page->progressDialog();
        QVERIFY(dialog && dialog->isVisible());
        if (finishedBeforeLeaving)
            QTRY_COMPARE(cleaned.count(), 1);

        stack.setCurrentWidget(other);
        // Passes whether the dialog was hidden or deleted; the branches below tell the two apart.
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        if (finishedBeforeLeaving) {
            QTRY_VERIFY(!dialog);
            stack.setCurrentWidget(page);
            QVERIFY(!page->progressDialog());
        } else {
            // A running operation's dialog must survive out of sight. When the clean ends while
            // the other page is shown, it must stay hidden, and not pop up over a page it does not
            // belong to.
            QVERIFY(dialog);
            engine->release();
            QTRY_COMPARE(cleaned.count(), 1);
            QVERIFY(!dialog->isVisible());
            // Back on the page, the result it did not see yet.
            stack.setCurrentWidget(page);
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->isFinished());
        }
        delete page;
        delete engine;
    }

    // Entries the clean could not remove are counted in the result and
    // listed with their reasons behind its details button.
    void unremovedEntriesAreListed_data()
    {
        // The number of reasons is the number of items that fail. Of 3 items of 1024 bytes, one
        // failure leaves 2 items and 2.0 KB, two leave 1 item and 1.0 KB; failed items count in
        // neither figure.
        QTest::addColumn<QStringList>("reasons");
        QTest::addColumn<QString>("status");
        QTest::newRow("none") << QStringList() << QStringLiteral("Cleaned 3 items, freed 3.0 KB\n3 deleted permanently.");
        QTest::newRow("one") << QStringList{QStringLiteral("in use (Text file busy)")}
                             << QStringLiteral("Cleaned 2 items, freed 2.0 KB\n2 deleted permanently.\n1 item could not be removed.");
        QTest::newRow("two") << QStringList{QStringLiteral("access denied"), QStringLiteral("changed since the scan")}
                             << QStringLiteral("Cleaned 1 item, freed 1.0 KB\n1 deleted permanently.\n2 items could not be removed.");
    }

    void unremovedEntriesAreListed()
    {
        QFETCH(QStringList, reasons);
        QFETCH(QString, status);
        Fixture f;
        setConfirm(false);
        f.engine.fixture = {makeCategory("cache", "Cache", 3)};
        // The first items of the fixture get the reasons, in order. The engine looks them up by
        // path, which the scan passes on unchanged.
        for (int i = 0; i < reasons.size(); ++i)
            f.engine.unremovable.insert(f.engine.fixture[0].items[i].path, reasons.at(i));
        scan(f);
        QSignalSpy cleaned(&f.page, &BasePage::cleanFinished);
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        QTRY_COMPARE(cleaned.count(), 1);
        ProgressDialog* dialog = f.page.progressDialog();
        QCOMPARE(dialog->findChildren<QLabel*>().at(2)->text(), status);
        auto* details = dialog->findChild<QPushButton*>(QStringLiteral("failureDetailsBtn"));
        // The button must exist exactly when something failed. The row without reasons ends just
        // below, having no list to open.
        QCOMPARE(details != nullptr, !reasons.isEmpty());
        if (!details)
            return;
        QCOMPARE(details->text(), QStringLiteral("Details"));
        QStringList listed;
        ModalAnswerer<ItemDetailDialog> answer([&](ItemDetailDialog* shown) {
            // Waits for the rows to be loaded before reading them, or the list could come out
            // short.
            QTRY_COMPARE(shown->loadedCount(), int(reasons.size()));
            for (DetailItemWidget* row : shown->findChildren<DetailItemWidget*>())
                listed << row->path() + QStringLiteral(" | ") + row->secondColumnText();
            shown->reject();
        });
        clickShown(details);
        QTRY_VERIFY(answer.seen());
        QStringList expected;
        for (int i = 0; i < reasons.size(); ++i)
            expected << f.engine.fixture[0].items[i].path + QStringLiteral(" | ") + reasons.at(i);
        // Compares order as well as content: the entries must be listed in the order the clean met
        // them, each with its own reason.
        QCOMPARE(listed, expected);
    }

    // A scan that fails leaves no rows; the list says why.
    void scanErrorShowsInTheEmptyList()
    {
        Fixture f;
        f.engine.scanFailure = QStringLiteral("The registry file /x/registry.reg cannot be read: line 2: no header");
        QTest::mouseClick(f.page.scanButton(), Qt::LeftButton);
        // A failed scan keeps its dialog open to show the error, whereas a finished one takes it
        // away, so the pointer can still be used in the checks below.
        ProgressDialog* dialog = f.page.progressDialog();
        QTRY_VERIFY(dialog->isFinished());
        QCOMPARE(dialog->findChildren<QLabel*>().at(1)->text(), QStringLiteral("Operation failed"));
        QCOMPARE(dialog->findChildren<QLabel*>().at(2)->text(), f.engine.scanFailure);
        QCOMPARE(f.engine.state(), CleanEngine::Error);
        QVERIFY(f.page.rows().isEmpty());
        QVERIFY(f.page.emptyStateWidget()->isVisible());
        QCOMPARE(f.page.emptyStateHint()->text(), f.engine.scanFailure);
        QVERIFY(f.page.scanButton()->isEnabled());
        QVERIFY(!f.page.cleanButton()->isEnabled());

        // The next scan that works no longer speaks of the error.
        f.engine.scanFailure.clear();
        // The repeat scan also finds nothing, so the empty list stays on screen and its hint can
        // be seen to return to the usual text.
        f.engine.fixture = {};
        scan(f);
        QCOMPARE(f.page.emptyStateHint()->text(), QStringLiteral("Click \"Start Scanning\" to find cleanable items"));
    }

    // The clean fails before it touches an item, so the scan result is still true. The rows
    // therefore stay and are usable again, where a finished clean would have cleared them.
    void engineErrorKeepsRows()
    {
        Fixture f;
        setConfirm(false);
        f.engine.fixture = {makeCategory("invalid_com", "COM", 2, 0)};
        scan(f);
        // Only the clean reads this error, so the scan before it is not affected.
        f.engine.failure = QStringLiteral("Could not write the backup to /nowhere/x.reg");
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        ProgressDialog* dialog = f.page.progressDialog();
        QTRY_VERIFY(dialog->isFinished());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->findChildren<QLabel*>().at(1)->text(), QStringLiteral("Operation failed"));
        QCOMPARE(dialog->findChildren<QLabel*>().at(2)->text(), f.engine.failure);
        QCOMPARE(f.page.rows().size(), 1);
        QVERIFY(f.page.contentWidget()->isEnabled());
        QVERIFY(f.page.scanButton()->isEnabled());
        QVERIFY(f.page.cleanButton()->isEnabled());
        // The rows still work on the engine's records.
        CleanItemWidget* item = firstItemRow(f);
        clickShown(item->findChild<QCheckBox*>());
        QVERIFY(!f.engine.result().categories[0].items[0].selected);
    }

    void rowsTakeNoInputWhileCleaning()
    {
        Fixture f;
        setConfirm(false);
        f.engine.fixture = {makeCategory("cache", "Cache", 3)};
        scan(f);
        // The row is expanded before the clean starts, because a locked row would not open and
        // there would be no item checkbox to try.
        CleanItemWidget* item = firstItemRow(f);
        CategoryWidget* row = f.page.rows().first();
        f.engine.holdClean = true;
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        QCOMPARE(f.engine.state(), CleanEngine::Cleaning);

        // Tries each way in: both checkboxes by mouse, the item's by keyboard, and the expand
        // button. The worker reads these same records, so a tick during the clean would change
        // them under it.
        clickShown(item->findChild<QCheckBox*>());
        clickShown(row->findChild<QCheckBox*>());
        item->findChild<QCheckBox*>()->setFocus();
        QTest::keyClick(item->findChild<QCheckBox*>(), Qt::Key_Space);
        QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("expandBtn")), Qt::LeftButton);
        QVERIFY(row->isExpanded());
        for (const CleanItem& it : f.engine.result().categories[0].items)
            QVERIFY(it.selected);

        QSignalSpy cleaned(&f.page, &BasePage::cleanFinished);
        f.engine.release();
        QTRY_COMPARE(cleaned.count(), 1);
        // The flags are those the worker itself read after the gate opened, which shows that none
        // of the input reached it.
        QCOMPARE(f.engine.seenFlags, QList<bool>({true, true, true}));
        QVERIFY(f.page.contentWidget()->isEnabled());
    }

    // A scan started elsewhere (the dashboard) while rows are shown and the
    // user is clicking: the rows go before the records do, and input queued
    // for them dies with them. Run under AddressSanitizer to see freed records
    // touched.
    void scanStartedElsewhereDropsRows()
    {
        Fixture f;
        // The first category has 25 items, more than a row shows at once, so it also has a button
        // to load more.
        f.engine.fixture = {makeCategory("temp_files", "Temp", 25), makeCategory("cache", "Cache", 3)};
        scan(f);
        CleanItemWidget* item = firstItemRow(f);
        // These pointers turn null when their widgets are deleted, which is how the test sees that
        // the rows are really gone.
        QPointer<QCheckBox> itemBox = item->findChild<QCheckBox*>();
        QPointer<QCheckBox> categoryBox = f.page.rows().first()->findChild<QCheckBox*>();
        QPointer<QPushButton> loadMore = f.page.rows().first()->findChild<QPushButton*>(QStringLiteral("loadMoreBtn"));
        QVERIFY(itemBox && categoryBox && loadMore);
        // Taken while the checkbox exists, so that a later click can hit the place where it used
        // to be.
        const QPoint boxCentre = itemBox->mapTo(&f.page, itemBox->rect().center());

        // Clicks already on their way to the rows when the scan starts.
        for (QWidget* target : {static_cast<QWidget*>(itemBox.data()), static_cast<QWidget*>(categoryBox.data()),
                                static_cast<QWidget*>(loadMore.data())}) {
            const QPointF local = target->rect().center();
            const QPointF global = target->mapToGlobal(local);
            // Posted, not sent: the events wait in the queue until the event loop runs. Qt drops
            // events still queued for an object when that object is deleted.
            QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                                Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                                Qt::NoButton, Qt::NoModifier));
        }

        f.engine.fixture = {makeCategory("temp_files", "Temp", 25), makeCategory("log_files", "Logs", 4)};
        f.engine.holdScan = true;
        QSignalSpy finished(&f.page, &BasePage::scanFinished);
        f.engine.startScan();

        // No event loop has run since startScan(), so the rows must be deleted within that call. A
        // deletion put off until later would fail here and leave rows pointing at records the new
        // scan replaces.
        QVERIFY(f.page.rows().isEmpty());
        QVERIFY(!itemBox && !categoryBox && !loadMore);
        QVERIFY(f.page.emptyStateWidget()->isVisible());
        QVERIFY(!f.page.scanButton()->isEnabled());
        QVERIFY(!f.page.cleanButton()->isEnabled());

        // Any queued click that outlived its row would be delivered here.
        QCoreApplication::processEvents();
        QTest::mouseClick(&f.page, Qt::LeftButton, Qt::NoModifier, boxCentre);
        QTest::mouseClick(f.page.cleanButton(), Qt::LeftButton);
        QVERIFY(!f.page.progressDialog());

        f.engine.release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(f.page.rows().size(), 2);
        // The second category was the cache before and is the logs now, so this shows that the
        // rows were built from the new scan.
        QCOMPARE(f.page.rows().at(1)->category()->id, QStringLiteral("log_files"));
        for (const CleanCategory& category : f.engine.result().categories) {
            // The new records must still be ticked throughout, so none of the old clicks landed on
            // them.
            QVERIFY(category.selected);
            for (const CleanItem& it : category.items)
                QVERIFY(it.selected);
        }
        QVERIFY(f.page.scanButton()->isEnabled());
        QVERIFY(f.page.cleanButton()->isEnabled());
    }

    void cleanStartedElsewhereLocksRows()
    {
        Fixture f;
        f.engine.fixture = {makeCategory("cache", "Cache", 2)};
        scan(f);
        CleanItemWidget* item = firstItemRow(f);
        f.engine.holdClean = true;
        // Started on the engine without the page, yet the rows and the scan button must be locked
        // by the time the call returns, since the worker may already be reading the records.
        f.engine.startClean();
        QVERIFY(!f.page.contentWidget()->isEnabled());
        QVERIFY(!f.page.scanButton()->isEnabled());
        clickShown(item->findChild<QCheckBox*>());
        QVERIFY(f.engine.result().categories[0].items[0].selected);
        QSignalSpy cleaned(&f.page, &BasePage::cleanFinished);
        f.engine.release();
        QTRY_COMPARE(cleaned.count(), 1);
        // The rows go although the page did not start this clean, because their items have been
        // dealt with all the same.
        QVERIFY(f.page.rows().isEmpty());
        QVERIFY(f.page.contentWidget()->isEnabled());
        QVERIFY(f.page.scanButton()->isEnabled());
    }

    void scanCancelledElsewhereReenablesButtons()
    {
        Fixture f;
        f.engine.fixture = {makeCategory("cache", "Cache", 2)};
        f.engine.holdScan = true;
        f.engine.startScan();
        QVERIFY(!f.page.scanButton()->isEnabled());
        f.engine.cancel();
        // Cancelling a scan re-enables the button at once, while the worker still waits at the
        // gate, just as when the page's own dialog cancels it.
        QVERIFY(f.page.scanButton()->isEnabled());
        f.engine.release();
    }
};

// The class uses Q_OBJECT inside a source file, so its moc output is included at the very end,
// where the class is fully declared.
QUILLMONT_WIDGET_TEST_MAIN(TestBasePage)
#include "tst_basepage.moc"
