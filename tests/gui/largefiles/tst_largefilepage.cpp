/*
 * Drives a LargeFilePage through drive and size choice, scanning, the results list, selection and
 * deletion, and checks its labels, its model and the files on disk. Tests that need real files put
 * sparse ones in the sandbox and run the page's scanner on that folder; the others hand invented
 * records straight to showResults(). Message boxes and the size prompt come up while the page's
 * own call is still running, so a ModalWatcher is set up beforehand to answer them and record what
 * it saw. Settings outlive a single test, so whoever changes the delete mode has to put it back.
 */
#include "app/application.h"
#include "gui/common/settingkeys.h"
#include "gui/largefiles/largefilepage.h"

#include "gui/shell/modalwatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>

#include "support/fsfixture.h"
#include "support/englishtexts.h"
#include "support/testmain.h"

namespace {

// Sizes are binary although the page prints them as "MB": 2 * MiB appears as "2.0 MB".
constexpr qint64 MiB = 1048576;

// A sparse file has the wanted size without its content being written, so files of several
// megabytes cost little. The returned path also serves as the key for finding the file in the
// model, so it has to match the form the scanner reports.
QString makeFile(const QString& relative, qint64 size)
{
    return TestSandbox::current()->sparseFile(relative, size);
}

// Answers question boxes with Yes, everything else as the watcher does.
ModalWatcher::Handler answerYes()
{
    return [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Looking for a Yes button tells the question from the notice that follows it: a deletion
        // shows both, and the notice goes on to the default answer.
        if (box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else
            ModalWatcher::answer(modal);
    };
}

// Nothing is created on disk, so these records suit tests that never delete. The path follows from
// the name alone, so two records with the same name are the same file to the page.
LargeFileInfo fakeFile(const QString& name, qint64 size)
{
    LargeFileInfo info;
    info.fileName = name;
    info.folderPath = QStringLiteral("/data/files");
    info.filePath = info.folderPath + QLatin1Char('/') + name;
    info.size = size;
    info.fileType = QStringLiteral("video");
    return info;
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase() once before the others. A
// slot ending in _data supplies the rows for the slot with the same name without that ending.
class TestLargeFilePage : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private Q_SLOTS:
    // These cases delete permanently; the Recycle Bin has its own.
    void initTestCase()
    {
        Application::instance()->initialize();
        Application::instance()->settings()->setValue(SettingKeys::TrashLargeFiles, false);
    }
    void startsOnSetup();
    void noDriveCheckedWarns();
    void driveCardClickToggles();
    void customSize();
    void customSizeCancelled();
    void driveName_data();
    void driveName();
    void usageColour_data();
    void usageColour();
    void scanShowsSortedResults();
    void scanWithoutResultsStaysOnSetup();
    void checkBoxClickSelects();
    void badgeColour();
    void cardsFollowWidth();
    void multiDeleteKeepsFailed();
    void deleteToRecycleBin();
    void contextMenuDeletesLastFile();
    void contextMenuOnlyOnCards();
    void samePathListedOnce();
    void backClearsSelection();

private:
    // Scans the sandbox folder dir (files of 1 MiB and more) and waits for
    // the results screen.
    static void scan(LargeFilePage& page, const QString& dir);
};

// Starts the scanner directly, past the drive check boxes and the size combo, so the result does
// not depend on the volumes of the machine.
void TestLargeFilePage::scan(LargeFilePage& page, const QString& dir)
{
    page.scanner()->setScanPaths({TestSandbox::current()->path(dir)});
    // The limit is inclusive: a file of exactly 1 MiB is listed, one of a byte less is not.
    page.scanner()->setMinSize(MiB);
    page.scanner()->startScan();
    // The progress dialog is there as soon as startScan() returns. It must not be modal, or a
    // ModalWatcher would count it among the boxes it sees.
    QVERIFY(page.progressDialog());
    QVERIFY(page.progressDialog()->isVisible());
    QVERIFY(!page.progressDialog()->isModal());
    // The results arrive through the event loop, which this macro keeps running until the screen
    // changes or its timeout ends the wait.
    QTRY_VERIFY(page.screenStack()->currentWidget() == page.resultsScreen());
    QVERIFY(!page.progressDialog());
}

void TestLargeFilePage::startsOnSetup()
{
    LargeFilePage page;
    QCOMPARE(page.screenStack()->currentWidget(), page.setupScreen());
    QCOMPARE(page.sizeCombo()->count(), 6);
    // Entry 1, 100 MB, is the default.
    QCOMPARE(page.sizeCombo()->currentIndex(), 1);
    // The presets are 50, 100, 200 and 500 MiB and 1 GiB, in bytes; 50 * 1048576 gives 52428800.
    // The -1 marks the custom entry as having no size yet.
    const qint64 expected[] = {52428800, 104857600, 209715200, 524288000, 1073741824, -1};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(page.sizeCombo()->itemData(i).toLongLong(), expected[i]);
    for (QCheckBox* box : page.driveCheckBoxes())
        QVERIFY(!box->isChecked());
    QCOMPARE(page.summaryLabel()->text(), QStringLiteral("Found 0 large files, total 0 B"));
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 0 files (0 B)"));
    QVERIFY(!page.deleteButton()->isEnabled());
}

void TestLargeFilePage::noDriveCheckedWarns()
{
    LargeFilePage page;
    ModalWatcher watcher;
    // The warning has come and gone by the time click() returns, so the watcher must exist before
    // this line.
    page.startButton()->click();
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Tip"));
    QCOMPARE(watcher.seen().first().text, QStringLiteral("Please select at least one drive to scan."));
    QCOMPARE(watcher.seen().first().parent.data(), &page);
    // The warning ends the attempt: neither a scan nor its progress dialog may follow.
    QVERIFY(!page.scanner()->isScanning());
    QVERIFY(!page.progressDialog());
}

void TestLargeFilePage::driveCardClickToggles()
{
    LargeFilePage page;
    page.show();
    const QList<QWidget*> cards = page.findChildren<QWidget*>(QStringLiteral("driveCard"));
    // Holds without any volume too, as both counts are then 0; only the clicks below need a card.
    QCOMPARE(cards.size(), page.driveCheckBoxes().size());
    if (cards.isEmpty())
        QSKIP("no mounted volume with a size here");
    // The card refers to its check box through a property, which ties a card to the right box
    // without relying on the order of either collection.
    auto* box = qobject_cast<QCheckBox*>(cards.first()->property("checkBox").value<QObject*>());
    QVERIFY(box);
    QVERIFY(page.driveCheckBoxes().values().contains(box));
    // The position is relative to the card, and the event goes to the card itself, so this tests
    // the card's own handling and not that of the check box.
    QTest::mouseClick(cards.first(), Qt::LeftButton, {}, QPoint(100, 90));
    QVERIFY(box->isChecked());
    // The right button toggles just as the left one does, so the second click clears the box.
    QTest::mouseClick(cards.first(), Qt::RightButton, {}, QPoint(100, 90));
    QVERIFY(!box->isChecked());
}

void TestLargeFilePage::customSize()
{
    LargeFilePage page;
    QString title;
    QString label;
    // Runs while setCurrentIndex() below is still waiting for the dialog. Title and label are
    // copied out because the dialog is not available after that call.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        label = dialog->labelText();
        // The prompt starts at 100 and accepts 1 to 10240 in steps of 10, all in MB.
        QCOMPARE(dialog->intValue(), 100);
        QCOMPARE(dialog->intMinimum(), 1);
        QCOMPARE(dialog->intMaximum(), 10240);
        QCOMPARE(dialog->intStep(), 10);
        dialog->setIntValue(300);
        dialog->accept();
    });
    // Choosing the entry from code is enough to open the prompt; no mouse is needed.
    page.sizeCombo()->setCurrentIndex(5);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(title, QStringLiteral("Custom File Size"));
    QCOMPARE(label, QStringLiteral("Enter minimum file size (MB):"));
    QCOMPARE(page.sizeCombo()->currentIndex(), 5);
    QCOMPARE(page.sizeCombo()->itemText(5), QStringLiteral("300 MB"));
    // 300 * 1048576 = 314572800: the entry has taken the size in bytes in place of the -1.
    QCOMPARE(page.sizeCombo()->itemData(5).toLongLong(), qint64(314572800));

