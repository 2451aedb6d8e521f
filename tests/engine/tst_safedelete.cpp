/*
 * Checks that deleting and trashing act only on what was located earlier. The tests mostly follow
 * one path: build files, locate a target, in some cases change the disk behind its back, then
 * remove it and compare the reported status with what is left. A target records the identity of
 * the folder that holds it, and a holder that has been replaced gives Changed with nothing
 * deleted. Link tests put a "victim" tree behind a link and check that its files survive. Each run
 * starts in a new numbered folder, so leftovers of one cannot affect the next.
 */
#include "engine/safedelete.h"

#include "support/fsfixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QUrl>
#include <QFile>
#include <QFileInfo>

class TestSafeDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void identifyFolders();
    void removesFileInSameFolder();
    void reportsMissingEntries_data();
    void reportsMissingEntries();
    void refusesChangedFolder_data();
    void refusesChangedFolder();
    void refusesFolderSwappedForLink();
    void followsLinkThatWasThereAtScan();
    void removesLinkNotTarget_data();
    void removesLinkNotTarget();
    void removeFileFailsOnFolder();
    void removesTreeWithoutFollowingLinksInside();
    void treeWithUndeletableEntryIsPartial();
    void trashRoundTrip_data();
    void trashRoundTrip();
    void trashWithoutBinLeavesFile();
    void trashRefusesChangedFolder_data();
    void trashRefusesChangedFolder();

private:
    // Only builds a path below the current round's folder; it creates nothing. Nested names work
    // too, such as "d/a.tmp".
    QString dir(const QString& name) const { return m_root + QLatin1Char('/') + name; }
    // Shared by makeVictim and checkVictimIntact so that both use the same names. The swap tests
    // also scan an a.tmp, so a removal that went through the link would hit the victim's own file.
    static QStringList victimFiles();
    void makeVictim(const QString& victim) const;
    void checkVictimIntact(const QString& victim) const;

    QString m_root;
    // Qt Test runs all functions on one object, so the count carries on from test to test.
    int m_round = 0;
};

// Qt Test calls this before each test function and again for each data row. The first call makes
// safedelete/1, the next safedelete/2, and a failure here keeps the test itself from running.
void TestSafeDelete::init()
{
    m_root = TestSandbox::current()->path(QStringLiteral("safedelete/%1").arg(++m_round));
    QVERIFY(TestSandbox::makeDir(m_root));
}

QStringList TestSafeDelete::victimFiles()
{
    return {QStringLiteral("a.tmp"), QStringLiteral("b.log")};
}

void TestSafeDelete::makeVictim(const QString& victim) const
{
    // A QVERIFY that fails in a helper returns from the helper only: the test is marked as failed,
    // but its caller carries on.
    for (const QString& name : victimFiles())
        QVERIFY(TestSandbox::writeFile(victim + QLatin1Char('/') + name, "precious"));
    QVERIFY(TestSandbox::writeFile(victim + QStringLiteral("/sub/deep.dat"), "precious"));
}

void TestSafeDelete::checkVictimIntact(const QString& victim) const
{
    for (const QString& name : victimFiles())
        QVERIFY2(QFileInfo::exists(victim + QLatin1Char('/') + name), qPrintable(name));
    QVERIFY(QFileInfo::exists(victim + QStringLiteral("/sub/deep.dat")));
}

void TestSafeDelete::identifyFolders()
{
    QVERIFY(TestSandbox::makeDir(dir("one")));
    QVERIFY(TestSandbox::makeDir(dir("two")));
    QVERIFY(TestSandbox::writeFile(dir("file"), "x"));

    const FolderIdentity one = SafeDelete::identify(dir("one"));
    QVERIFY(one.valid);
    QVERIFY(one == SafeDelete::identify(dir("one")));
    // Another spelling of the same path must give an equal identity; on Windows this one has
    // backslashes.
    QVERIFY(one == SafeDelete::identify(QDir::toNativeSeparators(dir("one"))));
    QVERIFY(one != SafeDelete::identify(dir("two")));
    // A plain file, a missing path and an empty path all give an identity that is not valid, so
    // none of them can pass as a holding folder.
    QVERIFY(!SafeDelete::identify(dir("file")).valid);
    QVERIFY(!SafeDelete::identify(dir("missing")).valid);
    QVERIFY(!SafeDelete::identify(QString()).valid);
    // Invalid identities never match, not even each other.
    QVERIFY(FolderIdentity() != FolderIdentity());
}

