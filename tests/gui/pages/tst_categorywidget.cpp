#include "fakeengine.h"
#include "gui/pages/categorywidget.h"
#include "gui/pages/cleanitemwidget.h"
#include "gui/common/svgicon.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "support/englishtexts.h"
#include "support/testmain.h"

class TestCategoryWidget : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private:
    // The list follows the order in which the rows were added, and the tests rely on that: row i
    // stands for category.items[i].
    static QList<CleanItemWidget*> itemRows(CategoryWidget& widget)
    {
        return widget.findChildren<CleanItemWidget*>();
    }
    // Gives null as long as the button has not been made, which batchesOfTen tells apart from a
    // button that is merely hidden.
    static QPushButton* loadMore(CategoryWidget& widget)
    {
        return widget.findChild<QPushButton*>(QStringLiteral("loadMoreBtn"));
    }
    // The search goes through the header because each item row has a check box of its own, which a
    // search over the whole card could return instead.
    static QCheckBox* headerBox(CategoryWidget& widget)
    {
        return widget.findChild<QWidget*>(QStringLiteral("categoryHeader"))->findChild<QCheckBox*>();
    }
    static QLabel* sizeLabel(CategoryWidget& widget)
    {
        return widget.findChild<QLabel*>(QStringLiteral("categorySize"));
    }

