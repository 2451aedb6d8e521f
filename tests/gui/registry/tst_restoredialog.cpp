#include "cleaners/registry/registrybackup.h"
#include "core/portableregistry.h"
#include "core/registry.h"
#include "gui/registry/restoredialog.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include "support/registrydata.h"
#include "support/programtranslation.h"
#include "support/testmain.h"
#include "gui/shell/modalwatcher.h"

namespace {

// Without the hive, which is passed separately to each call.
const QString key = QStringLiteral("Software\\Tolvek\\Kept");

QString freshFolder(const QString& name)
{
    // Emptied and made anew, so files from an earlier run cannot turn up in a list.
    const QString path = TestSandbox::current()->path(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// Answers a question with Yes, anything else with its first button.
void sayYes(QWidget* modal)
{
    // A box without a Yes button, such as the final report, gives null here and goes to the
    // general answer below. The check of box comes first, as other kinds of dialog leave it null.
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Yes))
        box->button(QMessageBox::Yes)->click();
    else
        ModalWatcher::answer(modal);
}

} // namespace

class TestRestoreDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsBackupsNewestFirst();
    void restoreGivesBackTheRegistry();
    void unparsableFileChangesNothing();
    void questionCountsInPluralForms_data();
    void questionCountsInPluralForms();
    void readErrorInTheUserLanguage();
};

void TestRestoreDialog::listsBackupsNewestFirst()
{
    const QString backups = freshFolder(QStringLiteral("list/backups"));
    const QString desktop = freshFolder(QStringLiteral("list/Desktop"));
    // One key with two values, the numbers the list has to show further down.
    const QByteArray reg = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n\"v\"=\"1\"\r\n\"w\"=\"2\"\r\n";
    QVERIFY(TestSandbox::writeFile(backups + QStringLiteral("/registry_backup_20260102_080000.reg"), reg));
    QVERIFY(TestSandbox::writeFile(desktop + QStringLiteral("/registry_backup_20260301_080000.reg"), reg));
    QVERIFY(TestSandbox::writeFile(backups + QStringLiteral("/startup_backup_20260201_080000_editor.desktop"), "x"));

    RestoreDialog dialog(backups, {desktop});
    QTreeWidget* list = dialog.backupList();
    QCOMPARE(list->topLevelItemCount(), 3);
    // The order follows the dates in the names: March, February, January. The files were written
    // in another order, so sorting by writing time would put the February file first.
    const QStringList expected{QStringLiteral("registry_backup_20260301_080000.reg"),
                               QStringLiteral("startup_backup_20260201_080000_editor.desktop"),
                               QStringLiteral("registry_backup_20260102_080000.reg")};
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list->topLevelItem(row)->text(0), expected.at(row));
    // Column 2 counts the keys in the file and column 3 the values.
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("1"));
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("2"));
    // The newest is chosen; a Startup-folder copy is not a registry file to import.
    QVERIFY(dialog.restoreButton()->isEnabled());
    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(!dialog.restoreButton()->isEnabled());
    list->setCurrentItem(list->topLevelItem(2));
    QVERIFY(dialog.restoreButton()->isEnabled());
}

void TestRestoreDialog::restoreGivesBackTheRegistry()
{
    // The plain pointer is taken before ownership moves to Registry, and stays good only until
    // another backend is set.
    auto owned = std::make_unique<PortableRegistry>();
    PortableRegistry* registry = owned.get();
    Registry::setBackend(std::move(owned));
    registry->setValue(RegistryHive::CurrentUser, key,
                       {QStringLiteral("Path"), RegistryType::String, RegistryData::text(QStringLiteral("C:\\x"))});
    // Kept as text so that the comparison after the restore covers the whole registry and not just
    // this key.
    const QString original = registry->toText();
    const QString backups = freshFolder(QStringLiteral("restore/backups"));
    const QString path = RegistryBackup::defaultBackupPath(backups, QDateTime::currentDateTime());
    QString error;
    QVERIFY(RegistryBackup::writeFile(
        path, RegistryBackup::fileHeader() + RegistryBackup::keyTree(RegistryHive::CurrentUser, QStringLiteral("HKEY_CURRENT_USER"), key).text,
        &error));
    // The key has to be gone before restoring, or the restore would have nothing to prove.
    QVERIFY(registry->deleteKey(RegistryHive::CurrentUser, key));

    // Built after the file was written, so that the list has it and the newest entry is already
    // chosen for the button.
    RestoreDialog dialog(backups, {});
    {
        // The block ends this watcher before the next one is made, so only one of them answers at
        // a time.
        ModalWatcher watcher(sayYes);
        QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
        QCOMPARE(registry->toText(), original);
        // One question, then the report of what changed.
        QCOMPARE(watcher.seen().size(), 2);
        QVERIFY(watcher.seen().at(0).text.contains(QDir::toNativeSeparators(path)));
        QVERIFY2(watcher.seen().at(1).text.contains(QStringLiteral("Values set: 1")),
                 qPrintable(watcher.seen().at(1).text));
    }

    // Saying No changes nothing.
    QVERIFY(registry->deleteKey(RegistryHive::CurrentUser, key));
    const QString deleted = registry->toText();
    ModalWatcher no([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::No)->click();
    });
    // Called directly with the path, without the list. No makes it return false, and no report
    // follows, hence one box and not two.
    QVERIFY(!dialog.restoreFile(path));
    QCOMPARE(no.seen().size(), 1);
    QCOMPARE(registry->toText(), deleted);
}

