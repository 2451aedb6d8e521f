/*
 * Drives SettingsDialog by its boxes and buttons and checks what a save leaves in the settings
 * file, the autostart entry and the active exclusions. The cases share the Application's settings
 * object and one entry path, which init() empties before each of them. Where a restart matters,
 * runChild() starts this same program again; there settingsChild() takes over, saves or prints the
 * ticks through a dialog of its own, and reports by exit code and standard output. Parent and
 * child meet only in the files on disk, so the parent has to sync its settings around such runs.
 */
#include "gui/shell/settingsdialog.h"

#include "app/application.h"
#include "core/autostart.h"
#include "core/identity.h"
#include "core/settingsstore.h"
#include "engine/exclusions.h"
#include "gui/common/settingkeys.h"
#include "gui/shell/aboutdialog.h"
#include "gui/shell/modalwatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>

#include "support/programtranslation.h"
#include "support/testmain.h"

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void defaultsOnFirstUse();
    void cancelWritesNothing();
    void binBackupsAndExclusions();
    void saveWritesAllFour();
    void saveWithoutTouchingAutostartLeavesEntry_data();
    void saveWithoutTouchingAutostartLeavesEntry();
    void togglingAutostartWritesAndRemovesEntry();
    void aboutButtonOpensAboutDialog();
    void settingsSurviveARestart_data();
    void settingsSurviveARestart();
    void sectionsRepeatedByEarlierBuildsCollapse();
    void daysInPluralForms_data();
    void daysInPluralForms();

private:
    // The store the dialogs work on: a value set here before a dialog is built is what that dialog
    // shows.
    static QSettings* settings() { return Application::instance()->settings(); }
    static QString storeText();
    // Runs this test program as a second process: "save" followed by four
    // 0/1 ticks saves them through the dialog, "show" prints the ticks a
    // fresh dialog shows.
    static QString runChild(const QStringList& arguments);
    static QString entryPath() { return Autostart::desktopEntryPath(); }
};

void TestSettingsDialog::initTestCase()
{
#ifdef Q_OS_WIN
    // A skip in initTestCase() skips every case of the class, not just this function.
    QSKIP("the autostart checks here read the XDG entry");
#endif
    // settingsChild() makes the same two calls in the same order. Both processes must arrive at
    // the same settings file and entry path, or the restart cases would compare unrelated files.
    Identity::apply();
    Application::instance()->initialize();
}

void TestSettingsDialog::init()
{
    settings()->clear();
    // Pushes the clearing out to the file. Otherwise a child process could still read the previous
    // case's values.
    settings()->sync();
    QFile::remove(entryPath());
}

void TestSettingsDialog::defaultsOnFirstUse()
{
    SettingsDialog dialog(nullptr);
    QVERIFY(!dialog.autoStartBox()->isChecked());
    QVERIFY(!dialog.minimizeToTrayBox()->isChecked());
    QVERIFY(dialog.confirmCleanBox()->isChecked());
    QVERIFY(dialog.backupRegistryBox()->isChecked());
    QCOMPARE(dialog.size(), QSize(560, 720));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Showing defaults must not store them: the store stays empty until a save.
    QVERIFY(settings()->allKeys().isEmpty());
}

