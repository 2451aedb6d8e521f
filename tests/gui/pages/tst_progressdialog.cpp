#include "gui/common/elidedlabel.h"
#include "gui/pages/progressdialog.h"

#include "gui/common/svgicon.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include "support/testmain.h"
#include "gui/pages/pagetesthelpers.h"

class TestProgressDialog : public QObject
{
    Q_OBJECT

private:
    // Labels in layout order: icon, title, status, detail, percent.
    static QLabel* label(ProgressDialog& dialog, int index) { return dialog.findChildren<QLabel*>().at(index); }
    static QProgressBar* bar(ProgressDialog& dialog) { return dialog.findChild<QProgressBar*>(QStringLiteral("progressBar")); }

private Q_SLOTS:
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::newRow("scan") << 0 << QStringLiteral(":/icons/search.svg") << "Scanning..." << QStringLiteral("正在分析系统...");
        QTest::newRow("clean") << 1 << QStringLiteral(":/icons/app.svg") << "Cleaning..." << QStringLiteral("正在删除文件...");
    }

    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, icon);
        QFETCH(QString, title);
        QFETCH(QString, status);
        ProgressDialog dialog(mode);
        QCOMPARE(dialog.size(), QSize(400, 280));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!dialog.isModal());
        QCOMPARE(dialog.mark()->icon().path, icon);
        QVERIFY(!dialog.mark()->pixmap().isNull());
        QCOMPARE(label(dialog, 1)->text(), title);
        QCOMPARE(label(dialog, 2)->text(), status);
        QCOMPARE(label(dialog, 4)->text(), QStringLiteral("0%"));
        QCOMPARE(bar(dialog)->value(), 0);
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("closeBtn"))->isHidden());
    }

    void progress_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        // 300 / 7 is 42.86; the fraction is cut off and not rounded up to 43.
        QTest::newRow("3 of 7") << 3 << 7 << 42;
        QTest::newRow("7 of 7") << 7 << 7 << 100;
        // A total of zero or below gives no percentage, so the call is ignored and the 5 set at
        // the start of the test stays.
        QTest::newRow("1 of 0") << 1 << 0 << 5;
        QTest::newRow("1 of -3") << 1 << -3 << 5;
        // 2000000000 * 100 does not fit into 32 bits, so the calculation needs a wider type to
        // arrive at 100.
        QTest::newRow("huge") << 2000000000 << 2000000000 << 100;
    }

    void progress()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(int, percent);
        ProgressDialog dialog(0);
        // 1 of 20 is 5 %, a known value that shows whether the next call changed anything.
        dialog.setProgress(1, 20);
        dialog.setProgress(current, total);
        QCOMPARE(bar(dialog)->value(), percent);
        QCOMPARE(label(dialog, 4)->text(), QStringLiteral("%1%").arg(percent));
    }

    void pathAndSize()
    {
        ProgressDialog dialog(1);
        dialog.setCurrentPath(QStringLiteral("/tmp/a.log"));
        QCOMPARE(label(dialog, 3)->text(), QStringLiteral("/tmp/a.log"));
        // 1572864 is 1.5 * 1024 * 1024. The text replaces the status in the third label, while the
        // path above goes to the fourth.
        dialog.setCleanedSize(1572864);
        QCOMPARE(label(dialog, 2)->text(), QStringLiteral("已清理: 1.5 MB"));
    }

    // A path too long for the card keeps its start and end; the whole path
    // is in the tooltip.
    void longPathShortenedInTheMiddle()
    {
        ProgressDialog dialog(0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString path = QStringLiteral("/home/user/.cache/") + QString(200, QLatin1Char('d'))
                             + QStringLiteral("/end.tmp");
        dialog.setCurrentPath(path);
        auto* detail = qobject_cast<ElidedLabel*>(label(dialog, 3));
        QVERIFY(detail);
        QCOMPARE(detail->fullText(), path);
        QCOMPARE(detail->toolTip(), path);
        QVERIFY(detail->text().startsWith(QLatin1String("/home/")));
        QVERIFY(detail->text().endsWith(QLatin1String("end.tmp")));
        QVERIFY(detail->fontMetrics().horizontalAdvance(detail->text()) <= detail->contentsRect().width());
        QCOMPARE(dialog.size(), QSize(400, 280));
    }

    // A result of several lines or an error with a long path: the dialog
    // grows around its centre instead of cutting the text.
    void growsAroundItsCentreForLongResults()
    {
        QWidget parent;
        parent.resize(900, 700);
        parent.show();
        ProgressDialog dialog(1, &parent);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint centre = dialog.geometry().center();
        const QString message = QStringLiteral(
            "The registry backup could not be written to C:\\Users\\Administrator\\Desktop\\"
            "registry_backup_20261218_232053.reg (the folder does not exist). Nothing was deleted.\n"
            "Second line\nThird line\nFourth line");
        dialog.setFinished(false, message);
        QCoreApplication::processEvents();
        QVERIFY(dialog.width() > 400);
        QVERIFY(dialog.height() > 280);
        QVERIFY((dialog.geometry().center() - centre).manhattanLength() <= 2);
        QLabel* status = label(dialog, 2);
        QCOMPARE(status->text(), message);
        QVERIFY(status->minimumSizeHint().width() <= status->width());
        QVERIFY(status->heightForWidth(status->width()) <= status->height());
    }

    void finished_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("colour");
        QTest::newRow("success") << true << "Cleaned 3 items, freed 1.5 MB" << "Cleaned 3 items, freed 1.5 MB"
                                 << QStringLiteral(":/icons/check.svg") << "#10B981";
        QTest::newRow("failure keeps status") << false << "" << QStringLiteral("正在删除文件...")
                                              << QStringLiteral(":/icons/x.svg") << "#EF4444";
    }

    void finished()
    {
        QFETCH(bool, success);
        QFETCH(QString, message);
        QFETCH(QString, status);
        QFETCH(QString, mark);
        QFETCH(QString, colour);
        ProgressDialog dialog(1);
        dialog.show();
        dialog.setProgress(1, 3);
        dialog.setFinished(success, message);
        QCOMPARE(label(dialog, 1)->text(), success ? QStringLiteral("完成!") : QStringLiteral("操作失败"));
        QCOMPARE(dialog.mark()->icon().path, mark);
        QCOMPARE(dialog.mark()->icon().tint, QColor(colour));
        QVERIFY(label(dialog, 0)->styleSheet().contains(QStringLiteral("color: %1;").arg(colour)));
        QCOMPARE(label(dialog, 2)->text(), status);
        QCOMPARE(bar(dialog)->value(), 100);
        QVERIFY(!label(dialog, 3)->isVisible());
        QVERIFY(!label(dialog, 4)->isVisible());
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("cancelBtn"))->isVisible());
        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("closeBtn"));
        QVERIFY(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancelAndEscape()
    {
        ProgressDialog dialog(0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy cancel(&dialog, &ProgressDialog::cancelRequested);
        // Escape merely hides the window; no cancel is requested.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(cancel.count(), 0);

        // Escape has closed it, so it is shown again. The spy is still at 0, and the 1 below comes
        // from the button alone.
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        QCOMPARE(cancel.count(), 1);
        // The page closes it; the dialog itself stays.
        QVERIFY(dialog.isVisible());
    }

    void englishTexts()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/Quillmont_en.qm")));
        // Installed before the dialog is built, because the constructor sets the first status and
        // would otherwise pick the source text.
        QCoreApplication::installTranslator(&english);
        ProgressDialog dialog(0);
        QCOMPARE(label(dialog, 2)->text(), QStringLiteral("Analyzing system..."));
        dialog.setCleanedSize(2048);
        QCOMPARE(label(dialog, 2)->text(), QStringLiteral("Cleaned: 2.0 KB"));
        dialog.setFinished(false, QString());
        QCOMPARE(label(dialog, 1)->text(), QStringLiteral("Operation failed"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("closeBtn"))->text(), QStringLiteral("Finished"));
        // The translator applies to the whole process, so it is taken out for the tests that come
        // after.
        QCoreApplication::removeTranslator(&english);
    }

    void dragsByTheBackground_data()
    {
        // The button travels as a plain int and is turned back into Qt::MouseButton in the test.
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        // Near the corner of the 400 by 280 window; the point of the next row lies on the card, 30
        // pixels above the lower edge.
        QTest::newRow("transparent band") << int(Qt::LeftButton) << QPoint(3, 3) << true;
        QTest::newRow("card") << int(Qt::LeftButton) << QPoint(200, 250) << true;
        QTest::newRow("right button") << int(Qt::RightButton) << QPoint(200, 250) << false;
    }

    void dragsByTheBackground()
    {
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        ProgressDialog dialog(0);
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read after the window is exposed and not assumed to be (100, 100), since a window
        // manager may place it elsewhere.
        const QPoint start = dialog.pos();
        const auto b = Qt::MouseButton(button);
        dragWindow(&dialog, b, press, QPoint(40, 30));
        // The window moves by exactly the distance of the mouse, 40 across and 30 down, with the
        // left button; with the right one it must stay put.
        QCOMPARE(dialog.pos(), moves ? start + QPoint(40, 30) : start);
    }
};

QUILLMONT_WIDGET_TEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
