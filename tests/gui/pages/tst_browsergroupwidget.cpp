/*
 * Tests the widget that shows one browser's cleaning categories under a foldable header, and the
 * lines inside it. The categories are made here and handed to the widgets by pointer, so the
 * effect of a click can be read back from the category, and a change to the category reaches the
 * header through a summary update. Another part checks how a browser's icon and program file are
 * found, using sandbox files, a registry in memory and PROGRAMFILES. Each test builds its own
 * widgets, and cleanup() clears the registry keys and the variable that tests share.
 */
#include "core/portableregistry.h"
#include "core/registry.h"
#include "fakeengine.h"
#include "pagetesthelpers.h"
#include "gui/pages/browsergroupwidget.h"
#include "gui/pages/browsersubitem.h"
#include "gui/pages/itemdetaildialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "support/englishtexts.h"
#include "support/testmain.h"

namespace {
// Ends in a backslash, so a program's file name is appended directly.
const QString kAppPaths = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
// Has no trailing backslash, so the name of an entry is appended with its own separator.
const QString kUninstall = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
}

class TestBrowserGroupWidget : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private:
    // The sub-items hold pointers into this list, so it must outlive them and must not be resized
    // or reassigned while a group is in use. Copying it and then writing through operator[] would
    // detach the storage and leave the widgets on the old elements.
    QList<CleanCategory> m_categories;

    // A group of three categories with 2, 3 and 0 items.
    BrowserGroupWidget* makeGroup()
    {
        // The size is per item: 2 x 100 B and 3 x 10 B make the 230 B that the header shows.
        m_categories = {makeCategory(QStringLiteral("google_chrome_cache"), QStringLiteral("Google Chrome - Cache"), 2, 100),
                        makeCategory(QStringLiteral("google_chrome_cookies"), QStringLiteral("Google Chrome - Cookies"), 3, 10),
                        makeCategory(QStringLiteral("google_chrome_session"), QStringLiteral("Google Chrome - Session"), 0)};
        auto* group = new BrowserGroupWidget(QStringLiteral("Google Chrome"));
        // The loop variable has to be a reference, because the address passed on must be that of
        // the list element and not of a loop copy. mid(16) cuts off "Google Chrome - ", which is
        // 16 characters, so the first line reads "Cache".
        for (CleanCategory& category : m_categories)
            group->addSubItem(new BrowserSubItem(&category, category.name.mid(16)));
        return group;
    }

    static QLabel* headerLabel(BrowserGroupWidget* group, int index)
    {
        // Icon, name, count, size.
        return group->findChild<QWidget*>(QStringLiteral("browserGroupHeader"))->findChildren<QLabel*>().at(index);
    }

    static void clearRegistry()
    {
        // Both key prefixes above lie below this key. The delete goes to whatever backend is set,
        // so initTestCase() must have put the one in memory in place first.
        for (RegistryHive hive : {RegistryHive::LocalMachine, RegistryHive::CurrentUser})
            Registry::backend().deleteKey(hive, QStringLiteral("SOFTWARE\\Microsoft"));
    }

