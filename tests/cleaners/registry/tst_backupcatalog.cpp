/*
 * Tests how backups are found in folders, read, restored into the registry and pruned by age. The
 * files are made in emptied sandbox folders, with names stamped relative to one fixed moment, so
 * order and age do not depend on the clock. The restore tests work on a PortableRegistry that
 * freshRegistry installs for the whole process, and they compare its full text before and after.
 */
#include "cleaners/registry/backupcatalog.h"
#include "cleaners/registry/registrybackup.h"
#include "core/portableregistry.h"
#include "core/registry.h"
#include "support/registrydata.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The moment from which stamp counts back and which prune is given as the present. With it,
// stamp(10) stands for noon on 22 May 2026, whenever the test runs.
const QDateTime now(QDate(2026, 6, 1), QTime(12, 0));

QString stamp(int daysAgo)
{
    return RegistryBackup::timeStamp(now.addDays(-daysAgo));
}

// Empties the folder as well as creating it. prune runs once for each data row in the same folder,
// and files left by the row before would spoil its counts.
QString freshFolder(const QString& name)
{
    const QString path = TestSandbox::current()->path(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// The registry now belongs to Registry, and the returned pointer is good just as long as this
// backend stays installed. It must be taken before the move, which leaves the unique_ptr empty.
PortableRegistry* freshRegistry()
{
    auto registry = std::make_unique<PortableRegistry>();
    registry->setValue(RegistryHive::CurrentUser, runKey, {QStringLiteral("Editor"), RegistryType::String,
                                                           RegistryData::text(QStringLiteral("C:\\e.exe"))});
    registry->setValue(RegistryHive::CurrentUser, QStringLiteral("Software\\Tolvek\\Deep\\Down"),
                       {QStringLiteral("n"), RegistryType::DWord, RegistryData::number(7, 4)});
    PortableRegistry* raw = registry.get();
    Registry::setBackend(std::move(registry));
    return raw;
}

} // namespace

class TestBackupCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsNewestFirst();
    void readsCounts();
    void restoreGivesBackTheRegistry();
    void unparsableFileChangesNothing();
    void prune_data();
    void prune();
    void pruneLeavesOtherFilesAlone();
};

void TestBackupCatalog::listsNewestFirst()
{
    const QString backups = freshFolder(QStringLiteral("list/backups"));
    const QString desktop = freshFolder(QStringLiteral("list/Desktop"));
    const QByteArray reg = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n\"v\"=\"1\"\r\n";
    QVERIFY(TestSandbox::writeFile(backups + QStringLiteral("/registry_backup_%1.reg").arg(stamp(10)), reg));
    QVERIFY(TestSandbox::writeFile(backups + QStringLiteral("/startup_backup_%1_editor.desktop").arg(stamp(3)), "x"));
    QVERIFY(TestSandbox::writeFile(desktop + QStringLiteral("/registry_backup_%1.reg").arg(stamp(1)), reg));
    // Two backups can share a second. The numbered one was made later, so it is listed before the
    // plain name with the same stamp.
    QVERIFY(TestSandbox::writeFile(desktop + QStringLiteral("/registry_backup_%1_2.reg").arg(stamp(1)), reg));
    // On the desktop only the program's own names count; in the backups folder any registry file.
    QVERIFY(TestSandbox::writeFile(desktop + QStringLiteral("/settings.reg"), reg));
    QVERIFY(TestSandbox::writeFile(desktop + QStringLiteral("/notes.txt"), "x"));
    // This name carries no stamp, so its place in the list must come from the file's modification
    // time. Five days back puts it between the backups of 3 and 10 days.
    const QString mine = backups + QStringLiteral("/mine.reg");
    QVERIFY(TestSandbox::writeFile(mine, reg));
    {
        // The file is opened first because setFileTime works on an open file.
        QFile file(mine);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(now.addDays(-5), QFileDevice::FileModificationTime));
    }

    QStringList names;
    // The desktop given twice, once as the backups folder's twin, lists each file once.
    for (const BackupCatalog::Entry& entry : BackupCatalog::list(backups, {desktop, desktop + QStringLiteral("/")}))
        names << entry.name();
    QCOMPARE(names, (QStringList{QStringLiteral("registry_backup_%1_2.reg").arg(stamp(1)),
                                 QStringLiteral("registry_backup_%1.reg").arg(stamp(1)),
                                 QStringLiteral("startup_backup_%1_editor.desktop").arg(stamp(3)),
                                 QStringLiteral("mine.reg"), QStringLiteral("registry_backup_%1.reg").arg(stamp(10))}));
}