    // From now on an ordinary choice.
    page.sizeCombo()->setCurrentIndex(0);
    // The entry now has a size, so coming back to it must not ask again.
    page.sizeCombo()->setCurrentIndex(5);
    // Gives a prompt opened with a delay time to appear; otherwise the count below could be read
    // too early.
    QTest::qWait(50);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(page.sizeCombo()->itemText(5), QStringLiteral("300 MB"));
}

void TestLargeFilePage::customSizeCancelled()
{
    LargeFilePage page;
    ModalWatcher watcher;
    // The watcher's default answer does not accept the prompt, which counts as cancelling here.
    page.sizeCombo()->setCurrentIndex(5);
    QTest::qWait(50);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().className, QStringLiteral("QInputDialog"));
    // The combo goes back to the entry that was current before, and the custom entry keeps its
    // text and its -1, so choosing it again can ask again.
    QCOMPARE(page.sizeCombo()->currentIndex(), 1);
    QCOMPARE(page.sizeCombo()->itemText(5), QStringLiteral("Custom..."));
    QCOMPARE(page.sizeCombo()->itemData(5).toLongLong(), qint64(-1));
}

// The rows are named after the length of the name. Ten characters stay whole; of eleven, the first
// eight are kept and three dots added, so "Backup Disk" becomes "Backup D...".
void TestLargeFilePage::driveName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("10") << QStringLiteral("Local Disk") << QStringLiteral("Local Disk");
    QTest::newRow("11") << QStringLiteral("Backup Disk") << QStringLiteral("Backup D...");
}