void TestRestoreDialog::unparsableFileChangesNothing()
{
    auto owned = std::make_unique<PortableRegistry>();
    PortableRegistry* registry = owned.get();
    Registry::setBackend(std::move(owned));
    const QString before = registry->toText();
    const QString path = freshFolder(QStringLiteral("bad")) + QStringLiteral("/other.reg");
    QVERIFY(TestSandbox::writeFile(path, "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\N]\r\n"
                                         "\"a\"=\"1\"\r\nbroken line\r\n"));
    // This clears only the subfolder, so other.reg in the folder above stays. The file is not in
    // the listed folder, but restoreFile() takes it by its path.
    RestoreDialog dialog(freshFolder(QStringLiteral("bad/backups")), {});
    ModalWatcher watcher(sayYes);
    QVERIFY(!dialog.restoreFile(path));
    QCOMPARE(registry->toText(), before);
    // No question: it says where the file stops and that nothing changed.
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().at(0).text.contains(QStringLiteral("line 5")));
}

void TestRestoreDialog::questionCountsInPluralForms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("sections");
    QTest::addColumn<QString>("counts");
    const QByteArray one = "[HKEY_CURRENT_USER\\Software\\A]\r\n\"v\"=\"1\"\r\n";
    const QByteArray two = one + "[HKEY_CURRENT_USER\\Software\\B]\r\n\"w\"=\"2\"\r\n";
    QTest::newRow("en, one") << "en" << one << "1 key and 1 value";
    QTest::newRow("en, two") << "en" << two << "2 keys and 2 values";
    QTest::newRow("de, one") << "de" << one << "1 Schlüssel und 1 Wert";
    QTest::newRow("de, two") << "de" << two << "2 Schlüssel und 2 Werte";
    QTest::newRow("ja") << "ja" << two << QStringLiteral("2 個のキーと 2 個の値");
}

void TestRestoreDialog::questionCountsInPluralForms()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, sections);
    QFETCH(QString, counts);
    const ProgramTranslation translation(code);
    QVERIFY(translation.isInstalled());
    Registry::setBackend(std::make_unique<PortableRegistry>());
    const QString path = freshFolder(QStringLiteral("plural/") + QString::fromLatin1(QTest::currentDataTag()))
                         + QStringLiteral("/counted.reg");
    QVERIFY(TestSandbox::writeFile(path, "Windows Registry Editor Version 5.00\r\n\r\n" + sections));
    RestoreDialog dialog(freshFolder(QStringLiteral("plural/backups")), {});
    ModalWatcher no([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::No)->click();
    });
    QVERIFY(!dialog.restoreFile(path));
    QCOMPARE(no.seen().size(), 1);
    QVERIFY2(no.seen().at(0).text.contains(counts), qPrintable(no.seen().at(0).text));
}

// The parser's reason in the user's language, beside the line it stops at.
void TestRestoreDialog::readErrorInTheUserLanguage()
{
    const ProgramTranslation german(QStringLiteral("de"));
    QVERIFY(german.isInstalled());
    const QString path = freshFolder(QStringLiteral("german")) + QStringLiteral("/other.reg");
    QVERIFY(TestSandbox::writeFile(path, "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\N]\r\n"
                                         "\"a\"=dword:zz\r\n"));
    RestoreDialog dialog(freshFolder(QStringLiteral("german/backups")), {});
    ModalWatcher watcher(sayYes);
    QVERIFY(!dialog.restoreFile(path));
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.seen().at(0).text.contains(QStringLiteral("(Zeile 4: fehlerhafte DWORD-Daten)")),
             qPrintable(watcher.seen().at(0).text));
}

QUILLMONT_WIDGET_TEST_MAIN(TestRestoreDialog)
#include "tst_restoredialog.moc"
