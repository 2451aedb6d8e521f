#include "gui/shell/settingsdialog.h"

#include "app/application.h"
#include "core/autostart.h"
#include "core/identity.h"
#include "gui/shell/aboutdialog.h"
#include "gui/shell/modalwatcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "support/testmain.h"

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void defaultsOnFirstUse();
    void cancelWritesNothing();
    void saveWritesAllFour();
    void saveWithoutTouchingAutostartLeavesEntry_data();
    void saveWithoutTouchingAutostartLeavesEntry();
    void togglingAutostartWritesAndRemovesEntry();
    void aboutButtonOpensAboutDialog();

private:
    static QSettings* settings() { return Application::instance()->settings(); }
    static QString entryPath() { return Autostart::desktopEntryPath(); }
};

void TestSettingsDialog::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("the autostart checks here read the XDG entry");
#endif
    Identity::apply();
    Application::instance()->initialize();
}

void TestSettingsDialog::init()
{
    settings()->clear();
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
    QCOMPARE(dialog.size(), QSize(450, 400));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(settings()->allKeys().isEmpty());
}

void TestSettingsDialog::cancelWritesNothing()
{
    SettingsDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (QCheckBox* box : {dialog.autoStartBox(), dialog.minimizeToTrayBox(), dialog.confirmCleanBox(), dialog.backupRegistryBox()})
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(dialog.autoStartBox()->isChecked());
    QVERIFY(!dialog.confirmCleanBox()->isChecked());

    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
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
    dialog.minimizeToTrayBox()->setChecked(true);
    dialog.backupRegistryBox()->setChecked(false);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Written through to the file, not only held in memory.
    QSettings onDisk(settings()->fileName(), QSettings::IniFormat);
    QCOMPARE(onDisk.value(QStringLiteral("general/autoStart")).toBool(), false);
    QCOMPARE(onDisk.value(QStringLiteral("general/minimizeToTray")).toBool(), true);
    QCOMPARE(onDisk.value(QStringLiteral("clean/confirmClean")).toBool(), true);
    QCOMPARE(onDisk.value(QStringLiteral("clean/backupRegistry")).toBool(), false);
    QCOMPARE(onDisk.allKeys().size(), 4);

    SettingsDialog again(nullptr);
    QVERIFY(again.minimizeToTrayBox()->isChecked());
    QVERIFY(!again.backupRegistryBox()->isChecked());
    QVERIFY(again.confirmCleanBox()->isChecked());
}

void TestSettingsDialog::saveWithoutTouchingAutostartLeavesEntry_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("entryExists");
    QTest::newRow("off, entry added from outside") << false << true;
    QTest::newRow("on, entry removed from outside") << true << false;
}

void TestSettingsDialog::saveWithoutTouchingAutostartLeavesEntry()
{
    QFETCH(bool, stored);
    QFETCH(bool, entryExists);
    settings()->setValue(QStringLiteral("general/autoStart"), stored);
    const QByteArray outside = "[Desktop Entry]\nExec=/somewhere/else\n";
    if (entryExists)
        QVERIFY(TestSandbox::writeFile(entryPath(), outside));

    SettingsDialog dialog(nullptr);
    QCOMPARE(dialog.autoStartBox()->isChecked(), stored);
    dialog.minimizeToTrayBox()->setChecked(true);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);

    QCOMPARE(QFileInfo::exists(entryPath()), entryExists);
    if (entryExists) {
        QFile file(entryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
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
    QVERIFY2(text.contains(QStringLiteral("\nExec=") + Autostart::desktopExec(QCoreApplication::applicationFilePath()) + QLatin1Char('\n')),
             qPrintable(text));
    QVERIFY(settings()->value(QStringLiteral("general/autoStart")).toBool());

    dialog.autoStartBox()->setChecked(false);
    QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(entryPath()));
    QVERIFY(!settings()->value(QStringLiteral("general/autoStart")).toBool());
}

void TestSettingsDialog::aboutButtonOpensAboutDialog()
{
    SettingsDialog dialog(nullptr);
    QString version;
    bool descriptionFits = false;
    QColor tile;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("aboutVersion")))
            version = label->text();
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
    QCOMPARE(version, QStringLiteral("Version 1.0.0"));
    QVERIFY(descriptionFits);
    // A faint brand green over the white card: green dominates.
    QVERIFY2(tile.green() > tile.red() && tile.green() > tile.blue(), qPrintable(tile.name()));
    QCOMPARE(dialog.result(), 0);
}

QUILLMONT_WIDGET_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