void TestLargeFilePage::driveName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(LargeFilePage::shortenedDriveName(name), shown);
}

// Each limit is tested from both sides: up to 70 percent is green, 71 to 90 amber, and red starts
// at 91.
void TestLargeFilePage::usageColour_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("colour");
    QTest::newRow("70") << 70 << QStringLiteral("#10B981");
    QTest::newRow("71") << 71 << QStringLiteral("#F59E0B");
    QTest::newRow("90") << 90 << QStringLiteral("#F59E0B");
    QTest::newRow("91") << 91 << QStringLiteral("#EF4444");
}

void TestLargeFilePage::usageColour()
{
    QFETCH(int, percent);
    QFETCH(QString, colour);
    QCOMPARE(LargeFilePage::usageColour(percent), colour);
}

void TestLargeFilePage::scanShowsSortedResults()
{
    // The files are created in neither ascending nor descending size, so the order checked below
    // has to come from the page.
    makeFile(QStringLiteral("sorted/a/two.mp4"), 2 * MiB);
    makeFile(QStringLiteral("sorted/three.zip"), 3 * MiB);
    makeFile(QStringLiteral("sorted/b/one.txt"), MiB);
    // One byte under the limit, so it must be missing from both the list and the total.
    makeFile(QStringLiteral("sorted/small.bin"), MiB - 1);

    LargeFilePage page;
    scan(page, QStringLiteral("sorted"));
    // 3 + 2 + 1 MiB; small.bin adds nothing.
    QCOMPARE(page.summaryLabel()->text(), QStringLiteral("Found 3 large files, total 6.0 MB"));
    FileCardModel* model = page.fileModel();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->file(0).fileName, QStringLiteral("three.zip"));
    QCOMPARE(model->file(1).fileName, QStringLiteral("two.mp4"));
    QCOMPARE(model->file(2).fileName, QStringLiteral("one.txt"));
    // Row 1 is two.mp4, as the largest file comes first. Its path shows that subfolders are
    // scanned as well.
    QCOMPARE(model->index(1).data(FileCardModel::SizeTextRole).toString(), QStringLiteral("2.0 MB"));
    QCOMPARE(model->index(1).data(FileCardModel::FilePathRole).toString(), TestSandbox::current()->path(QStringLiteral("sorted/a/two.mp4")));
    // The symbol depends on the type the scanner assigned: a package for the archive, a clapper
    // board for the video and a folder for the text file.
    QCOMPARE(FileCardDelegate::symbolFor(model->file(0).fileType), QStringLiteral("\U0001F4E6"));
    QCOMPARE(FileCardDelegate::symbolFor(model->file(1).fileType), QStringLiteral("\U0001F3AC"));
    QCOMPARE(FileCardDelegate::symbolFor(model->file(2).fileType), QStringLiteral("\U0001F4C1"));
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 0 files (0 B)"));
}

