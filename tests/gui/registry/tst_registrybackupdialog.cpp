/*
 * Tests the dialog that asks, before a registry clean, whether and where to save a backup. Most
 * tests build the dialog, change its box or path field and read backupPath(), which works without
 * running it. Where a modal loop is involved, through exec() or the browse button, the answer is
 * queued beforehand, since the call blocks until the loop ends. Files are written only to take
 * names away from the proposal.
 */
#include "cleaners/registry/registrybackup.h"
#include "gui/registry/registrybackupdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "support/testmain.h"
#include "gui/pages/pagetesthelpers.h"

class TestRegistryBackupDialog : public QObject
{
    Q_OBJECT

private:
    // Found by type alone, which relies on the dialog having one line edit; box() does the same
    // for the check box.
    static QLineEdit* field(RegistryBackupDialog& d) { return d.findChild<QLineEdit*>(); }
    static QCheckBox* box(RegistryBackupDialog& d) { return d.findChild<QCheckBox*>(); }
    // Matches the visible text exactly, including the three dots of "Browse...". Gives nullptr if
    // there is none, which layout() uses to check that a button exists.
    static QPushButton* button(RegistryBackupDialog& d, const QString& text)
    {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // Runs the browse button with the save-file dialog answered by `answer`.
    static void browse(RegistryBackupDialog& dialog, const std::function<void(QFileDialog*)>& answer)
    {
        bool answered = false;
        QTimer poll;
        poll.setInterval(10);
        // The click below blocks inside the chooser's own event loop, so the answer has to come
        // from a timer running in that loop. It looks every 10 ms until the active modal widget is
        // a file dialog; the backup dialog itself does not match.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // Stopped before answering, so that a tick during the answer cannot answer a
                // second time.
                poll.stop();
                answered = true;
                answer(chooser);
            }
        });
        poll.start();
        QTest::mouseClick(button(dialog, QStringLiteral("Browse...")), Qt::LeftButton);
        QVERIFY(answered);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // With native dialogs the chooser would not be a widget that activeModalWidget() can
        // return, and browse() would never find it.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void layout()
    {
        RegistryBackupDialog dialog(12);
        QCOMPARE(dialog.size(), QSize(450, 280));
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        bool message = false;
        // Searches all labels and needs just one match, so the order of the labels does not matter
        // here.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            message |= label->text() == QStringLiteral("About to clean <b>12</b> invalid registry entries");
        QVERIFY(message);
        QVERIFY(box(dialog)->isChecked());
        QVERIFY(button(dialog, QStringLiteral("Start Cleaning")));
        QVERIFY(button(dialog, QStringLiteral("Cancel")));
    }

    void proposedPathIsReturned()
    {
        // Taken before the dialog exists, so it is the earliest time the proposed name can carry.
        const QDateTime opened = QDateTime::currentDateTime();
        RegistryBackupDialog dialog(3);
        const QString expected = field(dialog)->text();
        // Named to the second the dialog opened, on the desktop.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QStringList candidates;
        // Steps keep the fraction of the start time, so one second is added to the end. Opened at
        // 10:00:00.9 and named at 10:00:01.1, the second step is 10:00:01.9, which would be left
        // out without it.
        for (QDateTime t = opened; t <= QDateTime::currentDateTime().addSecs(1); t = t.addSecs(1))
            candidates << desktop + QStringLiteral("/registry_backup_") + t.toString(QStringLiteral("yyyyMMdd_hhmmss"))
                              + QStringLiteral(".reg");
        QVERIFY2(candidates.contains(expected), qPrintable(expected));
        // The click is queued for exec()'s event loop; it has to be set up first, as exec()
        // returns only once the dialog is closed.
        QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(button(dialog, QStringLiteral("Start Cleaning")), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.backupPath(), expected);
    }

    void proposedPathNeverNamesAnEarlierBackup()
    {
        // Every name the next seconds could give is taken already.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int s = 0; s < 10; ++s) {
            // Takes the names of this second and the nine after it. If the dialog opens 3 seconds
            // after now, it meets the file made for s = 3 and has to add _2 to that name.
            taken << RegistryBackup::defaultBackupPath(desktop, now.addSecs(s));
            QVERIFY(TestSandbox::writeFile(taken.last(), "earlier backup"));
        }
        RegistryBackupDialog dialog(1);
        const QString proposed = field(dialog)->text();
        // Removed before the checks, so a failed check does not leave files on the desktop that
        // other tests would see.
        for (const QString& file : std::as_const(taken))
            QVERIFY(QFile::remove(file));
        QVERIFY2(proposed.startsWith(desktop + QStringLiteral("/registry_backup_")) && proposed.endsWith(QStringLiteral("_2.reg")),
                 qPrintable(proposed));
        QVERIFY(!taken.contains(proposed));
    }

    void typedPath_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        // A name gets .reg added unless it ends so already, in either case of letters. Another
        // extension is kept, so b.txt becomes b.txt.reg.
        QTest::newRow("no extension") << "C:\\backup" << "C:\\backup.reg";
        QTest::newRow("upper-case extension") << "C:\\backup.REG" << "C:\\backup.REG";
        // Trimming comes before the extension: only spaces leave nothing, and nothing stays empty
        // instead of becoming ".reg".
        QTest::newRow("spaces only") << "   " << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("trimmed") << "  /home/u/b  " << "/home/u/b.reg";
        QTest::newRow("other extension") << "/home/u/b.txt" << "/home/u/b.txt.reg";
    }

    void typedPath()
    {
        QFETCH(QString, typed);
        QFETCH(QString, path);
        RegistryBackupDialog dialog(1);
        field(dialog)->setText(typed);
        QCOMPARE(dialog.backupPath(), path);
    }

    void untickedGivesNoBackup()
    {
        RegistryBackupDialog dialog(1);
        dialog.show();
        field(dialog)->setText(QStringLiteral("/home/u/backup.reg"));
        QTest::mouseClick(box(dialog), Qt::LeftButton);
        QVERIFY(!box(dialog)->isChecked());
        // The path reads as empty while the box is off, although the field keeps its text; ticking
        // the box again below brings the same path back.
        QCOMPARE(dialog.backupPath(), QString());
        QVERIFY(!field(dialog)->isEnabled());
        QVERIFY(!button(dialog, QStringLiteral("Browse..."))->isEnabled());
        QTest::mouseClick(box(dialog), Qt::LeftButton);
        QVERIFY(field(dialog)->isEnabled());
        QVERIFY(button(dialog, QStringLiteral("Browse..."))->isEnabled());
        QCOMPARE(dialog.backupPath(), QStringLiteral("/home/u/backup.reg"));
    }

    void cancelRejects()
    {
        RegistryBackupDialog dialog(1);
        QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(button(dialog, QStringLiteral("Cancel")), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void browsing()
    {
        RegistryBackupDialog dialog(1);
        dialog.show();
        const QString before = field(dialog)->text();
        // A cancelled chooser must leave the proposed path as it was.
        browse(dialog, [](QFileDialog* chooser) { chooser->reject(); });
        QCOMPARE(field(dialog)->text(), before);

        // Picked without an extension, so the field shows whether .reg is added to a browsed path
        // as well.
        const QString chosen = TestSandbox::current()->path(QStringLiteral("picked"));
        browse(dialog, [&](QFileDialog* chooser) {
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Select backup location"));
            QVERIFY(chooser->nameFilters().contains(QStringLiteral("Registry files (*.reg)")));
            // The chooser leaves a name field that has the focus alone.
            if (QWidget* focused = chooser->focusWidget())
                focused->clearFocus();
            chooser->selectFile(chosen);
            // QFileDialog's own accept() is protected, so it is called through the base class,
            // where it is public; being virtual, it still runs the file dialog's version.
            static_cast<QDialog*>(chooser)->accept();
        });
        QCOMPARE(field(dialog)->text(), chosen + QStringLiteral(".reg"));
    }

    void drag_data()
    {
        // The mouse button travels as an int and is cast back in the test.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left") << int(Qt::LeftButton) << true;
        QTest::newRow("right") << int(Qt::RightButton) << false;
    }

    void drag()
    {
        QFETCH(int, button);
        QFETCH(bool, moves);
        RegistryBackupDialog dialog(1);
        dialog.move(50, 50);
        dialog.show();
        // The position is read only once the window is on screen, because showing it may still
        // move it away from (50, 50).
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        const auto b = Qt::MouseButton(button);
        // Lies inside the 450 by 280 dialog, near the lower left corner.
        const QPoint press(20, 250);
        dragWindow(&dialog, b, press, QPoint(25, 15));
        // The window follows the pointer by the same distance: from (50, 50) the left button ends
        // at (75, 65), while the right one leaves it in place.
        QCOMPARE(dialog.pos(), moves ? start + QPoint(25, 15) : start);
    }
};

QUILLMONT_WIDGET_TEST_MAIN(TestRegistryBackupDialog)
#include "tst_registrybackupdialog.moc"
