#include "cleaners/registry/registrybackup.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

class TestRegistryBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultBackupPath_data();
    void defaultBackupPath();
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
    QTest::newRow("only a numbered one taken") << QStringList{base + "_2.reg"} << base + ".reg";
    QTest::newRow("another second taken") << QStringList{"registry_backup_20260304_050606.reg"} << base + ".reg";
    QTest::newRow("a folder of that name") << QStringList{base + ".reg/"} << base + "_2.reg";
#ifndef Q_OS_WIN
    QTest::newRow("a dangling link of that name") << QStringList{"->" + base + ".reg"} << base + "_2.reg";
#endif
}

void TestRegistryBackup::defaultBackupPath()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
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

QUILLMONT_TEST_MAIN(TestRegistryBackup)
#include "tst_registrybackup.moc"