private Q_SLOTS:
    // The fixtures' uninstall entries and program paths go to a registry in
    // memory: on Windows the real one holds the machine's own.
    void initTestCase() { Registry::setBackend(std::make_unique<PortableRegistry>()); }

    void cleanup()
    {
        // QtTest calls cleanup() after each test function and each data row. The variable is
        // removed and not restored, so what follows starts without it.
        clearRegistry();
        qunsetenv("PROGRAMFILES");
    }

    void summaryAndFolding()
    {
        std::unique_ptr<BrowserGroupWidget> group(makeGroup());
        // The visibility checks below need this: a child of a window that is not shown reports
        // isVisible() as false even when it is unfolded.
        group->show();
        QCOMPARE(headerLabel(group.get(), 1)->text(), QStringLiteral("Google Chrome"));
        QCOMPARE(headerLabel(group.get(), 2)->text(), QStringLiteral("5 items"));
        QCOMPARE(headerLabel(group.get(), 3)->text(), QStringLiteral("230 B"));
        QVERIFY(!group->isExpanded());
        QVERIFY(!group->findChild<QWidget*>(QStringLiteral("browserGroupContent"))->isVisible());
        QTest::mouseClick(group->findChild<QPushButton*>(QStringLiteral("expandBtn")), Qt::LeftButton);
        QVERIFY(group->isExpanded());
        QVERIFY(group->findChild<QWidget*>(QStringLiteral("browserGroupContent"))->isVisible());
        QVERIFY(group->findChild<QWidget*>(QStringLiteral("browserGroupHeader"))->styleSheet().contains(QStringLiteral("border-bottom-left-radius: 0")));
        // The header itself folds too.
        QTest::mouseClick(group->findChild<QWidget*>(QStringLiteral("browserGroupHeader")), Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
        QVERIFY(!group->isExpanded());

        // What is ticked, as on the page's card: an unticked category adds nothing.
        m_categories[0].setSelected(false);
        // The category was changed directly and not through its checkbox, so the header has to be
        // told. Without the cache's 2 x 100 B, 30 B remain of the 230 B.
        group->updateSummary();
        QCOMPARE(headerLabel(group.get(), 3)->text(), QStringLiteral("30 B"));

        BrowserGroupWidget empty(QStringLiteral("Opera"));
        // isHidden() is asked because this group is never shown, which would make isVisible()
        // false for any of its labels.
        QVERIFY(headerLabel(&empty, 2)->isHidden());
    }

    void groupBoxFollowsSubItems()
    {
        std::unique_ptr<BrowserGroupWidget> group(makeGroup());
        group->show();
        group->setExpanded(true);
        QSignalSpy subChanged(group.get(), &BrowserGroupWidget::subItemCheckChanged);
        QSignalSpy groupChanged(group.get(), &BrowserGroupWidget::checkStateChanged);
        QCOMPARE(group->checkBox()->checkState(), Qt::Checked);

        QTest::mouseClick(group->subItems().at(1)->checkBox(), Qt::LeftButton);
        QCOMPARE(subChanged.count(), 1);
        QCOMPARE(group->checkBox()->checkState(), Qt::PartiallyChecked);
        QVERIFY(!m_categories[1].selected);
        QCOMPARE(m_categories[1].selectedCount(), 0);

        // A click on the partial box ticks all three and every item.
        QTest::mouseClick(group->checkBox(), Qt::LeftButton);
        // The count of one also shows that the earlier click on a single line sent no
        // checkStateChanged, although it changed the state of the group's box.
        QCOMPARE(groupChanged.count(), 1);
        QCOMPARE(groupChanged.at(0).at(0).toBool(), true);
        QCOMPARE(group->checkBox()->checkState(), Qt::Checked);
        for (const CleanCategory& category : std::as_const(m_categories)) {
            // The flag is checked apart from the item count, since the empty category has 0 of 0
            // items selected whether it is ticked or not.
            QVERIFY(category.selected);
            QCOMPARE(category.selectedCount(), category.items.size());
        }
        for (BrowserSubItem* item : group->subItems())
            QVERIFY(item->checkBox()->isChecked());
        // Still the one from the single line: ticking through the group does not report the lines
        // one by one, so a listener needs both signals to follow every change.
        QCOMPARE(subChanged.count(), 1);

        // Unticking the group clears categories and items.
        QTest::mouseClick(group->checkBox(), Qt::LeftButton);
        QCOMPARE(groupChanged.at(1).at(0).toBool(), false);
        QCOMPARE(group->checkBox()->checkState(), Qt::Unchecked);
        for (const CleanCategory& category : std::as_const(m_categories)) {
            QVERIFY(!category.selected);
            QCOMPARE(category.selectedCount(), 0);
        }
    }

    void subItem()
    {
        CleanCategory empty(QStringLiteral("opera_session"), QStringLiteral("Opera - Session"));
        BrowserSubItem emptyItem(&empty, QStringLiteral("Session"));
        // A filled category has at least three labels, with the count at index 1 and the size at
        // index 2, as checked below.
        QCOMPARE(emptyItem.findChildren<QLabel*>().size(), 2);

        CleanCategory category = makeCategory(QStringLiteral("opera_cache"), QStringLiteral("Opera - Cache"), 4, 256);
        BrowserSubItem item(&category, QStringLiteral("Cache"));
        QCOMPARE(item.findChildren<QLabel*>().at(1)->text(), QStringLiteral("4 items"));
        QCOMPARE(item.findChildren<QLabel*>().at(2)->text(), QStringLiteral("1.0 KB"));
        QCOMPARE(item.detailsButton()->toolTip(), QStringLiteral("View Details"));

        // Set up before the click, because a modal dialog can keep the click from returning until
        // something closes it.
        ModalAnswerer<ItemDetailDialog> details([](ItemDetailDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Opera - Cache"));
            dialog->close();
        });
        item.show();
        QTest::mouseClick(item.detailsButton(), Qt::LeftButton);
        QVERIFY(details.seen());
        // Opening and closing the details leaves the selection as it was.
        QCOMPARE(category.selectedCount(), 4);
    }

    void iconsAndLetterAvatar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("icon");
        QTest::newRow("chrome") << "Google Chrome" << true;
        QTest::newRow("edge") << "Microsoft Edge" << true;
        QTest::newRow("firefox") << "Mozilla Firefox" << true;
        QTest::newRow("brave") << "Brave" << true;
        QTest::newRow("opera") << "Opera" << true;
        // For a name without an icon the pixmap is null, and the header shows the first letter
        // instead, here "V".
        QTest::newRow("unknown") << "Vivaldi Cache" << false;
    }

    void iconsAndLetterAvatar()
    {
        QFETCH(QString, name);
        QFETCH(bool, icon);
        const QPixmap pixmap = BrowserGroupWidget::browserIcon(name, 32);
        QCOMPARE(!pixmap.isNull(), icon);
        BrowserGroupWidget group(name);
        QLabel* avatar = headerLabel(&group, 0);
        if (icon) {
            QCOMPARE(pixmap.size(), QSize(32, 32));
            QVERIFY(!avatar->pixmap().isNull());
        } else {
            QCOMPARE(avatar->text(), QStringLiteral("V"));
        }
    }

    void findBrowserExecutable()
    {
        const QString root = TestSandbox::current()->path(QStringLiteral("programs"));
        QCOMPARE(BrowserGroupWidget::findBrowserExecutable(QString()), QString());
        QCOMPARE(BrowserGroupWidget::findBrowserExecutable(QStringLiteral("Vivaldi")), QString());
        // A known browser that is not installed gives an empty path too. The steps below build on
        // each other, as nothing they write is removed before the end of the test.
        QCOMPARE(BrowserGroupWidget::findBrowserExecutable(QStringLiteral("Google Chrome")), QString());

        // Fixed place below PROGRAMFILES.
        const QString fixed = root + QStringLiteral("/pf/Google/Chrome/Application/chrome.exe");
        QVERIFY(TestSandbox::writeFile(fixed));
        qputenv("PROGRAMFILES", QFile::encodeName(root + QStringLiteral("/pf")));
        QCOMPARE(BrowserGroupWidget::findBrowserExecutable(QStringLiteral("Google Chrome")), fixed);

        // An uninstall entry wins over the fixed place; the name matches in any case.
        const QString installed = root + QStringLiteral("/chromium/Application/chrome.exe");
        QVERIFY(TestSandbox::writeFile(installed));
        const QString entry = kUninstall + QStringLiteral("\\Chrome");
        // The fixed file and PROGRAMFILES are still in place, so the result shows which source is
        // preferred. The search for "chrome" has to match "GOOGLE CHROME", and the slash ending
        // the location must not be doubled in the result.
        Registry::writeString(RegistryHive::CurrentUser, entry, QStringLiteral("DisplayName"), QStringLiteral("GOOGLE CHROME"));
        Registry::writeString(RegistryHive::CurrentUser, entry, QStringLiteral("InstallLocation"), root + QStringLiteral("/chromium/"));
        QCOMPARE(BrowserGroupWidget::findBrowserExecutable(QStringLiteral("chrome")), installed);

        // A location holding the program directly.
        const QString flat = root + QStringLiteral("/flat/msedge.exe");
        QVERIFY(TestSandbox::writeFile(flat));
        const QString edge = kUninstall + QStringLiteral("\\Edge");
        Registry::writeString(RegistryHive::LocalMachine, edge, QStringLiteral("DisplayName"), QStringLiteral("Microsoft Edge"));
        // Chrome's entry led to a program in an Application folder below the location. This one is
        // in the machine's hive and Chrome's in the user's, so both hives are covered.
        Registry::writeString(RegistryHive::LocalMachine, edge, QStringLiteral("InstallLocation"), root + QStringLiteral("/flat"));
        QCOMPARE(BrowserGroupWidget::findBrowserExecutable(QStringLiteral("Microsoft Edge")), QDir(root + QStringLiteral("/flat")).filePath(QStringLiteral("msedge.exe")));

        // The registered program path wins over everything, unless it is gone.
        const QString registered = root + QStringLiteral("/registered/chrome.exe");
        // The path is registered before its file exists, so the first lookup falls back to the
        // uninstall entry. Once the file is written, the same call returns the registered path.
        Registry::writeString(RegistryHive::LocalMachine, kAppPaths + QStringLiteral("chrome.exe"), QString(), registered);
        QCOMPARE(BrowserGroupWidget::findBrowserExecutable(QStringLiteral("Google Chrome")), installed);
        QVERIFY(TestSandbox::writeFile(registered));
        QCOMPARE(BrowserGroupWidget::findBrowserExecutable(QStringLiteral("Google Chrome")), registered);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QUILLMONT_WIDGET_TEST_MAIN(TestBrowserGroupWidget)
#include "tst_browsergroupwidget.moc"