void TestSettingsDialog::binBackupsAndExclusions()
{
    SettingsDialog dialog(nullptr);
    QVERIFY(!dialog.trashJunkBox()->isChecked());
    QVERIFY(!dialog.trashBrowserBox()->isChecked());
    QVERIFY(dialog.trashLargeFilesBox()->isChecked());
    QCOMPARE(dialog.keepDaysBox()->value(), 30);
    QCOMPARE(dialog.exclusionList()->count(), 0);

    // Four inputs leave two patterns. The blank one is dropped, and " *.psd " is trimmed and then
    // found to be a duplicate of the first.
    for (const QString& typed : {QStringLiteral("*.psd"), QStringLiteral("  "), QStringLiteral("%USERPROFILE%/Art"),
                                 QStringLiteral(" *.psd ")}) {
        dialog.exclusionEdit()->setText(typed);
        dialog.addTypedExclusion();
    }
    QCOMPARE(dialog.exclusionList()->count(), 2);
    // The last input was the duplicate, so the field is emptied even when nothing was added.
    QVERIFY(dialog.exclusionEdit()->text().isEmpty());
    dialog.trashJunkBox()->setChecked(true);
    dialog.trashLargeFilesBox()->setChecked(false);
    dialog.keepDaysBox()->setValue(0);
    // 0 is the lowest setting and reads as a word instead of a number of days.
    QCOMPARE(dialog.keepDaysBox()->text(), QStringLiteral("Never"));
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);

    QSettings onDisk(settings()->fileName(), SettingsStore::format());
    QCOMPARE(onDisk.value(QStringLiteral("clean/trashJunk")).toBool(), true);
    QCOMPARE(onDisk.value(QStringLiteral("clean/trashBrowser")).toBool(), false);
    QCOMPARE(onDisk.value(QStringLiteral("clean/trashLargeFiles")).toBool(), false);
    QCOMPARE(onDisk.value(QStringLiteral("backup/keepDays")).toInt(), 0);
    // The variable is stored as typed, not expanded. It is resolved only for matching, which the
    // check against the home directory below relies on.
    QCOMPARE(onDisk.value(QStringLiteral("clean/exclusions")).toStringList(),
             (QStringList{QStringLiteral("*.psd"), QStringLiteral("%USERPROFILE%/Art")}));
    // Saved, the list is what the scans leave out from now on.
    const auto active = Exclusions::active();
    // Stops the case before a null pointer is used below.
    QVERIFY(active);
    QVERIFY(active->covers(QStringLiteral("/anywhere/cover.psd")));
    QVERIFY(active->covers(QDir::homePath() + QStringLiteral("/Art/x.png")));

    SettingsDialog again(nullptr);
    QCOMPARE(again.exclusionList()->count(), 2);
    QCOMPARE(again.keepDaysBox()->value(), 0);
    QVERIFY(again.trashJunkBox()->isChecked());
    // The active exclusions belong to the whole process and init() does not reset them, so an
    // empty set is put back for the cases that follow.
    Exclusions::setActive(Exclusions());
}

void TestSettingsDialog::cancelWritesNothing()
{
    SettingsDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The clicks land 8 pixels from the left edge, on the tick itself, because the empty part of a
    // wide box may not react. They turn the defaults off, off, on, on into on, on, off, off.
    for (QCheckBox* box : {dialog.autoStartBox(), dialog.minimizeToTrayBox(), dialog.confirmCleanBox(), dialog.backupRegistryBox()})
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(dialog.autoStartBox()->isChecked());
    QVERIFY(!dialog.confirmCleanBox()->isChecked());

    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    // Rejected is 0, which is also the result of a dialog nobody has answered, so it takes the
    // visibility check below to show that the button closed it.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // Writes out anything the cancel might have left pending and reads the file again, so a stray
    // write would show up in the keys.
    settings()->sync();
    QVERIFY(settings()->allKeys().isEmpty());
    QVERIFY(!QFileInfo::exists(entryPath()));

    // Shown again, the dialog keeps the boxes as they were left.
    dialog.show();
    QVERIFY(dialog.autoStartBox()->isChecked());
    QVERIFY(dialog.minimizeToTrayBox()->isChecked());
    QVERIFY(!dialog.confirmCleanBox()->isChecked());
    QVERIFY(!dialog.backupRegistryBox()->isChecked());
}

void TestSettingsDialog::saveWritesAllFour()
{
    SettingsDialog dialog(nullptr);
    // Only two boxes leave their defaults. The other two must reach the file all the same, as the
    // checks for autoStart and confirmClean show.
    dialog.minimizeToTrayBox()->setChecked(true);
    dialog.backupRegistryBox()->setChecked(false);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Written through to the file, not only held in memory.
    QSettings onDisk(settings()->fileName(), SettingsStore::format());
    QCOMPARE(onDisk.value(QStringLiteral("general/autoStart")).toBool(), false);
    QCOMPARE(onDisk.value(QStringLiteral("general/minimizeToTray")).toBool(), true);
    QCOMPARE(onDisk.value(QStringLiteral("clean/confirmClean")).toBool(), true);
    QCOMPARE(onDisk.value(QStringLiteral("clean/backupRegistry")).toBool(), false);
    // Two general keys, five under clean and backup/keepDays make 8. The empty exclusion list adds
    // no key.
    QCOMPARE(onDisk.allKeys().size(), 8);

    SettingsDialog again(nullptr);
    QVERIFY(again.minimizeToTrayBox()->isChecked());
    QVERIFY(!again.backupRegistryBox()->isChecked());
    QVERIFY(again.confirmCleanBox()->isChecked());
}