void TestSafeDelete::removesFileInSameFolder()
{
    QVERIFY(TestSandbox::writeFile(dir("d/a.tmp"), "x"));
    QVERIFY(TestSandbox::writeFile(dir("d/keep.tmp"), "x"));
    const SafeDelete::Target target = SafeDelete::locate(dir("d/a.tmp"));

    const SafeDelete::Outcome out = SafeDelete::removeFile(target);
    QVERIFY(out.ok());
    QVERIFY(!QFileInfo::exists(dir("d/a.tmp")));
    QVERIFY(QFileInfo::exists(dir("d/keep.tmp")));
}

void TestSafeDelete::reportsMissingEntries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("tree");
    QTest::newRow("file gone") << "d/gone.tmp" << false;
    // Here the holding folder itself disappears. That still counts as NotFound, not as Changed.
    QTest::newRow("folder gone") << "gone/x.tmp" << false;
    QTest::newRow("tree gone") << "d/gone" << true;
}

void TestSafeDelete::reportsMissingEntries()
{
    QFETCH(QString, path);
    QFETCH(bool, tree);
    QVERIFY(TestSandbox::writeFile(dir("d/gone.tmp")));
    QVERIFY(TestSandbox::makeDir(dir("d/gone")));
    QVERIFY(TestSandbox::writeFile(dir("gone/x.tmp")));
    // Located while everything still exists, so the target is valid and its holder is known. Only
    // then are the entries taken away, which is the case of something vanishing between scan and
    // deletion.
    const SafeDelete::Target target = SafeDelete::locate(dir(path));
    QVERIFY(target.isValid());
    QVERIFY(QDir(dir("gone")).removeRecursively());
    QVERIFY(QDir(dir("d/gone")).removeRecursively());
    QVERIFY(QFile::remove(dir("d/gone.tmp")));

    const SafeDelete::Outcome out = tree ? SafeDelete::removeTree(target) : SafeDelete::removeFile(target);
    QCOMPARE(out.status, SafeDelete::Status::NotFound);
}

void TestSafeDelete::refusesChangedFolder_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<bool>("invalidHolder");
    QTest::newRow("file, folder recreated") << false << false;
    QTest::newRow("tree, folder recreated") << true << false;
    QTest::newRow("file, no identity recorded") << false << true;
}

// A folder moved away and replaced by another holding the same names: the
// entries there were never scanned.
void TestSafeDelete::refusesChangedFolder()
{
    QFETCH(bool, tree);
    QFETCH(bool, invalidHolder);
    QVERIFY(TestSandbox::writeFile(dir("d/a.tmp"), "x"));
    QVERIFY(TestSandbox::writeFile(dir("d/t/inner"), "x"));
    const QString target = tree ? dir("d/t") : dir("d/a.tmp");
    // A default-made target has no identity recorded. It must be refused as Changed even though
    // nothing on disk was touched in that row.
    const SafeDelete::Target scanned = invalidHolder ? SafeDelete::Target() : SafeDelete::locate(target);
    if (!invalidHolder) {
        QVERIFY(QDir(m_root).rename(QStringLiteral("d"), QStringLiteral("moved")));
        QVERIFY(TestSandbox::writeFile(dir("d/a.tmp"), "other"));
        QVERIFY(TestSandbox::writeFile(dir("d/t/inner"), "other"));
    }

    const SafeDelete::Outcome out = tree ? SafeDelete::removeTree(scanned) : SafeDelete::removeFile(scanned);
    QCOMPARE(out.status, SafeDelete::Status::Changed);
    QVERIFY(QFileInfo::exists(target));
}