void TestLargeFilePage::scanWithoutResultsStaysOnSetup()
{
    // Ten bytes are far below the limit, so the scan ends without a result although the folder has
    // a file.
    makeFile(QStringLiteral("empty/small.bin"), 10);
    LargeFilePage page;
    ModalWatcher watcher;
    page.scanner()->setScanPaths({TestSandbox::current()->path(QStringLiteral("empty"))});
    page.scanner()->setMinSize(MiB);
    page.scanner()->startScan();
    QVERIFY(page.progressDialog());
    // The notice opens from the event loop once the scan is done, so the test has to wait for it.
    QTRY_COMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Scan Completed"));
    QCOMPARE(watcher.seen().first().text, QStringLiteral("No large files found that match the criteria."));
    QVERIFY(!page.progressDialog());
    QCOMPARE(page.screenStack()->currentWidget(), page.setupScreen());
}

void TestLargeFilePage::checkBoxClickSelects()
{
    LargeFilePage page;
    // The clicks below use the positions of the laid out cards, so the page gets a fixed size and
    // must be on screen first.
    page.resize(800, 600);
    page.show();
    // Count and total are passed in as a scan would report them: two files, 5 + 3 = 8 MiB.
    page.showResults({fakeFile(QStringLiteral("a.mp4"), 5 * MiB), fakeFile(QStringLiteral("b.mp4"), 3 * MiB)}, 2, 8 * MiB);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    FileCardView* view = page.resultsView();
    // The geometry is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the view. It stays valid below because the page is not resized.
    const FileCardDelegate::Geometry first = view->cardGeometry(page.fileModel()->index(0));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.checkBox.center());
    QCOMPARE(page.selectedCount(), 1);
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 1 file (5.0 MB)"));
    QVERIFY(page.deleteButton()->isEnabled());

    // The rest of the card does not toggle.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.name.center());
    QCOMPARE(page.selectedCount(), 1);

    const FileCardDelegate::Geometry second = view->cardGeometry(page.fileModel()->index(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.checkBox.center());
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 2 files (8.0 MB)"));
    // A second click on the same box removes the 5 MiB again and leaves the 3 MiB of the other
    // file.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.checkBox.center());
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 1 file (3.0 MB)"));
    QVERIFY(!page.fileModel()->isChecked(0));
    QVERIFY(page.fileModel()->isChecked(1));

    // Space toggles the current card, as it would a focused check box.
    view->setFocus();
    // Space acts on the current card, so one has to be made current. Row 0 is unchecked at this
    // point, and the key brings the selection back to 5 + 3 MiB.
    view->setCurrentIndex(page.fileModel()->index(0));
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 2 files (8.0 MB)"));
}

