/*
 * Checks the questions the program asks the operating system: whether a process of a given name
 * runs, and whether a drive or block device is removable. Process lookup is tried on a copied
 * sleep program and on the test itself. The device rules run on a small imitation of the Linux
 * device folders built in the sandbox, so the answers do not depend on the machine's hardware.
 */
#include "support/testmain.h"

#include "core/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void processRunning_data();
    void processRunning();
    void ownProcessInOtherCase();
    void fixedDrive();
    void blockDevices_data();
    void blockDevices();
};

void TestPlatform::processRunning_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("asked");
    // comm holds this one whole; the longer one is only in the executable's link.
    QTest::newRow("short name") << QStringLiteral("QmProbe-sleep") << QStringLiteral("qmprobe-SLEEP");
    // Linux cuts comm to 15 characters. "QmProbe-sleep" has 13 and fits, while this name has 32
    // and would read "quillmont-probe", so it can be matched just through the full executable
    // name.
    QTest::newRow("long name") << QStringLiteral("quillmont-probe-long-sleeper.bin")
                               << QStringLiteral("Quillmont-Probe-Long-Sleeper.BIN");
}

void TestPlatform::processRunning()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no sleep program to copy; ownProcessInOtherCase covers the snapshot");
#else
    QFETCH(QString, fileName);
    QFETCH(QString, asked);
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    if (sleep.isEmpty())
        QSKIP("no sleep program on this system");
    // The copy has a name of its own, so a sleep already running on the machine cannot answer for
    // it.
    const QString copy = TestSandbox::current()->path(QStringLiteral("bin/") + fileName);
    QDir().mkpath(QFileInfo(copy).absolutePath());
    QVERIFY(QFile::copy(sleep, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // Has to be false before the start, or the later true would prove nothing.
    QVERIFY(!Platform::isProcessRunning(asked));
    QProcess process;
    process.start(copy, {QStringLiteral("60")});
    QVERIFY(process.waitForStarted());
    // Polls for a while, so a short delay until the process shows up under its name is no failure.
    QTRY_VERIFY(Platform::isProcessRunning(asked));
    // One extra letter must not match: the whole name is compared, not a beginning.
    QVERIFY(!Platform::isProcessRunning(asked + QStringLiteral("x")));
    process.kill();
    // Waiting also reaps the child. Without it the killed process could linger in the process
    // table and still be found.
    QVERIFY(process.waitForFinished());
    QVERIFY(!Platform::isProcessRunning(asked));
#endif
}

void TestPlatform::ownProcessInOtherCase()
{
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Upper and lower case are both asked, so at least one differs from the real spelling whenever
    // the name has a letter.
    QVERIFY(Platform::isProcessRunning(own.toUpper()));
    QVERIFY(Platform::isProcessRunning(own.toLower()));
    QVERIFY(!Platform::isProcessRunning(QStringLiteral("quillmont-no-such-process.exe")));
    // An empty name must match nothing, rather than the first process seen.
    QVERIFY(!Platform::isProcessRunning(QString()));
}

void TestPlatform::fixedDrive()
{
#ifdef Q_OS_WIN
    QVERIFY(!Platform::isRemovableDrive(QStringLiteral("C:/")));
    QVERIFY(!Platform::isRemovableDrive(QStringLiteral("C:")));
    QVERIFY(!Platform::isRemovableDrive(QString()));
#else
    // The sandbox sits on whatever disk this machine has; it is no removable
    // disk here, and a path that does not exist is no drive at all.
    QVERIFY(!Platform::isRemovableDrive(TestSandbox::current()->path(QStringLiteral("no such folder"))));
    QVERIFY(!Platform::isRemovableDrive(QString()));
#endif
}

void TestPlatform::blockDevices_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("removable");
    QTest::newRow("fixed disk") << QStringLiteral("sda") << false;
    QTest::newRow("partition of a fixed disk") << QStringLiteral("sda1") << false;
    QTest::newRow("removable disk") << QStringLiteral("sdb") << true;
    QTest::newRow("partition of a removable disk") << QStringLiteral("sdb1") << true;
    // sr0 and vdc both carry the removable flag 0. The first must be recognised by its name, the
    // second by device type 5.
    QTest::newRow("optical by name") << QStringLiteral("sr0") << true;
    QTest::newRow("optical by type") << QStringLiteral("vdc") << true;
    QTest::newRow("unknown device") << QStringLiteral("sdz9") << false;
    // This ends in the name of a removable disk but leaves the block folder, so it must not be
    // followed.
    QTest::newRow("path outside the block folder") << QStringLiteral("../sdb") << false;
}

void TestPlatform::blockDevices()
{
#ifdef Q_OS_WIN
    QSKIP("block devices are a Linux notion");
#else
    QFETCH(QString, device);
    QFETCH(bool, removable);
    // A small copy of the kernel's device folders: disks with their flags,
    // partitions inside, and the block class linking to each.
    const QString sys = TestSandbox::current()->path(QStringLiteral("sys"));
    // The first row builds the tree and the later rows reuse it, as they share one sandbox. A link
    // that already exists would make QFile::link() fail.
    if (!QFileInfo::exists(sys)) {
        struct Disk { const char* name; const char* flag; const char* type; const char* partition; };
        // Each disk lists its removable flag, its device type and its partition, if it has one.
        for (const Disk& d : {Disk{"sda", "0", "0", "sda1"}, Disk{"sdb", "1", "0", "sdb1"}, Disk{"sr0", "0", "5", nullptr},
                              Disk{"vdc", "0", "5", nullptr}}) {
            const QString disk = sys + QStringLiteral("/devices/pci0/block/") + QLatin1String(d.name);
            QVERIFY(TestSandbox::writeFile(disk + QStringLiteral("/removable"), d.flag));
            QVERIFY(TestSandbox::writeFile(disk + QStringLiteral("/device/type"), d.type));
            QDir().mkpath(sys + QStringLiteral("/class/block"));
            QVERIFY(QFile::link(disk, sys + QStringLiteral("/class/block/") + QLatin1String(d.name)));
            if (d.partition) {
                // The partition folder gets no removable file of its own. For sdb1 the flag must
                // therefore come from the enclosing sdb folder, reached by following the link.
                const QString part = disk + QLatin1Char('/') + QLatin1String(d.partition);
                QVERIFY(TestSandbox::writeFile(part + QStringLiteral("/partition"), "1"));
                QVERIFY(QFile::link(part, sys + QStringLiteral("/class/block/") + QLatin1String(d.partition)));
            }
        }
        // sr0 is named like an optical drive but its type file says disk.
        QVERIFY(TestSandbox::writeFile(sys + QStringLiteral("/devices/pci0/block/sr0/device/type"), "0"));
    }
    QCOMPARE(Platform::isRemovableBlockDevice(device, sys), removable);
#endif
}

QUILLMONT_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
