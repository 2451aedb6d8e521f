/*
 * Tests the space map of the results screen, the bars that break the results down by type, and how
 * both follow a deletion. Before each test init() builds the same small folder tree, and
 * scanInto() scans it and switches the page to the map. The tests then work the map by mouse,
 * keyboard, accessibility interface and context menu, and compare the folder it shows, its cells
 * and its totals with the known sizes. Cells are numbers into the map's current cells, so they are
 * looked up by path again after the folder changes.
 */
#include "gui/largefiles/largefilepage.h"

#include "gui/shell/modalwatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>

#include "support/englishtexts.h"
#include "support/testmain.h"

namespace {

constexpr qint64 MiB = 1048576;

QString makeFile(const QString& relative, qint64 size)
{
    return TestSandbox::current()->sparseFile(relative, size);
}

// The top cell of the map showing the folder or file at path; -1 if none.
int topCellFor(const SpaceMap* map, const QString& path)
{
    // Only the cells of the outermost level are searched, not those that may be nested in them.
    for (const int cell : map->topCells()) {
        if (map->cellPath(cell) == path)
            return cell;
    }
    return -1;
}

} // namespace

class TestSpaceMap : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private Q_SLOTS:
    // Qt Test calls this before each test function, so a test may delete files without affecting
    // the next.
    void init();
    void drillInAndBack();
    void keyboardAndAccessibility();
    void breakdownNarrowsList();
    void deleteFromMapUpdatesTotals();

private:
    void scanInto(LargeFilePage& page);
    // Set anew by init(); the expected paths are built from them.
    QString m_root;
    QString m_video;
    QString m_zip;
};

// Videos holds 11 MiB (a large video and archive), docs 2 MiB and 100 KiB
// of one small file, the root one small file of 400 KiB.
void TestSpaceMap::init()
{
    m_root = TestSandbox::current()->path(QStringLiteral("map"));
    // Clears what an earlier test left behind, so that sizes and counts start out the same.
    QDir(m_root).removeRecursively();
    // The root is taken again from the path of a created file, so that it has the same form as the
    // file paths it is compared with.
    m_root = QFileInfo(makeFile(QStringLiteral("map/top.txt"), 400 * 1024)).absolutePath();
    m_video = makeFile(QStringLiteral("map/videos/film.mp4"), 8 * MiB);
    m_zip = makeFile(QStringLiteral("map/videos/pack.zip"), 3 * MiB);
    makeFile(QStringLiteral("map/docs/report.pdf"), 2 * MiB);
    makeFile(QStringLiteral("map/docs/note.txt"), 100 * 1024);
}

void TestSpaceMap::scanInto(LargeFilePage& page)
{
    page.resize(1000, 700);
    // The map is clicked at the positions of its cells, so the page needs a real size on screen.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.scanner()->setScanPaths({m_root});
    // At 1 MiB the film, the archive and the report count as large; top.txt and note.txt fall
    // below.
    page.scanner()->setMinSize(MiB);
    page.scanner()->startScan();
    QTRY_VERIFY(page.screenStack()->currentWidget() == page.resultsScreen());
    // The results open with the list, and this button switches to the map.
    QTest::mouseClick(page.mapButton(), Qt::LeftButton);
    QVERIFY(page.isMapShown());
    QVERIFY(page.mapPanel()->map()->isVisible());
}