void TestLargeFilePage::badgeColour()
{
    LargeFilePage page;
    page.resize(800, 600);
    page.show();
    // The two sizes lie on either side of the limit: exactly 1 GiB keeps the ordinary badge, one
    // byte more gets the red one.
    page.showResults({fakeFile(QStringLiteral("big.mkv"), 1073741825), fakeFile(QStringLiteral("limit.mkv"), 1073741824)}, 2, 2147483649);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    FileCardView* view = page.resultsView();
    QCOMPARE(page.fileModel()->file(0).fileName, QStringLiteral("big.mkv"));
    const QImage image = view->viewport()->grab().toImage();
    // Card positions are in logical pixels but the grabbed image may be denser. At a ratio of 2, a
    // point at x = 10 is found at x = 20 in the image.
    const qreal ratio = image.devicePixelRatio();
    const auto fill = [&](int row) {
        const QRect badge = view->cardGeometry(page.fileModel()->index(row)).badge;
        // Samples at half height close to the left edge, to meet the fill and not the text.
        return image.pixelColor(QPoint(badge.left() + 4, badge.center().y()) * ratio).name();
    };
    // QColor::name() returns lower case digits, unlike the capitals that usageColour() uses.
    QCOMPARE(fill(0), QStringLiteral("#fee2e2"));
    QCOMPARE(fill(1), QStringLiteral("#f3f4f6"));
}

void TestLargeFilePage::cardsFollowWidth()
{
    LargeFilePage page;
    page.resize(800, 600);
    page.show();
    page.showResults({fakeFile(QStringLiteral("a.mp4"), 5 * MiB)}, 1, 5 * MiB);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    FileCardView* view = page.resultsView();
    const QModelIndex first = page.fileModel()->index(0);
    QCOMPARE(view->cardGeometry(first).card.width(), view->viewport()->width());
    page.resize(1100, 600);
    // The new width may reach the layout only after some events, so this waits instead of
    // comparing once.
    QTRY_COMPARE(view->cardGeometry(first).card.width(), view->viewport()->width());
    // Shows that the resize took effect; at the old width of 800 the comparison above would hold
    // as well.
    QVERIFY(view->viewport()->width() > 1000);
    // QRect::right() is the last column inside the rectangle, so 17 means a margin of 16. In a
    // viewport 1080 wide the badge ends at column 1063, and columns 1064 to 1079 stay free.
    QCOMPARE(view->cardGeometry(first).badge.right(), view->viewport()->width() - 17);
}

void TestLargeFilePage::multiDeleteKeepsFailed()
{
    const QString one = makeFile(QStringLiteral("multi/one.iso"), 3 * MiB);
    const QString two = makeFile(QStringLiteral("multi/two.iso"), 2 * MiB);
    // The locked file has a folder of its own because on Unix the folder's permissions decide
    // whether a file can be deleted; the other two must stay deletable.
    const QString locked = makeFile(QStringLiteral("multi/locked/locked.iso"), 4 * MiB);
    QString why;
    // Where the file cannot be protected, the test is skipped with the reason given in why.
    if (!setUndeletable(locked, true, &why))
        QSKIP(qPrintable(why));

    LargeFilePage page;
    scan(page, QStringLiteral("multi"));
    // Files are checked by path since their rows follow the size: locked, one, two.
    for (const QString& path : {one, two, locked})
        QVERIFY(page.fileModel()->setChecked(path, true));
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 3 files (9.0 MB)"));

    ModalWatcher watcher(answerYes());
    // Question, deletion and report all take place inside this click.
    page.deleteButton()->click();
    // Lifted before any check, because a failing check leaves the test at once and would leave the
    // file locked.
    setUndeletable(locked, false, nullptr);

    QCOMPARE(watcher.seen().size(), 2);
    QCOMPARE(watcher.seen().at(0).title, QStringLiteral("Confirm Delete"));
    QCOMPARE(watcher.seen().at(0).text,
             QStringLiteral("Are you sure you want to delete the 3 selected files?\n\nTotal: 9.0 MB\n\nThis action cannot be undone!"));
    QCOMPARE(watcher.seen().at(1).title, QStringLiteral("Delete Completed"));
    // Both plural forms occur in one message: two files deleted, one left.
    QCOMPARE(watcher.seen().at(1).text, QStringLiteral("Deleted 2 files permanently. 1 file could not be deleted."));

    QVERIFY(!QFile::exists(one));
    QVERIFY(!QFile::exists(two));
    QVERIFY(QFile::exists(locked));
    QCOMPARE(page.fileModel()->rowCount(), 1);
    // The file that failed stays listed and checked, and both labels are down to its 4 MiB.
    QVERIFY(page.fileModel()->isChecked(page.fileModel()->rowOf(locked)));
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 1 file (4.0 MB)"));
    QVERIFY(page.deleteButton()->isEnabled());
    QCOMPARE(page.summaryLabel()->text(), QStringLiteral("Found 1 large file, total 4.0 MB"));
    // One row is left, so the page stays on the results.
    QCOMPARE(page.screenStack()->currentWidget(), page.resultsScreen());
}