void TestSettingsDialog::saveWithoutTouchingAutostartLeavesEntry_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("entryExists");
    // In both rows the stored setting and the entry on disk disagree, as when the user changed the
    // entry with another tool.
    QTest::newRow("off, entry added from outside") << false << true;
    QTest::newRow("on, entry removed from outside") << true << false;
}

void TestSettingsDialog::saveWithoutTouchingAutostartLeavesEntry()
{
    QFETCH(bool, stored);
    QFETCH(bool, entryExists);
    // Has to come before the dialog is built, since the box takes its tick from the store.
    settings()->setValue(QStringLiteral("general/autoStart"), stored);
    const QByteArray outside = "[Desktop Entry]\nExec=/somewhere/else\n";
    if (entryExists)
        QVERIFY(TestSandbox::writeFile(entryPath(), outside));

    SettingsDialog dialog(nullptr);
    QCOMPARE(dialog.autoStartBox()->isChecked(), stored);
    // Changes something else, so the save has work to do while the autostart box keeps the value
    // it was loaded with.
    dialog.minimizeToTrayBox()->setChecked(true);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);

    QCOMPARE(QFileInfo::exists(entryPath()), entryExists);
    if (entryExists) {
        QFile file(entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: an entry with a foreign Exec line must not be rewritten either.
        QCOMPARE(file.readAll(), outside);
    }
}

void TestSettingsDialog::togglingAutostartWritesAndRemovesEntry()
{
    SettingsDialog dialog(nullptr);
    dialog.autoStartBox()->setChecked(true);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QFile file(entryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // The line breaks on both sides make this match the whole Exec line, not a command that merely
    // begins the same way.
    QVERIFY2(text.contains(QStringLiteral("\nExec=") + Autostart::desktopExec(QCoreApplication::applicationFilePath()) + QLatin1Char('\n')),
             qPrintable(text));
    QVERIFY(settings()->value(QStringLiteral("general/autoStart")).toBool());

    // The same dialog saves twice. The box is now back at the value it was opened with, so the
    // save must compare with what was last saved; compared with the opening value, nothing would
    // seem changed and the entry would stay.
    dialog.autoStartBox()->setChecked(false);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(entryPath()));
    QVERIFY(!settings()->value(QStringLiteral("general/autoStart")).toBool());
}

void TestSettingsDialog::aboutButtonOpensAboutDialog()
{
    SettingsDialog dialog(nullptr);
    // The starting values fail the checks below, so a label that cannot be found by its object
    // name fails the case: an empty version, false, and a colour whose green does not exceed its
    // red.
    QString version;
    bool descriptionFits = false;
    QColor tile;
    // Set up before the click so that it is in place when the modal dialog opens. The callback
    // copies what is needed while the labels exist and answers the dialog last; the checks then
    // run on the copies.
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("aboutVersion")))
            version = label->text();
        // heightForWidth() is the height the wrapped text needs at this width. A lower label would
        // cut off its last lines.
        if (auto* description = modal->findChild<QLabel*>(QStringLiteral("aboutDescription")))
            descriptionFits = description->height() >= description->heightForWidth(description->width());
        if (auto* icon = modal->findChild<QLabel*>(QStringLiteral("aboutIcon")))
            tile = icon->grab().toImage().pixelColor(36, 4);
        ModalWatcher::answer(modal);
    });
    QTest::mouseClick(dialog.aboutButton(), Qt::LeftButton);
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().className, QStringLiteral("AboutDialog"));
    QCOMPARE(watcher.seen().first().parent.data(), static_cast<QWidget*>(&dialog));
    QCOMPARE(version, QStringLiteral("Version " QUILLMONT_VERSION));
    QVERIFY(descriptionFits);
    // A faint brand green over the white card: green dominates.
    QVERIFY2(tile.green() > tile.red() && tile.green() > tile.blue(), qPrintable(tile.name()));
    // Still unanswered: opening the about dialog neither accepts nor rejects the settings.
    QCOMPARE(dialog.result(), 0);
}

