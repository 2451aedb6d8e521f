#include "app/application.h"
#include "cleaners/browser/browsercleaner.h"
#include "pagetesthelpers.h"
#include "fakeengine.h"
#include "pagetesthelpers.h"
#include "gui/common/palette.h"
#include "gui/common/statcard.h"
#include "gui/pages/browsergroupwidget.h"
#include "gui/pages/browserpage.h"
#include "gui/pages/browsersubitem.h"
#include "gui/pages/progressdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>

#include <atomic>
#include <memory>

#include "core/portableregistry.h"
#include "core/registry.h"
#include "support/englishtexts.h"
#include "support/programtranslation.h"
#include "support/testmain.h"

namespace {

// Holds the first key listing until the gate opens.
class GatedRegistry : public PortableRegistry
{
public:
    // The semaphores and the flag are mutable because subKeys() is const yet has to change them.
    // The test releases gate to let the held listing go on.
    mutable QSemaphore gate;
    // Released by the held call, so the test can wait until the detection has really reached the
    // registry.
    mutable QSemaphore waiting;
    mutable std::atomic<bool> open{false};

    QStringList subKeys(RegistryHive hive, const QString& path) const override
    {
        // exchange() sets the flag and returns its old value in one step, so exactly one call is
        // held even when several threads list keys at once. Later calls pass straight through,
        // also while the first one still waits.
        if (!open.exchange(true)) {
            waiting.release();
            // The limit of 10 seconds keeps a failed test from blocking the detection for good;
            // after it the listing goes on as if released.
            gate.tryAcquire(1, 10000);
        }
        return PortableRegistry::subKeys(hive, path);
    }
};

} // namespace