void TestLargeFilePage::deleteToRecycleBin()
{
#ifdef Q_OS_WIN
    QSKIP("the Recycle Bin of the test machine is not the sandbox's");
#endif
    QSettings* settings = Application::instance()->settings();
    settings->setValue(SettingKeys::TrashLargeFiles, true);
    const QString one = makeFile(QStringLiteral("bin/one.iso"), 3 * MiB);
    const QString two = makeFile(QStringLiteral("bin/two.iso"), 2 * MiB);
    LargeFilePage page;
    scan(page, QStringLiteral("bin"));
    QVERIFY(page.fileModel()->setChecked(one, true));
    QVERIFY(page.fileModel()->setChecked(two, true));
    ModalWatcher watcher(answerYes());
    page.deleteButton()->click();
    // Restored before the checks: one that fails would return early and leave the following tests
    // deleting to the bin.
    settings->setValue(SettingKeys::TrashLargeFiles, false);

    QCOMPARE(watcher.seen().size(), 2);
    // Unlike the question for permanent deletion, this one has no warning that the action cannot
    // be undone.
    QCOMPARE(watcher.seen().at(0).text, QStringLiteral("Move the 2 selected files to the Recycle Bin?\n\nTotal: 5.0 MB"));
    QCOMPARE(watcher.seen().at(1).text, QStringLiteral("Moved 2 files to the Recycle Bin."));
    // The freedesktop.org trash keeps the file under files and a record of its origin under info.
    // An unset XDG_DATA_HOME would give "/Trash" here, so the test relies on the variable.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    for (const QString& path : {one, two}) {
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(trash + QStringLiteral("/files/") + QFileInfo(path).fileName()));
        QVERIFY(QFile::exists(trash + QStringLiteral("/info/") + QFileInfo(path).fileName() + QStringLiteral(".trashinfo")));
    }
}

void TestLargeFilePage::contextMenuDeletesLastFile()
{
    const QString only = makeFile(QStringLiteral("last/only.pdf"), 2 * MiB);
    LargeFilePage page;
    scan(page, QStringLiteral("last"));
    // Checked as well, to show that deleting through the menu also clears the selection.
    QVERIFY(page.fileModel()->setChecked(only, true));

    // The menu is only built, not shown, and belongs to the caller, which deletes it at the end.
    QMenu* menu = page.createFileContextMenu(only);
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("📂 Open file location"));
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->text(), QStringLiteral("🗑️ Delete this file"));
    // The actions carry the path themselves, so they act on the file the menu was made for,
    // whatever is checked.
    QCOMPARE(actions.at(0)->property("filePath").toString(), only);
    QCOMPARE(actions.at(2)->property("filePath").toString(), only);

    ModalWatcher watcher(answerYes());
    actions.at(2)->trigger();
    QCOMPARE(watcher.seen().size(), 2);
    QCOMPARE(watcher.seen().at(0).title, QStringLiteral("Confirm Delete"));
    QCOMPARE(watcher.seen().at(0).text,
             QStringLiteral("Are you sure you want to delete this file?\n\nonly.pdf\nSize: 2.0 MB\n\nThis action cannot be undone!"));
    QCOMPARE(watcher.seen().at(1).title, QStringLiteral("Info"));
    // With the last file gone, this notice takes the place of the usual report, and the page
    // returns to the setup screen.
    QCOMPARE(watcher.seen().at(1).text, QStringLiteral("All files have been deleted"));
    QVERIFY(!QFile::exists(only));
    QCOMPARE(page.screenStack()->currentWidget(), page.setupScreen());
    QCOMPARE(page.fileModel()->rowCount(), 0);
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 0 files (0 B)"));
    delete menu;
}