void TestSpaceMap::drillInAndBack()
{
    LargeFilePage page;
    scanInto(page);
    SpaceMap* map = page.mapPanel()->map();
    QCOMPARE(map->tree().path(map->currentFolder()), m_root);
    // The map starts at the scanned folder, and there is no way up from there.
    QVERIFY(!page.mapPanel()->upButton()->isEnabled());
    // Largest first: the videos folder, the docs folder, then the small file.
    QCOMPARE(map->topCells().size(), 3);
    QCOMPARE(map->cellPath(map->topCells().at(0)), m_root + QStringLiteral("/videos"));
    // 8 MiB of film and 3 MiB of archive.
    QCOMPARE(map->cells().at(map->topCells().at(0)).bytes, 11 * MiB);
    // The last cell stands for what lies below the scan's limit, here the 400 KiB of top.txt.
    QCOMPARE(map->cells().at(map->topCells().at(2)).kind, SpaceMap::SmallerCell);

    const int videos = topCellFor(map, m_root + QStringLiteral("/videos"));
    // A single click on a folder goes into it.
    QTest::mouseClick(map, Qt::LeftButton, {}, map->cells().at(videos).rect.center());
    QCOMPARE(map->tree().path(map->currentFolder()), m_root + QStringLiteral("/videos"));
    QVERIFY(page.mapPanel()->breadcrumb()->text().contains(QStringLiteral("<b>videos</b>")));
    QVERIFY(page.mapPanel()->upButton()->isEnabled());
    QCOMPARE(map->topCells().size(), 2);
    const int film = topCellFor(map, m_video);
    QVERIFY(film >= 0);
    QCOMPARE(map->cells().at(film).kind, SpaceMap::FileCell);
    // The share is of the folder shown, not of the whole scan: 8 / 11 = 72.7%.
    QVERIFY(map->describe(film).contains(QStringLiteral("72.7% of videos")));
    // A click on a file selects it and stays.
    QTest::mouseClick(map, Qt::LeftButton, {}, map->cells().at(film).rect.center());
    QCOMPARE(map->selectedCell(), film);
    QCOMPARE(map->tree().path(map->currentFolder()), m_root + QStringLiteral("/videos"));

    QTest::mouseClick(page.mapPanel()->upButton(), Qt::LeftButton);
    QCOMPARE(map->tree().path(map->currentFolder()), m_root);
    QVERIFY(!page.mapPanel()->upButton()->isEnabled());
    // The folder just left is the one selected.
    QCOMPARE(map->cellPath(map->selectedCell()), m_root + QStringLiteral("/videos"));
}

void TestSpaceMap::keyboardAndAccessibility()
{
    LargeFilePage page;
    scanInto(page);
    SpaceMap* map = page.mapPanel()->map();
    // Keyboard focus only goes to widgets of the active window.
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.mapButton()->setFocus();
    QTRY_VERIFY(page.mapButton()->hasFocus());
    // Tabs on until the map has the focus. The bound of ten ends the loop if the map cannot be
    // reached that way.
    for (int i = 0; i < 10 && !map->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(map->hasFocus());
    // Gaining the focus selects the first and largest cell, so the arrow keys have a place to
    // start from.
    QCOMPARE(map->selectedCell(), map->topCells().first());

    // From the largest box some arrow leads to each other one.
    QSet<int> reached{map->selectedCell()};
    // Which arrow leads where depends on the layout, so all four are tried, two of them twice, and
    // only the set of cells reached is compared.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(map, key);
        reached.insert(map->selectedCell());
    }
    QCOMPARE(reached.size(), 3);

    const int videos = topCellFor(map, m_root + QStringLiteral("/videos"));
    // The arrows leave the selection at a cell that depends on the layout; this brings it back to
    // a known one.
    map->selectCell(videos);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(map);
    QVERIFY(accessible);
    QCOMPARE(accessible->childCount(), 3);
    // Accessible children follow the order of topCells(), so the position there is the child's
    // index.
    const int index = int(map->topCells().indexOf(videos));
    QCOMPARE(accessible->child(index)->text(QAccessible::Name), m_root + QStringLiteral("/videos (2 files)"));
    QVERIFY(accessible->child(index)->state().selected);
    QCOMPARE(accessible->focusChild(), accessible->child(index));

    QTest::keyClick(map, Qt::Key_Return);
    QCOMPARE(map->tree().path(map->currentFolder()), m_root + QStringLiteral("/videos"));
    // The same interface now reports the film and the archive, the two cells of the folder
    // entered.
    QCOMPARE(accessible->childCount(), 2);
    QTest::keyClick(map, Qt::Key_Backspace);
    QCOMPARE(map->tree().path(map->currentFolder()), m_root);
}

