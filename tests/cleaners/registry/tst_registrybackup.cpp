/*
 * Tests how RegistryBackup picks the path for a new backup without reusing a name that is already
 * taken. The rows first place files, folders or dangling links in a sandbox folder and then ask
 * for a path, with a fixed time so that the stamp is known. Destination is tested on top of that:
 * a named file is used as given, while a folder is created and gets a default name.
 */
#include "cleaners/registry/registrybackup.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

class TestRegistryBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultBackupPath_data();
    void defaultBackupPath();
    void freePathForShortcuts_data();
    void freePathForShortcuts();
    void destination_data();
    void destination();
};

void TestRegistryBackup::defaultBackupPath_data()
{
    // What already stands in the folder: a name ending in "/" is a folder,
    // one starting with "->" a link to nothing.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    const QString base = QStringLiteral("registry_backup_20260304_050607");
    QTest::newRow("free") << QStringList() << base + ".reg";
    QTest::newRow("taken") << QStringList{base + ".reg"} << base + "_2.reg";
    QTest::newRow("taken twice") << QStringList{base + ".reg", base + "_2.reg"} << base + "_3.reg";
    // The search begins with the plain name, so a gap before an existing number is filled: _2 is
    // there, yet the plain name is returned.
    QTest::newRow("only a numbered one taken") << QStringList{base + "_2.reg"} << base + ".reg";
    QTest::newRow("another second taken") << QStringList{"registry_backup_20260304_050606.reg"} << base + ".reg";
    QTest::newRow("a folder of that name") << QStringList{base + ".reg/"} << base + "_2.reg";
#ifndef Q_OS_WIN
    // QFile::exists says false for a link to nothing, so a check by that alone would hand out this
    // name. The row is left out on Windows, where QFile::link needs a name ending in .lnk.
    QTest::newRow("a dangling link of that name") << QStringList{"->" + base + ".reg"} << base + "_2.reg";
#endif
}

void TestRegistryBackup::defaultBackupPath()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    // Each row gets a folder named after itself, so what one row leaves behind cannot take a name
    // in another.
    const QString folder = TestSandbox::current()->path(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& entry : std::as_const(present)) {
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + entry));
        else if (entry.startsWith(QLatin1String("->")))
            QVERIFY(QFile::link(folder + QStringLiteral("/missing"), folder + QLatin1Char('/') + entry.mid(2)));
        else
            QVERIFY(TestSandbox::writeFile(folder + QLatin1Char('/') + entry, "earlier backup"));
    }
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7));
    QCOMPARE(RegistryBackup::defaultBackupPath(folder, time), folder + QLatin1Char('/') + expected);
}

// Startup-folder backups keep the shortcut's own suffix.
void TestRegistryBackup::freePathForShortcuts_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << false << "startup_backup_Old.lnk";
    QTest::newRow("a shortcut to nothing of that name") << true << "startup_backup_Old_2.lnk";
}

void TestRegistryBackup::freePathForShortcuts()
{
    QFETCH(bool, present);
    QFETCH(QString, expected);
    // Both this test and defaultBackupPath have a row called "free"; the shortcuts/ prefix keeps
    // their folders apart.
    const QString folder = TestSandbox::current()->path(QStringLiteral("shortcuts/") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    if (present)
        QVERIFY(QFile::link(folder + QStringLiteral("/missing.exe"), folder + QStringLiteral("/startup_backup_Old.lnk")));
    QCOMPARE(RegistryBackup::freePath(folder + QStringLiteral("/startup_backup_Old"), QStringLiteral(".lnk")),
             folder + QLatin1Char('/') + expected);
}

void TestRegistryBackup::destination_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    // Lies outside the sandbox, which is fine because resolve just returns it and the test checks
    // that nothing exists there.
    const QString named = QStringLiteral("/chosen/before.reg");
    const QString fresh = QStringLiteral("new/backups");
    QTest::newRow("nowhere") << QString() << QString() << QString();
    QTest::newRow("named file") << named << QString() << named;
    QTest::newRow("named file wins over the folder") << named << fresh << named;
    QTest::newRow("new name in a folder made for it")
        << QString() << fresh << fresh + "/registry_backup_20260304_050607.reg";
}

void TestRegistryBackup::destination()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    const QString root = TestSandbox::current()->path(QStringLiteral("destination/") + QTest::currentDataTag());
    RegistryBackup::Destination destination;
    destination.file = file;
    // An empty folder must stay empty. Joined to root it would name a real place, and the
    // "nowhere" row would ask for a backup there.
    destination.folder = folder.isEmpty() ? QString() : root + QLatin1Char('/') + folder;
    const QString path = destination.resolve(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    // With a folder the expected path is relative to root; otherwise it is compared as it stands,
    // which for "nowhere" is an empty string.
    QCOMPARE(path, file.isEmpty() && !folder.isEmpty() ? root + QLatin1Char('/') + expected : expected);
    // Only a default name needs its folder made; nothing is written yet.
    QCOMPARE(QFileInfo(root + QLatin1Char('/') + folder).isDir(), file.isEmpty() && !folder.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

QUILLMONT_TEST_MAIN(TestRegistryBackup)
#include "tst_registrybackup.moc"