// Returns the file as it is on disk, past any QSettings cache, so section names and their number
// can be checked. A file that cannot be opened gives an empty string.
QString TestSettingsDialog::storeText()
{
    QFile file(settings()->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString TestSettingsDialog::runChild(const QStringList& arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + arguments);
    // A child that hangs for 30 seconds, crashes or returns non-zero gives "failed". That equals
    // neither a row of ticks nor the empty output of a good save, so the caller's comparison
    // fails.
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        qWarning().noquote() << "child" << arguments << "failed:" << child.readAllStandardError();
        return QStringLiteral("failed");
    }
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

void TestSettingsDialog::settingsSurviveARestart_data()
{
    QTest::addColumn<QString>("ticks");
    // The ticks stand for autostart, tray, confirm and registry backup, in the order of the boxes
    // in settingsChild(). This row equals the defaults.
    QTest::newRow("first use") << QStringLiteral("0 0 1 1");
    QTest::newRow("all on") << QStringLiteral("1 1 1 1");
    QTest::newRow("all off") << QStringLiteral("0 0 0 0");
    QTest::newRow("tray only") << QStringLiteral("0 1 0 0");
    QTest::newRow("autostart, no backup") << QStringLiteral("1 0 1 0");
}

// Qt's cache hides within one process what a restart shows: each step
// here is a process of its own.
void TestSettingsDialog::settingsSurviveARestart()
{
    QFETCH(QString, ticks);
    QFile::remove(settings()->fileName());
    QCOMPARE(runChild(QStringList(QStringLiteral("save")) + ticks.split(QLatin1Char(' '))), QString());
    QCOMPARE(runChild({QStringLiteral("show")}), ticks);
    // The first tick is the autostart box, so it alone decides whether the entry must exist.
    const bool autoStart = ticks.startsWith(QLatin1Char('1'));
    QCOMPARE(QFileInfo::exists(entryPath()), autoStart);

    // Saved again after the restart: still one section per group, and the
    // autostart entry follows the box both ways.
    const QString off = QStringLiteral("0") + ticks.mid(1);
    QCOMPARE(runChild(QStringList(QStringLiteral("save")) + off.split(QLatin1Char(' '))), QString());
    QCOMPARE(runChild({QStringLiteral("show")}), off);
    QVERIFY(!QFileInfo::exists(entryPath()));
    const QString text = storeText();
    QCOMPARE(text.count(QStringLiteral("[general]")), 1);
    QCOMPARE(text.count(QStringLiteral("[clean]")), 1);
    // Qt's own INI format writes a group called "general" as [%General], because [General] is
    // reserved for keys without a group. Neither spelling may appear here.
    QVERIFY2(!text.contains(QStringLiteral("General")), qPrintable(text));

    QFile::remove(settings()->fileName());
    // With the file gone, this makes the parent's settings object drop what the children wrote.
    settings()->sync();
}

void TestSettingsDialog::sectionsRepeatedByEarlierBuildsCollapse()
{
    // As earlier builds left it: every save added a section for "general".
    QVERIFY(TestSandbox::writeFile(settings()->fileName(),
                                   "[%General]\nautoStart=false\nminimizeToTray=false\n\n"
                                   "[clean]\nbackupRegistry=false\nconfirmClean=true\n\n"
                                   "[%General]\nautoStart=true\nminimizeToTray=true\n"));
    // Makes the entry agree with the stored autoStart=true, so that the save below has one to
    // remove.
    QVERIFY(Autostart::enable(QCoreApplication::applicationFilePath()));
    // Of the two repeated sections the later one wins, giving 1 1 for the general boxes;
    // confirmClean=true and backupRegistry=false give 1 0.
    QCOMPARE(runChild({QStringLiteral("show")}), QStringLiteral("1 1 1 0"));

    QCOMPARE(runChild({QStringLiteral("save"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                       QStringLiteral("0")}),
             QString());
    QVERIFY(!QFileInfo::exists(entryPath()));
    const QString text = storeText();
    // The whole file is compared: sections and keys in alphabetical order, the repeated section
    // merged into one. Settings the old file lacked are now written with their defaults, such as
    // keepDays=30.
    QCOMPARE(text, QStringLiteral("[backup]\nkeepDays=30\n\n[clean]\nbackupRegistry=false\nconfirmClean=true\n"
                                 "trashBrowser=false\ntrashJunk=false\ntrashLargeFiles=true\n\n"
                                  "[general]\nautoStart=false\nminimizeToTray=true\n"));
    QCOMPARE(runChild({QStringLiteral("show")}), QStringLiteral("0 1 1 0"));

    QFile::remove(settings()->fileName());
    settings()->sync();
}

namespace {

// Runs in the child process in place of the test cases. It returns 0 when done, 1 when the save
// was not accepted and 2 for arguments it does not know; runChild() turns both errors into
// "failed".
int settingsChild(const QStringList& arguments)
{
    Identity::apply();
    Application::instance()->initialize();
    SettingsDialog dialog(nullptr);
    // This order gives the ticks their meaning for "save" and "show" alike. Changing it means
    // changing the test rows and expected strings too.
    QCheckBox* const boxes[] = {dialog.autoStartBox(), dialog.minimizeToTrayBox(), dialog.confirmCleanBox(),
                                dialog.backupRegistryBox()};
    // The word and four ticks make 5. With any other number nothing is saved and the function ends
    // at 2.
    if (arguments.value(0) == QLatin1String("save") && arguments.size() == 5) {
        for (int i = 0; i < 4; ++i)
            boxes[i]->setChecked(arguments.at(i + 1) == QLatin1String("1"));
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        return dialog.result() == QDialog::Accepted ? 0 : 1;
    }
    if (arguments.value(0) == QLatin1String("show")) {
        QStringList ticks;
        for (QCheckBox* box : boxes)
            ticks << (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        // The temporary stream flushes when the statement ends, so the line is out before the
        // process exits.
        QTextStream(stdout) << ticks.join(QLatin1Char(' ')) << '\n';
        return 0;
    }
    return 2;
}

} // namespace

void TestSettingsDialog::daysInPluralForms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // "stored" belongs to "before" and "typed" to "after". The rows cross between one and many in
    // both directions, so a unit fixed when the dialog opens would be wrong in one of the two
    // texts.
    QTest::newRow("en") << "en" << 1 << 30 << "1 day"
                        << "30 days";
    QTest::newRow("de") << "de" << 30 << 1 << "30 Tage"
                        << "1 Tag";
    QTest::newRow("fr") << "fr" << 2 << 1 << "2 jours"
                        << "1 jour";
    // Japanese and Korean use one form for every count. These rows check that the number changes
    // and the unit stays, with a space before it in Japanese and none in Korean.
    QTest::newRow("ja") << "ja" << 1 << 30 << QStringLiteral("1 日") << QStringLiteral("30 日");
    QTest::newRow("ko") << "ko" << 7 << 1 << QStringLiteral("7일") << QStringLiteral("1일");
}

// The unit follows the count, from the stored value on and as it changes.
void TestSettingsDialog::daysInPluralForms()
{
    QFETCH(QString, code);
    QFETCH(int, stored);
    QFETCH(int, typed);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // Comes before the dialog, so that its texts are already looked up in this language, and stays
    // alive until the case ends.
    const ProgramTranslation translation(code);
    QVERIFY(translation.isInstalled());
    settings()->setValue(SettingKeys::BackupKeepDays, stored);
    SettingsDialog dialog(nullptr);
    QCOMPARE(dialog.keepDaysBox()->text(), before);
    // Changes the value in the open dialog; in the German row the text must go from "30 Tage" to
    // "1 Tag".
    dialog.keepDaysBox()->setValue(typed);
    QCOMPARE(dialog.keepDaysBox()->text(), after);
}

// Hands settingsChild() to the program's main function, which is what lets runChild() start this
// executable with "--child".
QUILLMONT_WIDGET_TEST_MAIN_WITH_CHILD(TestSettingsDialog, settingsChild)
#include "tst_settingsdialog.moc"