void TestSafeDelete::refusesFolderSwappedForLink()
{
    const QString victim = dir("victim");
    makeVictim(victim);
    QVERIFY(TestSandbox::writeFile(dir("scanned/a.tmp"), "junk"));
    QVERIFY(TestSandbox::writeFile(dir("scanned/sub/deep.dat"), "junk"));
    // The three targets cover different depths: the holder of a.tmp and of sub is the folder that
    // gets swapped, while deep.dat is held by a subfolder below it.
    const SafeDelete::Target file = SafeDelete::locate(dir("scanned/a.tmp"));
    const SafeDelete::Target deep = SafeDelete::locate(dir("scanned/sub/deep.dat"));
    const SafeDelete::Target sub = SafeDelete::locate(dir("scanned/sub"));

    // The name has to be free before a link can take its place.
    QVERIFY(QDir(dir("scanned")).removeRecursively());
    QString why;
    if (!makeFolderLink(victim, dir("scanned"), &why))
        QSKIP(qPrintable(QStringLiteral("cannot make a folder link here: ") + why));

    QCOMPARE(SafeDelete::removeFile(file).status, SafeDelete::Status::Changed);
    // The victim has a sub/deep.dat as well, so this path still leads to a file after the swap,
    // through a link higher up than the holder. Only the holder's identity shows that it is
    // another folder.
    QCOMPARE(SafeDelete::removeFile(deep).status, SafeDelete::Status::Changed);
    QCOMPARE(SafeDelete::removeTree(sub).status, SafeDelete::Status::Changed);
    checkVictimIntact(victim);
}

void TestSafeDelete::trashRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::newRow("file") << "bin-file.tmp" << false;
    QTest::newRow("folder") << "bin-folder" << true;
}

void TestSafeDelete::trashRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    const QString path = dir(QStringLiteral("d/") + name);
    QVERIFY(TestSandbox::writeFile(folder ? path + QStringLiteral("/inner.dat") : path, "x"));
    QVERIFY(TestSandbox::writeFile(dir("d/keep.tmp"), "x"));
    // The second argument says whether the target is a whole folder, so one call serves both rows.
    const SafeDelete::Outcome out = SafeDelete::dispose(SafeDelete::locate(path), folder, SafeDelete::Disposal::Trash);
    QVERIFY(QFileInfo::exists(dir("d/keep.tmp")));
#ifdef Q_OS_WIN
    // Wine may have no Recycle Bin: then the file must be left as it was.
    QVERIFY2(out.ok() || out.status == SafeDelete::Status::Refused, qPrintable(out.error));
    // Ties the report to the disk: success means the entry is gone, a refusal means it is still
    // there.
    QCOMPARE(QFileInfo::exists(path), !out.ok());
#else
    QVERIFY2(out.ok(), qPrintable(out.error));
    QVERIFY(!QFileInfo::exists(path));
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    // Fails before looking any further if the variable is unset, which would give just "/Trash",
    // or leads out of the sandbox.
    QVERIFY(trash.startsWith(TestSandbox::current()->root()));
    // The freedesktop layout keeps the entry itself below files and a .trashinfo of the same name
    // below info. The name stays unchanged only while the bin holds no other entry called that, so
    // the rows use names of their own.
    QVERIFY(QFileInfo::exists(trash + QStringLiteral("/files/") + name + (folder ? QStringLiteral("/inner.dat") : QString())));
    QFile info(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QByteArray text = info.readAll();
    // The path is stored percent-encoded with the slashes left as they are; a space in it would
    // appear as %20.
    QVERIFY2(text.contains("Path=" + QUrl::toPercentEncoding(path, "/")), text.constData());
#endif
}

void TestSafeDelete::trashWithoutBinLeavesFile()
{
#ifdef Q_OS_WIN
    QSKIP("the freedesktop Trash folder is Unix's");
#else
    const QString bin = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    // Also succeeds when there is no bin yet, so the test does not depend on an earlier one having
    // made it.
    QVERIFY(QDir(bin).removeRecursively());
    // A plain file in the bin's place means that no files or info folder can be made below it.
    QVERIFY(TestSandbox::writeFile(bin, "not a folder"));
    QVERIFY(TestSandbox::writeFile(dir("d/a.tmp"), "x"));
    const SafeDelete::Outcome out = SafeDelete::trash(SafeDelete::locate(dir("d/a.tmp")));
    // Cleared before the checks, because a failing check returns at once and would leave the
    // blocking file in the way of later tests that use the bin.
    QFile::remove(bin);
    QCOMPARE(out.status, SafeDelete::Status::Refused);
    QVERIFY(QFileInfo::exists(dir("d/a.tmp")));
    // Nothing ended up below the working folder instead.
    QVERIFY(!QFileInfo::exists(QStringLiteral("files/a.tmp")));
#endif
}