void TestBackupCatalog::readsCounts()
{
    const QString folder = freshFolder(QStringLiteral("counts"));
    const QString path = folder + QStringLiteral("/registry_backup_%1.reg").arg(stamp(0));
    // The text has three key headers, the removal of Old among them, and three value lines, with
    // the removal "z"=- counted like the others. That is where the two counts of 3 below come
    // from; the comment line supplies the note.
    const QString text = RegistryBackup::fileHeader() + RegistryBackup::commentLine(QStringLiteral("Startup entry: Editor"))
        + QStringLiteral("[HKEY_CURRENT_USER\\Software\\A]\r\n\"x\"=\"1\"\r\n\"y\"=dword:00000002\r\n\r\n"
                         "[HKEY_CURRENT_USER\\Software\\A\\B]\r\n\"z\"=-\r\n\r\n[-HKEY_CURRENT_USER\\Software\\Old]\r\n");
    QString error;
    QVERIFY2(RegistryBackup::writeFile(path, text, &error), qPrintable(error));
    const BackupCatalog::Entry entry = BackupCatalog::read(path);
    QVERIFY2(entry.error.isEmpty(), qPrintable(entry.error));
    QCOMPARE(entry.keys, 3);
    QCOMPARE(entry.values, 3);
    QCOMPARE(entry.note, QStringLiteral("Startup entry: Editor"));
    QCOMPARE(entry.size, QFileInfo(path).size());
    // The file was written just now, so this time can come from nothing but the stamp in its name.
    // A stamp holds whole seconds, hence the milliseconds taken off, which are 0 for noon anyway.
    QCOMPARE(entry.time, now.addDays(0).addMSecs(-now.time().msec()));

    const QString broken = folder + QStringLiteral("/broken.reg");
    QVERIFY(TestSandbox::writeFile(broken, "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"a\"=\"1\"\r\nnonsense\r\n"));
    const BackupCatalog::Entry bad = BackupCatalog::read(broken);
    QVERIFY(!bad.error.isEmpty());
    QCOMPARE(bad.errorLine, 5);
}

void TestBackupCatalog::restoreGivesBackTheRegistry()
{
    PortableRegistry* registry = freshRegistry();
    const QString original = registry->toText();
    const QString folder = freshFolder(QStringLiteral("restore"));
    const QString path = RegistryBackup::defaultBackupPath(folder, now);
    // A backup is one header followed by sections joined as text: here the whole tree below one
    // key, then a single value of the Run key.
    const QString content = RegistryBackup::fileHeader()
        + RegistryBackup::keyTree(RegistryHive::CurrentUser, QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("Software\\Tolvek")).text
        + RegistryBackup::valueSection(RegistryHive::CurrentUser, QStringLiteral("HKEY_CURRENT_USER"), runKey,
                                       QStringLiteral("Editor"))
              .text;
    QString error;
    QVERIFY2(RegistryBackup::writeFile(path, content, &error), qPrintable(error));
    QVERIFY(registry->deleteKey(RegistryHive::CurrentUser, QStringLiteral("Software\\Tolvek")));
    QVERIFY(registry->deleteValue(RegistryHive::CurrentUser, runKey, QStringLiteral("Editor")));
    // Makes sure that the deletions took effect; otherwise the comparison after the restore would
    // hold even if restore did nothing.
    QVERIFY(registry->toText() != original);

    const BackupCatalog::RestoreResult result = BackupCatalog::restore(path);
    QVERIFY(result.parsed);
    QVERIFY2(result.applied, qPrintable(result.error));
    QCOMPARE(registry->toText(), original);
    QCOMPARE(result.changes.keysCreated, 3); // Tolvek, Deep, Down
    // The two values are n, below Deep\Down, and Editor, in the Run key.
    QCOMPARE(result.changes.valuesSet, 2);
    QCOMPARE(result.changes.unchanged, 1); // the Run key was still there

    // A second restore finds everything as saved.
    const BackupCatalog::RestoreResult again = BackupCatalog::restore(path);
    QCOMPARE(again.changes.total(), 0);
    QCOMPARE(registry->toText(), original);
}

void TestBackupCatalog::unparsableFileChangesNothing()
{
    PortableRegistry* registry = freshRegistry();
    const QString before = registry->toText();
    const QString path = freshFolder(QStringLiteral("bad")) + QStringLiteral("/bad.reg");
    QVERIFY(TestSandbox::writeFile(path, "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\New]\r\n"
                                         "\"a\"=\"1\"\r\n\"b\"=dword:zz\r\n"));
    const BackupCatalog::RestoreResult result = BackupCatalog::restore(path);
    QVERIFY(!result.parsed);
    QVERIFY(!result.applied);
    QCOMPARE(result.errorLine, 5);
    QCOMPARE(registry->toText(), before);

    // A file that is not there is reported like one that cannot be parsed, with an error text.
    const BackupCatalog::RestoreResult missing = BackupCatalog::restore(path + QStringLiteral(".gone"));
    QVERIFY(!missing.parsed);
    QVERIFY(!missing.error.isEmpty());
}