class TestBrowserPage : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private:
    static BrowserCleaner* engine() { return Application::instance()->browserCleaner(); }

    static void show(BrowserPage& page, const QList<CleanCategory>& categories)
    {
        // The page gets the engine's own result and not the list passed in, because the lines
        // change the categories they point to and the tests read the selection back from the
        // engine.
        engine()->result().categories = categories;
        page.onScanFinished(engine()->result());
        // Groups added to a shown page appear on the next event turn.
        QCoreApplication::processEvents();
    }

    static QStringList lines(BrowserGroupWidget* group)
    {
        QStringList texts;
        for (BrowserSubItem* item : group->subItems())
            texts.append(item->findChildren<QLabel*>().at(0)->text());
        // The first label of a line is its name; count and size come after it.
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Chrome and Edge installed, with a little cache in Chrome's profile.
        const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(TestSandbox::writeFile(local + QStringLiteral("/Google/Chrome/User Data/Default/Cache/data_0"), QByteArray(2048, 'c')));
        QVERIFY(TestSandbox::writeFile(local + QStringLiteral("/Google/Chrome/User Data/Default/Cache/data_1"), QByteArray(1024, 'c')));
        QVERIFY(TestSandbox::writeFile(local + QStringLiteral("/Google/Chrome/User Data/Default/Code Cache/js/index"), QByteArray(512, 'j')));
        QVERIFY(TestSandbox::makeDir(local + QStringLiteral("/Microsoft/Edge/User Data/Default")));
        Application::instance()->initialize();
        // Other tests run a process named like a browser at the same time;
        // here a browser runs only where a test says so.
        engine()->setRunningProbe([](int) { return false; });
    }

    void cleanup()
    {
        engine()->result().categories.clear();
        // An empty probe removes the one set by runningBrowserAskedFirst(), which would otherwise
        // report Chrome as running to later tests.
        engine()->setRunningProbe({});
    }

    void keysAndNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("chrome") << "google_chrome_cache" << "google_chrome" << "Google Chrome";
        QTest::newRow("edge") << "microsoft_edge_cookies" << "microsoft_edge" << "Microsoft Edge";
        QTest::newRow("firefox") << "mozilla_firefox_history" << "mozilla_firefox" << "Mozilla Firefox";
        QTest::newRow("opera") << "opera_session" << "opera" << "Opera";
        QTest::newRow("brave") << "brave_cache" << "brave" << "Brave";
        // Without a known browser prefix, an id of two parts stays whole, while one of three parts
        // keeps its first two as the key.
        QTest::newRow("unknown two parts") << "vivaldi_cache" << "vivaldi_cache" << "Vivaldi Cache";
        QTest::newRow("unknown three parts") << "vivaldi_snapshot_cache" << "vivaldi_snapshot" << "Vivaldi Snapshot";
        QTest::newRow("one part") << "misc" << "misc" << "Misc";
        // The empty middle part counts as a part: "a", "" and "b" give the key "a_", and its title
        // keeps the space before the empty word.
        QTest::newRow("doubled separator") << "a__b" << "a_" << "A ";
        // The capital letter keeps the prefix for Opera from matching, so the id is treated as an
        // unknown one of two parts and stays whole.
        QTest::newRow("case-sensitive prefix") << "Opera_cache" << "Opera_cache" << "Opera Cache";
    }

    void keysAndNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, key);
        QFETCH(QString, title);
        QCOMPARE(BrowserPage::browserKeyForCategory(id), key);
        QCOMPARE(BrowserPage::browserDisplayName(key), title);
    }

    void groupsByBrowserInKeyOrder()
    {
        BrowserPage page;
        page.show();
        show(page, {makeCategory(QStringLiteral("google_chrome_cache"), QStringLiteral("Google Chrome - Browser Cache"), 2, 1000),
                    makeCategory(QStringLiteral("vivaldi_cache"), QStringLiteral("Vivaldi Cache"), 1, 10),
                    makeCategory(QString(), QStringLiteral("Loose ends"), 1, 10),
                    makeCategory(QStringLiteral("google_chrome_cookies"), QStringLiteral("Google Chrome - Cookies"), 3, 100)});
        // The keys sort by character code, which puts the capital "O" of "Other" before the
        // lower-case names. "Other" takes the category whose id is empty.
        QCOMPARE(page.groups().keys(), QStringList({QStringLiteral("Other"), QStringLiteral("google_chrome"),
                                                    QStringLiteral("vivaldi_cache")}));
        BrowserGroupWidget* chrome = page.groups().value(QStringLiteral("google_chrome"));
        QCOMPARE(chrome->displayName(), QStringLiteral("Google Chrome"));
        QCOMPARE(lines(chrome), QStringList({QStringLiteral("Browser Cache"), QStringLiteral("Cookies")}));
        QCOMPARE(page.groups().value(QStringLiteral("vivaldi_cache"))->displayName(), QStringLiteral("Vivaldi Cache"));
        // A name without a browser prefix is shown unchanged, while "Google Chrome - " was cut
        // from the lines above.
        QCOMPARE(lines(page.groups().value(QStringLiteral("Other"))), QStringList({QStringLiteral("Loose ends")}));
        // "Other" is listed first, right after the hint.
        QCOMPARE(page.contentWidget()->layout()->itemAt(1)->widget(), page.groups().value(QStringLiteral("Other")));
        // The page lists its categories in groups, so the plain rows of the base page stay unused.
        QVERIFY(page.rows().isEmpty());
        QVERIFY(!page.emptyStateWidget()->isVisible());
        QCOMPARE(page.statCard()->value(), formatSize(2330));
    }

    void untickingAGroupClearsItsCategories()
    {
        BrowserPage page;
        page.show();
        show(page, {makeCategory(QStringLiteral("google_chrome_cache"), QStringLiteral("Google Chrome - Cache"), 2, 1000),
                    makeCategory(QStringLiteral("google_chrome_cookies"), QStringLiteral("Google Chrome - Cookies"), 3, 100),
                    makeCategory(QStringLiteral("microsoft_edge_cache"), QStringLiteral("Microsoft Edge - Cache"), 1, 5)});
        BrowserGroupWidget* chrome = page.groups().value(QStringLiteral("google_chrome"));
        clickShown(chrome->checkBox());
        // Chrome's five items are out, which leaves Edge's single item of 5 B for the card, the
        // label and the button.
        QCOMPARE(engine()->result().selectedCount(), 1);
        QCOMPARE(page.statCard()->value(), QStringLiteral("5 B"));
        QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 1 item, 5 B"));
        QVERIFY(page.cleanButton()->isEnabled());

        chrome->setExpanded(true);
        BrowserGroupWidget* edge = page.groups().value(QStringLiteral("microsoft_edge"));
        edge->setExpanded(true);
        // The unfolded lines need an event turn to be laid out before they can be clicked.
        QCoreApplication::processEvents();
        clickShown(edge->subItems().first()->checkBox());
        QCOMPARE(engine()->result().selectedCount(), 0);
        // With nothing selected there is nothing to clean, so the button is off.
        QVERIFY(!page.cleanButton()->isEnabled());

        // A line ticked again counts again.
        clickShown(chrome->subItems().at(1)->checkBox());
        QCOMPARE(chrome->checkBox()->checkState(), Qt::PartiallyChecked);
        // Just the cookies line is ticked again: 3 x 100 B, with the cache line and Edge still
        // out.
        QCOMPARE(page.statCard()->value(), QStringLiteral("300 B"));
    }

    void scanStartedElsewhereDropsTheGroups()
    {
        BrowserPage page;
        page.show();
        show(page, {makeCategory(QStringLiteral("google_chrome_cache"), QStringLiteral("Google Chrome - Cache"), 2)});
        BrowserGroupWidget* chrome = page.groups().value(QStringLiteral("google_chrome"));
        chrome->setExpanded(true);
        // QPointer turns null when its object is deleted, which lets the test see that the widgets
        // are gone without touching freed memory.
        QPointer<QCheckBox> line = chrome->subItems().first()->checkBox();
        QPointer<BrowserGroupWidget> group = chrome;
        QSignalSpy finished(&page, &BasePage::scanFinished);
        // Started on the engine and not through the page's button, so the page has to learn of it
        // from the engine.
        engine()->startScan();
        QVERIFY(page.groups().isEmpty());
        // Checked without an event turn in between: the widgets must be deleted at once and not
        // later, since a surviving line would still point at a category of the earlier result.
        QVERIFY(!group && !line);
        QVERIFY(page.emptyStateWidget()->isVisible());
        // Waits for the scan to end, so that it does not run on into the next test.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    }

    void selectorChoosesTheNextScan()
    {
        BrowserPage page;
        // Detection may still be running when the page is built, so the boxes are waited for. The
        // two come from the folders made in initTestCase().
        QTRY_COMPARE(page.browserCheckBoxes().size(), 2);
        QStringList names;
        for (QCheckBox* box : page.browserCheckBoxes())
            names.append(box->text());
        QCOMPARE(names, QStringList({QStringLiteral("Google Chrome"), QStringLiteral("Microsoft Edge")}));
        QCheckBox* edge = page.browserCheckBoxes().at(1);
        QCOMPARE(edge->property("browserType").toInt(), int(Edge));

        show(page, {makeCategory(QStringLiteral("microsoft_edge_cache"), QStringLiteral("Microsoft Edge - Cache"), 1)});
        edge->setChecked(false);
        QVERIFY(!engine()->isBrowserEnabled(Edge));
        QVERIFY(engine()->isBrowserEnabled(Chrome));
        // Unticking a browser affects the next scan; the group from the result already shown
        // stays.
        QCOMPARE(page.groups().size(), 1);
        // The engine is shared, and runningBrowserAskedFirst() needs Edge to be scanned, so it is
        // switched on again.
        edge->setChecked(true);
        QVERIFY(engine()->isBrowserEnabled(Edge));
    }

    void scanFindsTheFixture()
    {
        BrowserPage page;
        page.show();
        QSignalSpy finished(&page, &BasePage::scanFinished);
        QTest::mouseClick(page.scanButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        BrowserGroupWidget* chrome = page.groups().value(QStringLiteral("google_chrome"));
        QVERIFY(chrome);
        QVERIFY(lines(chrome).contains(QStringLiteral("Browser Cache")));
        QCOMPARE(chrome->findChild<QWidget*>(QStringLiteral("browserGroupHeader"))->findChildren<QLabel*>().at(3)->text(),
                 QStringLiteral("3.5 KB"));

        // Only the ticked lines go.
        Application::instance()->settings()->setValue(QStringLiteral("clean/confirmClean"), false);
        for (BrowserSubItem* item : chrome->subItems()) {
            if (item->category()->id != QLatin1String("google_chrome_cache"))
                item->checkBox()->setChecked(false);
        }
        // Read before cleaning, because the final message is compared with this number. The two
        // files in Cache account for the minimum of 2.
        const int expected = engine()->result().selectedCount();
        QVERIFY(expected >= 2);
        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(cleaned.count(), 1, 20000);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                              + QStringLiteral("/Google/Chrome/User Data/Default/Cache");
        QVERIFY(!QFile::exists(cache + QStringLiteral("/data_0")));
        // The index file belongs to an unticked line and must survive. On Unix a path through ".."
        // resolves only while the Cache folder itself exists, so this relies on that folder
        // staying too.
        QVERIFY(QFile::exists(cache + QStringLiteral("/../Code Cache/js/index")));
        QVERIFY(page.groups().isEmpty());
        // arg() fills both places of %1 with the same number. The 3.0 KB are the 2048 + 1024 bytes
        // from Cache, without the 512 bytes that were left out.
        QCOMPARE(page.progressDialog()->findChildren<QLabel*>().at(2)->text(),
                 QStringLiteral("Cleaned %1 items, freed 3.0 KB\n%1 deleted permanently.").arg(expected));
    }
    void runningBrowserAskedFirst_data()
    {
        QTest::addColumn<QString>("answer");
        // "cleans" tells whether a clean runs at all, which Edge's file shows; "chromeCleaned"
        // tells whether Chrome's file goes with it. Skipping Chrome therefore cleans Edge alone.
        QTest::addColumn<bool>("cleans");
        QTest::addColumn<bool>("chromeCleaned");
        QTest::newRow("close it") << "Close it and try again" << false << false;
        QTest::newRow("skip it") << "Skip this browser" << true << false;
        QTest::newRow("clean anyway") << "Clean anyway" << true << true;
    }

    void runningBrowserAskedFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, cleans);
        QFETCH(bool, chromeCleaned);
        const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString chromeFile = local + QStringLiteral("/Google/Chrome/User Data/Default/Cache/running_0");
        const QString edgeFile = local + QStringLiteral("/Microsoft/Edge/User Data/Default/Cache/data_0");
        // Both files are written anew for each row, since an earlier row may have deleted them.
        QVERIFY(TestSandbox::writeFile(chromeFile, QByteArray(700, 'c')));
        QVERIFY(TestSandbox::writeFile(edgeFile, QByteArray(300, 'e')));
        // Chrome runs, Edge does not.
        engine()->setRunningProbe([](int type) { return type == Chrome; });
        Application::instance()->settings()->setValue(QStringLiteral("clean/confirmClean"), false);

        BrowserPage page;
        page.show();
        QSignalSpy scanned(&page, &BasePage::scanFinished);
        QTest::mouseClick(page.scanButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(scanned.count(), 1, 20000);
        QVERIFY(page.groups().contains(QStringLiteral("google_chrome")));
        QVERIFY(page.groups().contains(QStringLiteral("microsoft_edge")));

        QStringList asked;
        // Set up before the click on the clean button, because the question is modal. It presses
        // the button whose text is the row's answer and records each question asked.
        ModalAnswerer<QMessageBox> answerer([&](QMessageBox* box) {
            asked << box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer)
                    button->click();
        });
        QSignalSpy cleaned(&page, &BasePage::cleanFinished);
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        // One entry means that the question came once, for Chrome, and that Edge was cleaned or
        // kept without being asked about.
        QCOMPARE(asked, QStringList{QStringLiteral("Google Chrome is running.")});
        if (cleans) {
            QTRY_COMPARE_WITH_TIMEOUT(cleaned.count(), 1, 20000);
        } else {
            // An event turn gives a clean that was wrongly queued the chance to show itself before
            // the count is checked.
            QCoreApplication::processEvents();
            QCOMPARE(cleaned.count(), 0);
            QCOMPARE(engine()->state(), CleanEngine::Finished);
            // The results stay as they were, ready for another try.
            BrowserGroupWidget* chrome = page.groups().value(QStringLiteral("google_chrome"));
            QVERIFY(chrome);
            QCOMPARE(chrome->checkBox()->checkState(), Qt::Checked);
            QVERIFY(page.cleanButton()->isEnabled());
        }
        // Chrome's file follows the answer, while Edge's goes whenever a clean runs: "Skip this
        // browser" keeps the first and deletes the second.
        QCOMPARE(QFile::exists(chromeFile), !chromeCleaned);
        QCOMPARE(QFile::exists(edgeFile), !cleans);
    }

    // Under the window's style sheet, which pads message box buttons, the
    // question's long answers are shown whole, in English and in German.
    void runningQuestionShowsWholeAnswers_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }

    void runningQuestionShowsWholeAnswers()
    {
        QFETCH(QString, code);
        const ProgramTranslation translation(code);
        QVERIFY(translation.isInstalled());
        const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(TestSandbox::writeFile(local + QStringLiteral("/Google/Chrome/User Data/Default/Cache/running_0"),
                                       QByteArray(700, 'c')));
        engine()->setRunningProbe([](int type) { return type == Chrome; });
        Application::instance()->settings()->setValue(QStringLiteral("clean/confirmClean"), false);
        BrowserPage page;
        page.setStyleSheet(Palette::styleSheet());
        page.show();
        QSignalSpy scanned(&page, &BasePage::scanFinished);
        QTest::mouseClick(page.scanButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(scanned.count(), 1, 20000);

        QStringList cut;
        int answers = 0;
        ModalAnswerer<QMessageBox> answerer([&](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons()) {
                ++answers;
                if (button->width() < button->sizeHint().width())
                    cut << QStringLiteral("%1: %2 of %3")
                               .arg(button->text())
                               .arg(button->width())
                               .arg(button->sizeHint().width());
            }
            box->escapeButton()->click();
        });
        QTest::mouseClick(page.cleanButton(), Qt::LeftButton);
        QTRY_VERIFY(answerer.seen());
        QCOMPARE(answers, 3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The page is built while the registry holds the detection up; the
    // boxes come once the browsers are known.
    void boxesComeWithTheDetection()
    {
        auto gated = std::make_unique<GatedRegistry>();
        // setBackend() takes the ownership, so this plain pointer is valid only until the backend
        // is replaced at the end of the test.
        GatedRegistry* registry = gated.get();
        Registry::setBackend(std::move(gated));
        Application::instance()->initialize();
        // Waits until the detection is held inside its first key listing. Without this the page
        // could be built before the detection reached the registry, or after it was done.
        QVERIFY(registry->waiting.tryAcquire(1, 10000));
        {
            // The inner scope ends the page's life before the registry is replaced.
            BrowserPage page;
            QVERIFY(page.browserCheckBoxes().isEmpty());
            QVERIFY(!engine()->hasDetected());
            // From here on the held listing can finish, and the page has to add its boxes by
            // itself, without being built again.
            registry->gate.release();
            QTRY_COMPARE(page.browserCheckBoxes().size(), 2);
            QCOMPARE(page.browserCheckBoxes().at(0)->text(), QStringLiteral("Google Chrome"));
        }
        // Done with the registry before it goes.
        engine()->browsers();
        Registry::setBackend(std::make_unique<PortableRegistry>());
    }
};

QUILLMONT_WIDGET_TEST_MAIN(TestBrowserPage)
#include "tst_browserpage.moc"