private Q_SLOTS:
    void batchesOfTen_data()
    {
        QTest::addColumn<int>("items");
        // One entry for each look at the list: the first after unfolding, the others after a click
        // on the button.
        QTest::addColumn<QList<int>>("shownAfterEachClick");
        QTest::newRow("25") << 25 << QList<int>{10, 20, 25};
        QTest::newRow("exactly 10") << 10 << QList<int>{10};
        QTest::newRow("3") << 3 << QList<int>{3};
        // Stops before the end on purpose: the loop sees 10 and 20 rows and its last click loads a
        // third batch, so a huge category is tested with 30 rows, not 100000.
        QTest::newRow("100000") << 100000 << QList<int>{10, 20};
    }

    void batchesOfTen()
    {
        QFETCH(int, items);
        QFETCH(QList<int>, shownAfterEachClick);
        CleanCategory category = makeCategory(QStringLiteral("temp_files"), QStringLiteral("Temp"), items);
        CategoryWidget widget(&category);
        widget.show();
        // No rows exist before the first unfolding, even though the card is already shown.
        QVERIFY(itemRows(widget).isEmpty());

        QSignalSpy expanded(&widget, &CategoryWidget::expandedChanged);
        QTest::mouseClick(widget.findChild<QPushButton*>(QStringLiteral("expandBtn")), Qt::LeftButton);
        QCOMPARE(expanded.count(), 1);
        // The card writes its folding state into the record, not just into its own widgets.
        QVERIFY(category.expanded);
        for (int i = 0; i < shownAfterEachClick.size(); ++i) {
            const int shown = shownAfterEachClick.at(i);
            QCOMPARE(itemRows(widget).size(), shown);
            // The newest row must show the item at the end of the loaded part, so batches are
            // appended in order without gaps: with 20 shown, the last row is items[19].
            QCOMPARE(itemRows(widget).last()->item().name, category.items.at(shown - 1).name);
            if (shown == items) {
                // Once nothing remains the button may be gone or hidden; either will do. With 25
                // items this is reached on the third pass.
                QVERIFY(!loadMore(widget) || !loadMore(widget)->isVisible());
                // When the first batch holds everything, the button must not have been made at
                // all, so being hidden is not enough here.
                if (items <= CategoryWidget::BatchSize)
                    QVERIFY(!loadMore(widget));
                break;
            }
            QVERIFY(loadMore(widget)->isVisible());
            // The number counts the items without a row yet: for 25 items it reads 15 and then 5.
            QCOMPARE(loadMore(widget)->text(), QStringLiteral("Load more (%1 remaining)").arg(items - shown));
            QTest::mouseClick(loadMore(widget), Qt::LeftButton);
        }

        // Folding keeps the rows; unfolding again makes none twice.
        const int before = itemRows(widget).size();
        // Called directly, the slot toggles: this first call folds the card, the second one
        // unfolds it.
        widget.onHeaderClicked();
        QVERIFY(!category.expanded);
        widget.onHeaderClicked();
        QCOMPARE(itemRows(widget).size(), before);
    }

    void clickingTheHeaderUnfolds()
    {
        CleanCategory category = makeCategory(QStringLiteral("cache"), QStringLiteral("Cache"), 2);
        CategoryWidget widget(&category);
        // Makes the click below at (300, 26) land in the middle of the header, away from the
        // widgets at its ends.
        widget.resize(600, 52);
        widget.show();
        QWidget* header = widget.findChild<QWidget*>(QStringLiteral("categoryHeader"));
        QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(300, 26));
        QVERIFY(widget.isExpanded());
        QCOMPARE(itemRows(widget).size(), 2);
        // A click on the box ticks, it does not fold.
        QTest::mouseClick(headerBox(widget), Qt::LeftButton);
        QVERIFY(widget.isExpanded());
        // makeCategory leaves the items ticked, so one click on the header's box clears the
        // category.
        QVERIFY(!category.selected);
    }

    void partialStates()
    {
        // 25 items of 100 bytes give 2500 in total, and 15 of them have no row after the first
        // batch.
        CleanCategory category = makeCategory(QStringLiteral("cache"), QStringLiteral("Cache"), 25, 100);
        CategoryWidget widget(&category);
        widget.show();
        widget.onHeaderClicked();
        QSignalSpy changed(&widget, &CategoryWidget::checkStateChanged);

        QCOMPARE(headerBox(widget)->checkState(), Qt::Checked);
        // The label adds up the ticked items over the whole record, including those not loaded
        // yet.
        QCOMPARE(sizeLabel(widget)->text(), formatSize(2500));
        QTest::mouseClick(itemRows(widget).at(0)->findChild<QCheckBox*>(), Qt::LeftButton);
        // One click on a row must reach the outside as one signal; a second one would mean that
        // updating the header's box reports back as another change.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!category.items[0].selected);
        // The category counts as selected while at least one of its items is, so one unticked item
        // out of 25 leaves the flag set.
        QVERIFY(category.selected);
        QCOMPARE(headerBox(widget)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(sizeLabel(widget)->text(), formatSize(2400));

        // A click on a partly ticked box ticks everything.
        QTest::mouseClick(headerBox(widget), Qt::LeftButton);
        QCOMPARE(headerBox(widget)->checkState(), Qt::Checked);
        // Ticking through the header reaches all 25 items in the record, not just the 10 that have
        // rows.
        QCOMPARE(category.selectedCount(), 25);
        // The row unticked above must follow the header, or the box on screen and the record would
        // disagree.
        QVERIFY(itemRows(widget).at(0)->isChecked());

        // Unticking every shown row while unloaded items stay ticked.
        for (CleanItemWidget* row : itemRows(widget))
            QTest::mouseClick(row->findChild<QCheckBox*>(), Qt::LeftButton);
        // The 10 shown rows are off and the 15 unloaded items still on. A state worked out from
        // the rows alone would wrongly come to unchecked.
        QCOMPARE(category.selectedCount(), 15);
        QVERIFY(category.selected);
        QCOMPARE(headerBox(widget)->checkState(), Qt::PartiallyChecked);
    }

    void untickingTheBoxClearsUnloadedItems()
    {
        CleanCategory category = makeCategory(QStringLiteral("cache"), QStringLiteral("Cache"), 25);
        CategoryWidget widget(&category);
        widget.show();
        widget.onHeaderClicked();
        QCOMPARE(itemRows(widget).size(), 10);
        QTest::mouseClick(headerBox(widget), Qt::LeftButton);
        // All 25 items are cleared although 10 of them have rows, so nothing the user cannot see
        // stays selected.
        QCOMPARE(category.selectedCount(), 0);
        QVERIFY(!category.selected);
        QCOMPARE(headerBox(widget)->checkState(), Qt::Unchecked);
        // Sizes count ticked items, so an unticked category shows zero and not its full size.
        QCOMPARE(sizeLabel(widget)->text(), QStringLiteral("0 B"));

        // The second batch is made after the unticking, so its rows have to take their state from
        // the record instead of starting ticked.
        QTest::mouseClick(loadMore(widget), Qt::LeftButton);
        // Rows added to a shown card appear on the next event turn.
        QCoreApplication::processEvents();
        for (CleanItemWidget* row : itemRows(widget))
            QVERIFY(!row->isChecked());
        // Ticking one row selects the category again.
        QTest::mouseClick(itemRows(widget).at(12)->findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(category.selected);
        // Row 12 belongs to the second batch; its click must land on item 12, not on item 2, its
        // place within that batch.
        QVERIFY(category.items[12].selected);
        QCOMPARE(category.selectedCount(), 1);
        QCOMPARE(headerBox(widget)->checkState(), Qt::PartiallyChecked);
    }

    void startsFromTheRecordsFlags()
    {
        CleanCategory category = makeCategory(QStringLiteral("cache"), QStringLiteral("Cache"), 3);
        // Cleared before the card is built: the constructor has to read the flags, as no signal
        // will tell it later.
        category.setSelected(false);
        CategoryWidget widget(&category);
        QCOMPARE(headerBox(widget)->checkState(), Qt::Unchecked);
        // The item count is the third label in the header by order of creation, so a new label put
        // in front of it shifts this index.
        QCOMPARE(widget.findChild<QWidget*>(QStringLiteral("categoryHeader"))->findChildren<QLabel*>().at(2)->text(),
                 QStringLiteral("3 items"));
    }

    void sizesHidden()
    {
        CleanCategory category = makeCategory(QStringLiteral("invalid_com"), QStringLiteral("COM"), 3, 0);
        CategoryWidget widget(&category);
        widget.show();
        // Set before unfolding, when no rows exist yet, so the card has to remember the setting
        // and pass it on to rows it makes later.
        widget.setShowSize(false);
        widget.onHeaderClicked();
        // The label stays in place and is merely hidden; the card was shown above, since
        // isVisible() is false for anything in a window that is not.
        QVERIFY(!sizeLabel(widget)->isVisible());
        QVERIFY(!itemRows(widget).first()->findChild<QLabel*>(QStringLiteral("itemSize"))->isVisible());
    }

    void iconForCategory_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("icon");
        QTest::newRow("junk") << "temp_files" << ":/icons/categories/temp_files.svg";
        QTest::newRow("registry") << "invalid_com" << ":/icons/categories/invalid_com.svg";
        // A browser prefix is dropped before the lookup, so google_chrome_history shares the icon
        // of history.
        QTest::newRow("chrome prefix") << "google_chrome_history" << ":/icons/categories/history.svg";
        QTest::newRow("opera prefix") << "opera_cookies" << ":/icons/categories/cookies.svg";
        // Just one prefix is taken off: brave_cache is left, which is no known name, so the
        // default icon is used.
        QTest::newRow("one prefix only") << "google_chrome_brave_cache" << ":/icons/categories/default.svg";
        // The lookup is case-sensitive, and Temp_Files is not temp_files.
        QTest::newRow("case") << "Temp_Files" << ":/icons/categories/default.svg";
        // An unlisted prefix stays on, so the cache at the end does not help.
        QTest::newRow("unknown") << "vivaldi_cache" << ":/icons/categories/default.svg";
        QTest::newRow("empty") << "" << ":/icons/categories/default.svg";
    }

    void iconForCategory()
    {
        QFETCH(QString, id);
        QFETCH(QString, icon);
        QCOMPARE(CategoryWidget::iconForCategory(id), icon);
        // The path also has to exist among the resources, otherwise a correct lookup could still
        // lead to an empty icon.
        QVERIFY(QFile::exists(icon));
    }

    void everyCategoryIconDrawsInTheTint()
    {
        const QStringList ids = {
            "temp_files", "prefetch", "thumbnails", "log_files", "windows_update", "error_reports",
            "delivery_optimization", "installer_cache", "recent_files", "font_cache", "cache", "code_cache",
            "gpu_cache", "service_worker", "cookies", "history", "downloads", "session", "form_data",
            "media_cache", "invalid_software", "invalid_file_assoc", "invalid_com", "invalid_fonts",
            "invalid_startup", "invalid_shared_dll", "mui_cache", "default"};
        for (const QString& id : ids) {
            const QString path = QStringLiteral(":/icons/categories/%1.svg").arg(id);
            const QImage image = tintedSvg(path, QColor(0x10, 0xB9, 0x81), 20, qApp->devicePixelRatio()).toImage();
            QCOMPARE(image.width(), qRound(20 * qApp->devicePixelRatio()));
            // Every drawn pixel carries the tint, none the SVG's own black.
            bool drawn = false;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (pixel.alpha() < 200)
                        continue;
                    drawn = true;
                    QVERIFY2(pixel.green() > pixel.red() + 60, qPrintable(path));
                }
            }
            QVERIFY2(drawn, qPrintable(path));
        }
        QVERIFY(tintedSvg(QStringLiteral(":/icons/categories/none.svg"), Qt::red, 20, 1.0).isNull());
    }

    void riskBadge_data()
    {
        QTest::addColumn<int>("risk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // An empty colour stands for no badge at all; the test reads it that way.
        QTest::newRow("low") << 0 << QString() << QString();
        QTest::newRow("medium") << 1 << "Caution" << "#F59E0B";
        QTest::newRow("high") << 2 << "High risk" << "#EF4444";
        // A level outside the known ones still gets a badge, grey and without text.
        QTest::newRow("other") << 7 << "" << "#9CA3AF";
    }

    void riskBadge()
    {
        QFETCH(int, risk);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        CleanCategory category = makeCategory(QStringLiteral("windows_old"), QStringLiteral("Old Windows Installation"), 2);
        // Level and description are set before the card is built from the record, and the items
        // get the same level so that both kinds of badge can be compared with one expectation.
        category.riskLevel = risk;
        category.description = QStringLiteral("Previous Windows installation; no way back to it afterwards");
        for (CleanItem& item : category.items)
            item.riskLevel = risk;
        CategoryWidget widget(&category, nullptr);
        // The rows, and with them the item badges, exist only after unfolding. The card itself is
        // never shown, so the checks ask whether a badge exists, not whether it is visible.
        widget.onHeaderClicked();
        CleanItemWidget* row = widget.findChild<CleanItemWidget*>();
        QVERIFY(row);
        // The category's badge in its header, each item's in its row.
        const QList<QLabel*> badges = {widget.findChild<QLabel*>(QStringLiteral("categoryRisk")),
                                       row->findChild<QLabel*>(QStringLiteral("itemRisk"))};
        for (QLabel* badge : badges) {
            if (colour.isEmpty()) {
                QVERIFY(!badge);
                continue;
            }
            QVERIFY(badge);
            QCOMPARE(badge->text(), text);
            // The item's badge carries the description of its category too, so the card has to
            // hand that text to its rows.
            QCOMPARE(badge->toolTip(), category.description);
            // For the medium level this looks for "color: #F59E0B;" and, further down, for
            // "background-color: #20f59e0b;". The extra 20 keeps the background from satisfying
            // the first search.
            QVERIFY(badge->styleSheet().contains(QStringLiteral("color: %1;").arg(colour)));
            // The colour at alpha 0x20, alpha first as style sheets read it.
            QVERIFY(badge->styleSheet().contains(QStringLiteral("background-color: #20%1;").arg(colour.mid(1).toLower())));
        }
    }

    void narrowRowElidesInTheMiddle()
    {
        CleanItem item(QStringLiteral("a_really_long_file_name_that_cannot_fit_anywhere.tmp"),
                       QStringLiteral("/very/long/path/to/some/deeply/nested/folder/a_really_long_file_name.tmp"), 10);
        CleanItemWidget row(item);
        row.show();
        // Far too narrow for either text; the event turn below lets the layout hand the labels
        // their new widths before they are read.
        row.resize(200, 48);
        QCoreApplication::processEvents();
        auto* name = row.findChild<QLabel*>(QStringLiteral("itemName"));
        auto* path = row.findChild<QLabel*>(QStringLiteral("itemPath"));
        // Elided in the middle to what the row leaves them, whatever the font.
        for (QLabel* label : {name, path}) {
            const QString shown = label->text();
            // The tool tip keeps the full text, which makes it the yardstick for the shortened
            // one.
            const QString full = label->toolTip();
            QVERIFY2(shown.count(QChar(0x2026)) == 1, qPrintable(shown));
            // The parts before and after the ellipsis must be the true start and end: "ab…yz"
            // needs a full text that begins with "ab" and ends with "yz".
            QVERIFY2(full.startsWith(shown.section(QChar(0x2026), 0, 0)) && full.endsWith(shown.section(QChar(0x2026), 1)),
                     qPrintable(shown));
            QVERIFY(shown.size() < full.size());
            // Measured in the label's own font, since the number of characters says nothing about
            // the width.
            QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
        }
        QCOMPARE(name->toolTip(), item.name);
        QCOMPARE(path->toolTip(), item.path);
        // Widening must bring back the whole name, so the row has to shorten from the full text
        // each time and not from what it showed last.
        row.resize(2000, 48);
        QCoreApplication::processEvents();
        QCOMPARE(name->text(), item.name);
    }

    void itemRowReportsItsBox()
    {
        CleanItem item(QStringLiteral("a"), QStringLiteral("/a"), 1);
        CleanItemWidget row(item);
        QSignalSpy spy(&row, &CleanItemWidget::checkStateChanged);
        // The row starts ticked, as the item is selected, so this is a real change and gives one
        // signal.
        row.setChecked(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(!row.isChecked());
        // The row reports the change but leaves its item's flag alone; keeping the record up to
        // date is left to whoever listens to the signal.
        QVERIFY(row.item().selected);
    }
};

QUILLMONT_WIDGET_TEST_MAIN(TestCategoryWidget)
#include "tst_categorywidget.moc"