// The same swaps a permanent deletion refuses: nothing goes to the bin.
void TestSafeDelete::trashRefusesChangedFolder_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("folder recreated") << false;
    QTest::newRow("folder swapped for a link") << true;
}

void TestSafeDelete::trashRefusesChangedFolder()
{
    QFETCH(bool, link);
    const QString victim = dir("victim");
    makeVictim(victim);
    QVERIFY(TestSandbox::writeFile(dir("scanned/a.tmp"), "junk"));
    QVERIFY(TestSandbox::writeFile(dir("scanned/sub/deep.dat"), "junk"));
    const SafeDelete::Target file = SafeDelete::locate(dir("scanned/a.tmp"));
    const SafeDelete::Target sub = SafeDelete::locate(dir("scanned/sub"));
    // Moved, not removed: a removed folder's number may come back for the new one.
    QVERIFY(QDir(m_root).rename(QStringLiteral("scanned"), QStringLiteral("moved")));
    if (link) {
        QString why;
        if (!makeFolderLink(victim, dir("scanned"), &why))
            QSKIP(qPrintable(QStringLiteral("cannot make a folder link here: ") + why));
    } else {
        // Writes a.tmp and sub/deep.dat again, so both located paths exist once more, but in a new
        // folder.
        makeVictim(dir("scanned"));
    }

    QCOMPARE(SafeDelete::trash(file).status, SafeDelete::Status::Changed);
    QCOMPARE(SafeDelete::trash(sub).status, SafeDelete::Status::Changed);
    checkVictimIntact(victim);
    // With a link in place this path leads to the victim, which has just been checked.
    if (!link)
        checkVictimIntact(dir("scanned"));
}

// A rule folder the user moved elsewhere and linked back before the scan.
void TestSafeDelete::followsLinkThatWasThereAtScan()
{
    QVERIFY(TestSandbox::writeFile(dir("elsewhere/a.tmp"), "junk"));
    QVERIFY(TestSandbox::writeFile(dir("elsewhere/t/b.tmp"), "junk"));
    QString why;
    if (!makeFolderLink(dir("elsewhere"), dir("linked"), &why))
        QSKIP(qPrintable(QStringLiteral("cannot make a folder link here: ") + why));
    const SafeDelete::Target file = SafeDelete::locate(dir("linked/a.tmp"));
    const SafeDelete::Target tree = SafeDelete::locate(dir("linked/t"));
    // Locating goes through the link: the recorded holder is the real folder behind it. A link
    // that was already there at that time therefore does not count as a change later on.
    QVERIFY(file.holder->id == SafeDelete::identify(dir("elsewhere")));

    QVERIFY(SafeDelete::removeFile(file).ok());
    QVERIFY(SafeDelete::removeTree(tree).ok());
    QVERIFY(!QFileInfo::exists(dir("elsewhere/a.tmp")));
    QVERIFY(!QFileInfo::exists(dir("elsewhere/t")));
}

void TestSafeDelete::removesLinkNotTarget_data()
{
    QTest::addColumn<bool>("folderLink");
    QTest::addColumn<bool>("tree");
    QTest::newRow("file link, removeFile") << false << false;
    QTest::newRow("folder link, removeFile") << true << false;
    // Even the recursive removal must take away just the link and not descend into the folder
    // behind it.
    QTest::newRow("folder link, removeTree") << true << true;
}