void TestLargeFilePage::contextMenuOnlyOnCards()
{
    LargeFilePage page;
    page.resize(800, 600);
    page.show();
    page.showResults({fakeFile(QStringLiteral("a.mp4"), 5 * MiB), fakeFile(QStringLiteral("b.mp4"), 3 * MiB)}, 2, 8 * MiB);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    FileCardView* view = page.resultsView();

    QStringList opened;
    QTimer closer;
    // An open menu would hold up the test, so the timer closes it from within the menu's event
    // loop and notes which file it was for.
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened.append(menu->actions().first()->property("filePath").toString());
            menu->close();
        }
    });
    // Has to run before the first request, as nothing else closes the menu.
    closer.start(10);
    const QRect second = view->cardGeometry(page.fileModel()->index(1)).card;
    // The signal is emitted by hand with a viewport position; the menu has been opened and closed
    // when this returns.
    Q_EMIT view->customContextMenuRequested(second.center());
    QCOMPARE(opened, QStringList{QStringLiteral("/data/files/b.mp4")});
    // The gap below a card belongs to no file.
    Q_EMIT view->customContextMenuRequested(QPoint(second.center().x(), second.bottom() + 4));
    // Leaves the 10 ms timer several chances to catch a menu that should not have opened.
    QTest::qWait(50);
    QCOMPARE(opened.size(), 1);
}

void TestLargeFilePage::samePathListedOnce()
{
    LargeFilePage page;
    const LargeFileInfo file = fakeFile(QStringLiteral("a.mp4"), 5 * MiB);
    // The same record comes twice, and the count and total passed in include it both times. The
    // list must still have two rows, and checking the file adds 5 MiB, not 10.
    page.showResults({file, fakeFile(QStringLiteral("b.mp4"), 3 * MiB), file}, 3, 13 * MiB);
    QCOMPARE(page.fileModel()->rowCount(), 2);
    QVERIFY(page.fileModel()->setChecked(file.filePath, true));
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 1 file (5.0 MB)"));
}

void TestLargeFilePage::backClearsSelection()
{
    LargeFilePage page;
    page.showResults({fakeFile(QStringLiteral("a.mp4"), 5 * MiB)}, 1, 5 * MiB);
    QVERIFY(page.fileModel()->setChecked(QStringLiteral("/data/files/a.mp4"), true));
    // Going back empties the list and the selection with it, which also disables the delete
    // button.
    page.backButton()->click();
    QCOMPARE(page.screenStack()->currentWidget(), page.setupScreen());
    QCOMPARE(page.fileModel()->rowCount(), 0);
    QCOMPARE(page.selectionLabel()->text(), QStringLiteral("Selected: 0 files (0 B)"));
    QVERIFY(!page.deleteButton()->isEnabled());
    // The summary is not reset and keeps the text of the last results.
    QCOMPARE(page.summaryLabel()->text(), QStringLiteral("Found 1 large file, total 5.0 MB"));
}

QUILLMONT_WIDGET_TEST_MAIN(TestLargeFilePage)
#include "tst_largefilepage.moc"