void TestSpaceMap::breakdownNarrowsList()
{
    LargeFilePage page;
    scanInto(page);
    const QList<TypeBar*> bars = page.typeBars();
    // One bar for each type among the large files, ordered by size: video 8 MiB, archive 3 MiB,
    // then the 2 MiB report.
    QCOMPARE(bars.size(), 3);
    QCOMPARE(bars.at(0)->type(), QStringLiteral("video"));
    QCOMPARE(bars.at(0)->count(), 1);
    QCOMPARE(bars.at(0)->bytes(), 8 * MiB);
    QCOMPARE(bars.at(1)->type(), QStringLiteral("archive"));
    QCOMPARE(bars.at(2)->bytes(), 2 * MiB);

    // A click on a bar sets the filter and also goes from the map back to the list.
    QTest::mouseClick(bars.at(1), Qt::LeftButton);
    QCOMPARE(page.typeFilter(), QStringLiteral("archive"));
    QVERIFY(!page.isMapShown());
    FileCardView* view = page.resultsView();
    // The filter hides rows in the view while the model keeps every file, so each row is checked:
    // all but the archive must be hidden.
    for (int row = 0; row < page.fileModel()->rowCount(); ++row)
        QCOMPARE(view->isRowHidden(row), page.fileModel()->file(row).filePath != m_zip);
    // A click on the checked bar shows every file again.
    QTest::mouseClick(bars.at(1), Qt::LeftButton);
    QVERIFY(page.typeFilter().isEmpty());
    for (int row = 0; row < page.fileModel()->rowCount(); ++row)
        QVERIFY(!view->isRowHidden(row));
}

void TestSpaceMap::deleteFromMapUpdatesTotals()
{
    LargeFilePage page;
    scanInto(page);
    SpaceMap* map = page.mapPanel()->map();
    // Enters the folder from code, as clicking has a test of its own.
    map->drillInto(map->tree().find(m_root + QStringLiteral("/videos")));
    const int film = topCellFor(map, m_video);

    QStringList offered;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Agrees to the confirmation; anything without a Yes button gets the default answer.
        if (box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else
            ModalWatcher::answer(modal);
    });
    QTimer picker;
    // Plays the user's part once the context menu is open. Until then there is no popup, and the
    // tick does nothing.
    connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            offered.append(action->text());
        // Deleting is the last entry. The menu is closed before the action runs, so the
        // confirmation does not open while the popup is still up.
        QAction* remove = menu->actions().last();
        menu->close();
        remove->trigger();
    });
    // Must run before the event is sent, as the menu may hold up that call.
    picker.start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, map->cells().at(film).rect.center(), map->mapToGlobal(map->cells().at(film).rect.center()));
    QApplication::sendEvent(map, &event);
    QTRY_VERIFY(!QFile::exists(m_video));
    picker.stop();
    QCOMPARE(offered.last(), QStringLiteral("🗑️ Delete this file"));
    QCOMPARE(watcher.seen().first().title, QStringLiteral("Confirm Delete"));

    QCOMPARE(map->tree().path(map->currentFolder()), m_root + QStringLiteral("/videos"));
    // 11 - 8 = 3 MiB: the map stays in the folder and takes the deleted film off its total.
    QCOMPARE(map->tree().node(map->currentFolder()).bytes, 3 * MiB);
    QCOMPARE(topCellFor(map, m_video), -1);
    // No video is left, so its bar is gone and the archive, 3 MiB against 2, comes first.
    QCOMPARE(page.typeBars().first()->type(), QStringLiteral("archive"));
}

QUILLMONT_WIDGET_TEST_MAIN(TestSpaceMap)
#include "tst_spacemap.moc"