void TestSafeDelete::removesLinkNotTarget()
{
    QFETCH(bool, folderLink);
    QFETCH(bool, tree);
    const QString victim = dir("victim");
    makeVictim(victim);
    QVERIFY(TestSandbox::makeDir(dir("d")));
    QString why;
    const bool made = folderLink ? makeFolderLink(victim, dir("d/link"), &why)
                                 : makeFileLink(victim + QStringLiteral("/a.tmp"), dir("d/link"), &why);
    if (!made)
        QSKIP(qPrintable(QStringLiteral("cannot make a link here: ") + why));
    const SafeDelete::Target target = SafeDelete::locate(dir("d/link"));

    const SafeDelete::Outcome out = tree ? SafeDelete::removeTree(target) : SafeDelete::removeFile(target);
    QVERIFY2(out.ok(), qPrintable(out.error));
    // exists() follows links and is false for one whose target is missing, so isSymLink() is asked
    // too; otherwise a dangling link could pass as removed.
    QVERIFY(!QFileInfo(dir("d/link")).exists() && !QFileInfo(dir("d/link")).isSymLink());
    checkVictimIntact(victim);
}

void TestSafeDelete::removeFileFailsOnFolder()
{
    QVERIFY(TestSandbox::writeFile(dir("d/sub/x"), "x"));
    const SafeDelete::Outcome out = SafeDelete::removeFile(SafeDelete::locate(dir("d/sub")));
    // The holder is unchanged and the entry is there, but it is of the wrong kind, so the answer
    // is Failed rather than Changed or NotFound.
    QCOMPARE(out.status, SafeDelete::Status::Failed);
    QVERIFY(!out.error.isEmpty());
    QVERIFY(QFileInfo::exists(dir("d/sub/x")));
}

void TestSafeDelete::removesTreeWithoutFollowingLinksInside()
{
    const QString victim = dir("victim");
    makeVictim(victim);
    // The name with a leading dot counts as hidden on Unix, and QDir leaves such entries out by
    // default. One left behind would keep t from being removed.
    for (const char* name : {"t/a", "t/one/b", "t/one/two/three/c", "t/.hidden/d"})
        QVERIFY(TestSandbox::writeFile(dir(QLatin1String(name)), "junk"));
    QString why;
    const bool folderLinked = makeFolderLink(victim, dir("t/one/victimdir"), &why);
    const bool fileLinked = makeFileLink(victim + QStringLiteral("/b.log"), dir("t/victimfile"), &why);
    // Without links the plain tree is still worth removing, so this test carries on where the
    // other link tests skip.
    if (!folderLinked || !fileLinked)
        qInfo("removing the tree without the links: %s", qPrintable(why));

    const SafeDelete::Outcome out = SafeDelete::removeTree(SafeDelete::locate(dir("t")));
    QVERIFY2(out.ok(), qPrintable(out.error));
    QVERIFY(!QFileInfo::exists(dir("t")));
    checkVictimIntact(victim);
}

void TestSafeDelete::treeWithUndeletableEntryIsPartial()
{
    // By name, a comes before locked and z after it. A removal that stopped at the first failure
    // would leave z behind going forwards, or a going backwards.
    QVERIFY(TestSandbox::writeFile(dir("t/a"), "x"));
    QVERIFY(TestSandbox::writeFile(dir("t/locked/b"), "x"));
    QVERIFY(TestSandbox::writeFile(dir("t/z"), "x"));
    QString why;
    if (!setUndeletable(dir("t/locked/b"), true, &why))
        QSKIP(qPrintable(why));

    const SafeDelete::Outcome out = SafeDelete::removeTree(SafeDelete::locate(dir("t")));
    // Undone before the checks, so that a failing one does not leave an entry that cannot be
    // deleted in the sandbox.
    QVERIFY(setUndeletable(dir("t/locked/b"), false, &why));
    QCOMPARE(out.status, SafeDelete::Status::Failed);
    QVERIFY(!out.error.isEmpty());
    QVERIFY(QFileInfo::exists(dir("t/locked/b")));
    // Everything that could go is gone.
    QVERIFY(!QFileInfo::exists(dir("t/a")));
    QVERIFY(!QFileInfo::exists(dir("t/z")));
}

QUILLMONT_TEST_MAIN(TestSafeDelete)
#include "tst_safedelete.moc"
