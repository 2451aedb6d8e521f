/*
 * Checks the frameless dialog shown during a scan: its initial texts, how it shortens paths and
 * formats sizes, the order of events on cancel, and dragging by its body. Progress is fed in by
 * calling updateProgress() directly, so no scanner is involved.
 */
#include "gui/largefiles/scanprogressdialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include "support/englishtexts.h"
#include "support/testmain.h"

class TestScanProgressDialog : public QObject
{
    Q_OBJECT

    // The texts as an English user reads them, plural forms chosen.
    EnglishTexts m_english;

private Q_SLOTS:
    void startsPreparing();
    void shortensPath_data();
    void shortensPath();
    void countsWithSize();
    void cancelEmitsThenCloses();
    void dragsByItsBody();
};

void TestScanProgressDialog::startsPreparing()
{
    QWidget parent;
    ScanProgressDialog dialog(&parent);
    QCOMPARE(dialog.size(), QSize(420, 220));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.pathLabel()->text(), QStringLiteral("Preparing..."));
    QCOMPARE(dialog.countLabel()->text(), QStringLiteral("Found 0 large files (0 B)"));
    // Busy indicator only: never a percentage.
    QCOMPARE(dialog.progressBar()->minimum(), 0);
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar.
    QCOMPARE(dialog.progressBar()->maximum(), 0);
    QVERIFY(!dialog.progressBar()->isTextVisible());
}

// 50 characters is the longest path shown whole; 51 is the first to be cut.
void TestScanProgressDialog::shortensPath_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    QTest::newRow("50") << 50 << true;
    QTest::newRow("51") << 51 << false;
}

void TestScanProgressDialog::shortensPath()
{
    QFETCH(int, length);
    QFETCH(bool, whole);
    // Built up to the exact length with letters that depend on the position, so a cut in the wrong
    // place changes the text.
    QString path = QStringLiteral("C:/");
    while (path.size() < length)
        path += QChar(char16_t(u'a' + path.size() % 26));
    ScanProgressDialog dialog(nullptr);
    dialog.updateProgress(path, 1, 0);
    // 25 + 3 + 22 gives 50 again, the limit itself. Of 51 characters, the four in the middle give
    // way to the three dots.
    const QString shown = whole ? path : path.left(25) + QStringLiteral("...") + path.right(22);
    QCOMPARE(dialog.pathLabel()->text(), QStringLiteral("Scanning: ") + shown);
}

void TestScanProgressDialog::countsWithSize()
{
    ScanProgressDialog dialog(nullptr);
    // 1536 / 1024 = 1.5, so KB is binary here too.
    dialog.updateProgress(QStringLiteral("C:/Data"), 3, 1536);
    QCOMPARE(dialog.countLabel()->text(), QStringLiteral("Found 3 large files (1.5 KB)"));
}

void TestScanProgressDialog::cancelEmitsThenCloses()
{
    ScanProgressDialog dialog(nullptr);
    dialog.show();
    bool visibleAtSignal = false;
    // Records the state at the moment of the signal: receivers must still find the dialog open,
    // and it closes only afterwards.
    connect(&dialog, &ScanProgressDialog::cancelRequested, [&] { visibleAtSignal = dialog.isVisible(); });
    QSignalSpy spy(&dialog, &ScanProgressDialog::cancelRequested);
    dialog.cancelButton()->click();
    QCOMPARE(spy.count(), 1);
    QVERIFY(visibleAtSignal);
    QVERIFY(!dialog.isVisible());
}

void TestScanProgressDialog::dragsByItsBody()
{
    ScanProgressDialog dialog(nullptr);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read after the window is exposed, since the window system may not have put it exactly at the
    // requested place.
    const QPoint start = dialog.pos();
    const QPoint grab(200, 150);  // below the labels, beside the button
    // The events are built by hand with local and global positions, so the real mouse pointer
    // plays no part.
    QMouseEvent press(QEvent::MouseButtonPress, grab, dialog.mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &press);
    const QPoint to = grab + QPoint(30, 20);
    // A move has no button of its own; the held left button is in the last but one argument.
    QMouseEvent move(QEvent::MouseMove, to, dialog.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &move);
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
    QMouseEvent release(QEvent::MouseButtonRelease, to, dialog.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&dialog, &release);
    const QPoint later = to + QPoint(10, 10);
    // The left button is still reported as held, so it is the release before, and not the button
    // state, that must have ended the drag.
    QMouseEvent moveAfter(QEvent::MouseMove, later, dialog.mapToGlobal(later), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &moveAfter);
    // The further 10 pixels have no effect: the dialog stays where the release left it.
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
}

QUILLMONT_WIDGET_TEST_MAIN(TestScanProgressDialog)
#include "tst_scanprogressdialog.moc"