void TestBackupCatalog::prune_data()
{
    QTest::addColumn<QList<int>>("ages"); // days, one backup each
    QTest::addColumn<int>("keepDays");
    QTest::addColumn<QList<int>>("left");

    // A backup goes when it is both older than the limit and not among the newest five. Here 40,
    // 50 and 60 are over 30 days but fill the places three to five, so just 70 and 80 go.
    QTest::newRow("old beyond the newest five go") << QList<int>{1, 2, 40, 50, 60, 70, 80} << 30 << QList<int>{1, 2, 40, 50, 60};
    QTest::newRow("five old ones all stay") << QList<int>{100, 200, 300, 400, 500} << 30 << QList<int>{100, 200, 300, 400, 500};
    QTest::newRow("young ones stay") << QList<int>{1, 2, 3, 4, 5, 6, 7, 29} << 30 << QList<int>{1, 2, 3, 4, 5, 6, 7, 29};
    // A limit of 0 days turns pruning off: 400 and 500 lie beyond the newest five and still stay.
    QTest::newRow("never") << QList<int>{1, 2, 3, 4, 5, 400, 500} << 0 << QList<int>{1, 2, 3, 4, 5, 400, 500};
    QTest::newRow("short limit") << QList<int>{0, 2, 3, 4, 5, 6, 7} << 1 << QList<int>{0, 2, 3, 4, 5};
}

void TestBackupCatalog::prune()
{
    QFETCH(QList<int>, ages);
    QFETCH(int, keepDays);
    QFETCH(QList<int>, left);
    const QString folder = freshFolder(QStringLiteral("prune"));
    // Odd ages become registry backups and even ones startup shortcuts, to show that both share
    // one count of five. In the "short limit" row there are four shortcuts and three registry
    // files; counted apart, none would be removed.
    for (int age : ages)
        QVERIFY(TestSandbox::writeFile(
            folder + (age % 2 ? QStringLiteral("/registry_backup_%1.reg") : QStringLiteral("/startup_backup_%1_x.lnk"))
                         .arg(stamp(age)),
            "x"));
    const QStringList removed = BackupCatalog::prune(folder, keepDays, now);
    QCOMPARE(removed.size(), ages.size() - left.size());
    QStringList expected;
    for (int age : left)
        expected << (age % 2 ? QStringLiteral("registry_backup_%1.reg") : QStringLiteral("startup_backup_%1_x.lnk")).arg(stamp(age));
    // System: Qt on Windows counts a .lnk file as a link.
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::System);
    // Both lists are sorted because expected was built in order of age, while the folder is listed
    // by name.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestBackupCatalog::pruneLeavesOtherFilesAlone()
{
    const QString folder = freshFolder(QStringLiteral("prune-other"));
    // Five young backups take up the places that are kept regardless of age, which leaves the one
    // of 200 days open to removal.
    for (int age : {1, 2, 3, 4, 5})
        QVERIFY(TestSandbox::writeFile(folder + QStringLiteral("/registry_backup_%1.reg").arg(stamp(age)), "x"));
    // Old, but not a backup; and a folder under a backup's name.
    QVERIFY(TestSandbox::writeFile(folder + QStringLiteral("/readme_%1.txt").arg(stamp(400)), "x"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/registry_backup_%1.reg").arg(stamp(300))));
    QVERIFY(TestSandbox::writeFile(folder + QStringLiteral("/registry_backup_%1.reg").arg(stamp(200)), "x"));
    const QStringList removed = BackupCatalog::prune(folder, 30, now);
    // The result holds full, cleaned paths, not bare file names.
    QCOMPARE(removed, QStringList{QDir::cleanPath(folder + QStringLiteral("/registry_backup_%1.reg").arg(stamp(200)))});
    QVERIFY(QFileInfo(folder + QStringLiteral("/readme_%1.txt").arg(stamp(400))).exists());
    QVERIFY(QFileInfo(folder + QStringLiteral("/registry_backup_%1.reg").arg(stamp(300))).isDir());
}

QUILLMONT_TEST_MAIN(TestBackupCatalog)
#include "tst_backupcatalog.moc"
