#include "engine/scanresult.h"
#include "fakeengine.h"
#include "gui/common/elidedlabel.h"
#include "gui/pages/itemdetaildialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QDir>
#include <QScrollBar>
#include <QUrl>

#include "support/englishtexts.h"
#include "support/programtranslation.h"
#include "support/testmain.h"
#include "support/urlcatcher.h"

class TestItemDetailDialog : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private:
    static QList<DetailItemWidget*> rows(ItemDetailDialog& dialog) { return dialog.findChildren<DetailItemWidget*>(); }

    static void scrollToEnd(ItemDetailDialog& dialog)
    {
        // Rows are 40 pixels high; wait until the list has grown to them.
        QScrollBar* bar = dialog.scrollArea()->verticalScrollBar();
        // For 50 rows this is 2000 less the height of the view. The rows must overflow the view,
        // or the maximum would stay at 0 and the wait run out. Setting the bar to its end then
        // loads the next batch.
        QTRY_COMPARE(bar->maximum(), dialog.loadedCount() * 40 - dialog.scrollArea()->viewport()->height());
        bar->setValue(bar->maximum());
    }

private Q_SLOTS:
    void batches()
    {
        CleanCategory category = makeCategory(QStringLiteral("cache"), QStringLiteral("Cache"), 120, 1000);
        ItemDetailDialog dialog(&category);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(650, 450));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Cache"));
        // Still nothing after the window is exposed: the first batch comes later from the event
        // loop, so the window appears without waiting for it.
        QCOMPARE(dialog.loadedCount(), 0);
        QTRY_COMPARE(dialog.loadedCount(), 50);
        // 50 rows already overflow the view, so the follow-up adds nothing.
        QTest::qWait(100);
        QCOMPARE(dialog.loadedCount(), 50);

        scrollToEnd(dialog);
        // Checked without a wait, as the scroll bar's change loads the batch before setValue()
        // returns.
        QCOMPARE(dialog.loadedCount(), 100);
        scrollToEnd(dialog);
        QCOMPARE(dialog.loadedCount(), 120);
        scrollToEnd(dialog);
        // At the end of the list another scroll must neither add rows nor start over.
        QCOMPARE(dialog.loadedCount(), 120);
        QCOMPARE(rows(dialog).size(), 120);
        // Taken from the last, partly filled batch of 20, this shows that order and item still
        // match.
        QCOMPARE(rows(dialog).last()->path(), category.items.last().path);
    }

    void fillsAShortListWithoutScrolling()
    {
        // One batch holds them all.
        CleanCategory category = makeCategory(QStringLiteral("cache"), QStringLiteral("Cache"), 30);
        ItemDetailDialog dialog(&category);
        dialog.show();
        QTRY_COMPARE(dialog.loadedCount(), 30);
        QCOMPARE(rows(dialog).size(), 30);
    }

    void headerAndRows()
    {
        // Three items of 1000 bytes make 3000, and 3000 / 1024 is 2.93, shown as 2.9 KB. A single
        // item stays below 1024 and reads 1000 B.
        CleanCategory category = makeCategory(QStringLiteral("cache"), QStringLiteral("Cache"), 3, 1000);
        ItemDetailDialog dialog(&category);
        dialog.show();
        QTRY_COMPARE(dialog.loadedCount(), 3);
        bool info = false;
        // Looks through all labels, so the place of the summary in the header does not matter.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            info |= label->text() == QStringLiteral("2.9 KB  |  3 files");
        QVERIFY(info);
        const QList<DetailItemWidget*> list = rows(dialog);
        // The backgrounds alternate with the row's index, beginning with white.
        QCOMPARE(list.at(0)->styleSheet(), QStringLiteral("background: #FFFFFF;"));
        QCOMPARE(list.at(1)->styleSheet(), QStringLiteral("background: #FAFBFC;"));
        QCOMPARE(list.at(2)->styleSheet(), QStringLiteral("background: #FFFFFF;"));
        // Labels come in order of creation: the name first, then the size.
        auto* name = list.at(1)->findChildren<QLabel*>().at(0);
        QCOMPARE(name->text(), category.items.at(1).name);
        QCOMPARE(name->toolTip(), category.items.at(1).path);
        QCOMPARE(list.at(1)->findChildren<QLabel*>().at(1)->text(), QStringLiteral("1000 B"));
        QCOMPARE(list.at(1)->findChild<QPushButton*>()->toolTip(), QStringLiteral("Open file location"));

        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("backBtn")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void failureRows_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de, system text kept") << "de"
                                              << "access denied (Permission denied)"
                                              << "Zugriff verweigert (Permission denied)";
        QTest::newRow("de, bin") << "de"
                                 << "the Recycle Bin did not take it"
                                 << "vom Papierkorb nicht angenommen";
        QTest::newRow("ja, bin") << "ja"
                                 << "the Recycle Bin did not take it" << QStringLiteral("ごみ箱に移動できませんでした");
        QTest::newRow("ja, unknown reason as it is") << "ja"
                                                     << "Read-only file system"
                                                     << "Read-only file system";
    }

    // The reason in the user's language; a long path shortened in the middle
    // to its column, never cut at the edge.
    void failureRows()
    {
        QFETCH(QString, code);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        const ProgramTranslation translation(code);
        QVERIFY(translation.isInstalled());
        QString deep = QDir::homePath();
        for (int i = 0; i < 12; ++i)
            deep += QStringLiteral("/folder_%1").arg(i);
        deep += QStringLiteral("/last_file.tmp");
        ItemDetailDialog dialog({{deep, reason}}, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(rows(dialog).size(), 1);
        DetailItemWidget* row = rows(dialog).first();
        QCOMPARE(row->secondColumnText(), shown);
        const QList<ElidedLabel*> labels = row->findChildren<ElidedLabel*>();
        QCOMPARE(labels.size(), 2);
        auto* path = labels.at(0);
        QCOMPARE(path->fullText(), QDir::toNativeSeparators(deep));
        QCOMPARE(path->toolTip(), QDir::toNativeSeparators(deep));
        // Shortened again once the row has its width in the list.
        QTRY_VERIFY2(path->text().endsWith(QLatin1String("last_file.tmp")), qPrintable(path->text()));
        QVERIFY2(path->text().contains(QChar(0x2026)), qPrintable(path->text()));
        for (ElidedLabel* label : labels)
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    }

    void openLocation()
    {
        UrlCatcher catcher;
        // The handler applies to the whole process and calls the catcher's open slot for each file
        // URL.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        const QString folder = TestSandbox::current()->path(QStringLiteral("detail/folder"));
        QVERIFY(TestSandbox::makeDir(folder));

        // A file deleted since the scan: its former folder opens.
        CleanItem gone(QStringLiteral("gone.tmp"), folder + QStringLiteral("/gone.tmp"), 1);
        // The file is never written, just its folder, which is the same as a file that has
        // vanished since the scan.
        DetailItemWidget goneRow(gone);
        QTest::mouseClick(goneRow.findChild<QPushButton*>(), Qt::LeftButton);
        // A folder item: the folder itself.
        CleanItem dir(QStringLiteral("folder"), folder, 1);
        // Without this flag the item would count as a file, and its parent, detail, would be the
        // folder to open.
        dir.isDirectory = true;
        DetailItemWidget dirRow(dir);
        dirRow.onOpenLocation();

        // Removed while the catcher is still alive, and before the comparison, which returns from
        // the test if it fails.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl::fromLocalFile(folder), QUrl::fromLocalFile(folder)}));
    }
};

QUILLMONT_WIDGET_TEST_MAIN(TestItemDetailDialog)
#include "tst_itemdetaildialog.moc"
