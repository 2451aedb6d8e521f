/*
 * Builds real folder trees in a sandbox, lists them with Walker and, in several tests, hands the
 * listed targets to SafeDelete to see that nothing but what was listed gets removed. Each test
 * function and each data row starts with init(), which makes a new numbered root, and ends with
 * cleanup(), which clears the walk's hook. listed() and sizes() flatten a tree into maps keyed by
 * path and by name. Some tests change the disk between listing and deleting, or in the middle of
 * the walk, so the order of their steps is what is being tested.
 */
#include "engine/nativefs.h"
#include "engine/safedelete.h"
#include "engine/walker.h"

#include "support/fsfixture.h"
#include "support/logcapture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Every file and link the walk lists below root, by path, as the scans keep
// them.
QMap<QString, SafeDelete::Target> listed(const QString& root, const Walker::TreeOptions& options = {})
{
    // QMap keeps its keys sorted, so a test can compare keys() with a literal list whatever order
    // the file system lists in.
    QMap<QString, SafeDelete::Target> out;
    const Walker::Tree tree = Walker::listTree(root, options);
    for (const Walker::TreeFolder& folder : tree.folders) {
        // A target reaches its entry through the chain of the folder that holds it, so a folder
        // without a chain has nothing to build targets from.
        if (!folder.chain)
            continue;
        for (const Walker::TreeEntry& entry : folder.entries) {
            const SafeDelete::Target target{folder.chain, entry.name, entry.id, entry.kind == Walker::Kind::Folder};
            if (entry.kind != Walker::Kind::Folder)
                out.insert(target.path(), target);
        }
    }
    return out;
}

// Keyed by bare name, not by path: two files of one name in different folders would overwrite each
// other, so the names below root must differ.
QMap<QString, qint64> sizes(const QString& root)
{
    QMap<QString, qint64> out;
    const Walker::Tree tree = Walker::listTree(root, {});
    for (const Walker::TreeFolder& folder : tree.folders) {
        for (const Walker::TreeEntry& entry : folder.entries) {
            if (entry.kind != Walker::Kind::Folder)
                out.insert(entry.name, entry.size);
        }
    }
    return out;
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, which then runs once for
// each row and reads it with QFETCH.
class TestWalker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void listsWholeTreeWithChains();
    void parentSwappedForLinkAfterOpening_data();
    void parentSwappedForLinkAfterOpening();
    void fileSwappedForFolder_data();
    void fileSwappedForFolder();
    void linksSizedByThemselves();
    void nameThatDoesNotRoundTrip();
    void bindMountIsABoundary();
    void largeFolderListedAsSmallOnes_data();
    void largeFolderListedAsSmallOnes();

private:
    QString fx(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }
    void write(const QString& relative, const QByteArray& data = "junk") const
    {
        // A failed QVERIFY returns from this helper, not from the test that called it: the test is
        // marked failed but its next lines may still run.
        QVERIFY(TestSandbox::writeFile(fx(relative), data));
    }
    void checkIntact(const QString& folder, const QStringList& names) const
    {
        for (const QString& name : names)
            QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + name), qPrintable(name));
    }

    QString m_root;
    // Raised before use, so the first run works in walker/1 and no run, data rows included, meets
    // files left by an earlier one.
    int m_round = 0;
};

void TestWalker::initTestCase()
{
    Logger::instance()->init(TestSandbox::current()->path(QStringLiteral("logs")));
}

void TestWalker::init()
{
    m_root = TestSandbox::current()->path(QStringLiteral("walker/%1").arg(++m_round));
    QVERIFY(TestSandbox::makeDir(m_root));
}

void TestWalker::cleanup()
{
    // Runs after a failed check too. The hook of the swap test holds references to that test's
    // locals, so it must not outlive an early return.
    Walker::setOpenedHook({});
}

void TestWalker::listsWholeTreeWithChains()
{
    write("R/a.tmp");
    write("R/one/b.tmp");
    write("R/one/two/c.tmp");
    write("R/.hidden/d.tmp");
    const QMap<QString, SafeDelete::Target> found = listed(fx("R"));
    // The file in .hidden is missing on purpose: with default options the walk leaves hidden
    // folders out.
    QCOMPARE(found.keys(), (QStringList{fx("R/a.tmp"), fx("R/one/b.tmp"), fx("R/one/two/c.tmp")}));

    // The chain names every folder from the root down, each with its identity.
    const SafeDelete::Target& deep = found.value(fx("R/one/two/c.tmp"));
    QStringList names;
    // Climbs from the file's folder to the root, so each name is put in front of those before it.
    // The root has no name of its own, just its path, hence the empty first string in the expected
    // list.
    for (const ChainFolder* f = deep.holder.get(); f; f = f->parent.get()) {
        QVERIFY(f->id.valid);
        QCOMPARE(f->id, SafeDelete::identify(f->path));
        names.prepend(f->name);
    }
    QCOMPARE(names, (QStringList{QString(), "one", "two"}));
    QCOMPARE(deep.holder->parent->parent->path, fx("R"));
}

void TestWalker::parentSwappedForLinkAfterOpening_data()
{
    QTest::addColumn<QString>("swapped");
    QTest::newRow("rule folder") << "R";
    QTest::newRow("sub-folder") << "R/sub";
    QTest::newRow("folder two levels down") << "R/sub/deeper";
}

// The swap lands right after the walk opened the folder and before it lists
// it: what it lists and what is deleted later must still be the folder it
// opened, never the victim the link points at.
void TestWalker::parentSwappedForLinkAfterOpening()
{
    QFETCH(QString, swapped);
    // One file for each level, so that any swapped folder has at least one listed file below it.
    // The victim gets the same names, which means a deletion that went through the link would find
    // a file to hit.
    const QStringList names{"sub/a.tmp", "sub/deeper/b.tmp", "sub/deeper/last/c.tmp", "top.tmp"};
    for (const QString& name : names) {
        write("R/" + name);
        write("victim/" + name, "precious");
    }
    QString why;
    // A trial link, made before the walk, tells a system that cannot make links (skip) from a swap
    // that goes wrong inside the hook (failure).
    if (!makeFolderLink(fx("victim"), fx("probe"), &why))
        QSKIP(qPrintable(QStringLiteral("cannot make a folder link here: ") + why));

    const QString target = fx(swapped);
    // Drops the leading "R/" to find the matching folder in the victim: "R/sub" becomes
    // "victim/sub". "R" is shorter than the two characters removed, so it becomes empty and the
    // whole victim is used.
    const QString victim = fx("victim/") + QString(swapped).remove(0, 2);
    // Atomic, so that the flags hold whichever thread the hook is called on.
    std::atomic<bool> done{false};
    std::atomic<bool> swapFailed{false};
    Walker::setOpenedHook([&](const FolderChain& chain) {
        // exchange() runs only once the path matches and returns the old value, so the first call
        // for the target swaps it and a later one for the same path does nothing.
        if (chain->path != target || done.exchange(true))
            return;
        QString error;
        // The opened folder lives on under the .moved name while a link takes its old path. A
        // failure is kept in a flag, as a QVERIFY here would return from the lambda alone.
        if (!QDir().rename(target, target + QStringLiteral(".moved")) || !makeFolderLink(victim, target, &error))
            swapFailed = true;
    });
    const QMap<QString, SafeDelete::Target> found = listed(fx("R"));
    Walker::setOpenedHook({});
    QVERIFY(done && !swapFailed);
    // Both trees hold the same four names, so the count cannot tell which one was listed. The
    // statuses below and the untouched victim settle that.
    QCOMPARE(found.size(), names.size());

    int removed = 0;
    for (const SafeDelete::Target& entry : found) {
        const SafeDelete::Outcome out = SafeDelete::removeFile(entry);
        // The slash after the target keeps a sibling with a longer name, such as "R/subway" beside
        // "R/sub", from counting as below it.
        const bool below = (entry.path() + QLatin1Char('/')).startsWith(target + QLatin1Char('/'));
        if (below)
            QCOMPARE(out.status, SafeDelete::Status::Changed);
        else
            QVERIFY2(out.ok(), qPrintable(entry.path() + QStringLiteral(": ") + out.error));
        removed += out.ok() ? 1 : 0;
    }
    // With R swapped nothing can be removed, with R/sub only top.tmp, with R/sub/deeper top.tmp
    // and sub/a.tmp: 0, 1 or 2 of the 4.
    QVERIFY(removed < names.size());
    checkIntact(fx("victim"), names);
}

void TestWalker::fileSwappedForFolder_data()
{
    QTest::addColumn<bool>("tree");
    QTest::newRow("as a file") << false;
    QTest::newRow("as a tree") << true;
}

// A listed file replaced by a folder of files before the clean: changed,
// whichever way it is removed.
void TestWalker::fileSwappedForFolder()
{
    QFETCH(bool, tree);
    write("R/x.tmp", "12345");
    // Taken while x.tmp is still a file, so the target carries the identity of that file and not
    // of the folder that later bears its name.
    const SafeDelete::Target entry = listed(fx("R")).value(fx("R/x.tmp"));
    QVERIFY(entry.isValid());
    QVERIFY(QFile::remove(fx("R/x.tmp")));
    // Writing below x.tmp makes it a folder, since writeFile() creates the parents that are
    // missing.
    for (int i = 0; i < 10; ++i)
        write(QStringLiteral("R/x.tmp/%1").arg(i), "precious");

    // removeTree() is the harder case: it is able to empty a folder, so the identity has to stop
    // it before it touches the contents.
    const SafeDelete::Outcome out = tree ? SafeDelete::removeTree(entry) : SafeDelete::removeFile(entry);
    QCOMPARE(out.status, SafeDelete::Status::Changed);
    QCOMPARE(QDir(fx("R/x.tmp")).entryList(QDir::Files).size(), 10);
}

void TestWalker::linksSizedByThemselves()
{
    write("R/plain.bin", QByteArray(1000, 'x'));
    // 5000 bytes, unlike any other size here, so a link measured through its target would stand
    // out.
    write("outside/target.bin", QByteArray(5000, 'x'));
    write("R/gone.lnk", QByteArray(77, 'L'));
    // A shortcut is a file like any other, whether its target exists or not.
    QCOMPARE(sizes(fx("R")).value("gone.lnk"), qint64(77));
    QString why;
    if (!makeFileLink(fx("outside/target.bin"), fx("R/link.bin"), &why))
        QSKIP(qPrintable(QStringLiteral("cannot make a file link here: ") + why));
#ifndef Q_OS_WIN
    write("R/shared.bin", QByteArray(3000, 'x'));
    // Gives the file a second name outside R, so that deleting the one inside leaves the data in
    // use.
    QCOMPARE(::link(QFile::encodeName(fx("R/shared.bin")).constData(),
                    QFile::encodeName(fx("outside/shared.bin")).constData()),
             0);
#endif
    const QMap<QString, qint64> found = sizes(fx("R"));
    QCOMPARE(found.value("plain.bin"), qint64(1000));
    // The link's own size (the length of the target path), never its target's.
    QVERIFY(found.contains("link.bin"));
    // Measured in encoded bytes, because a link stores its target that way; the count of QString
    // characters would differ for a path with non-ASCII letters.
    QCOMPARE(found.value("link.bin"), qint64(QFile::encodeName(fx("outside/target.bin")).size()));
#ifndef Q_OS_WIN
    // Deleting one of two names frees nothing.
    QCOMPARE(found.value("shared.bin"), qint64(0));
#endif
}

void TestWalker::nameThatDoesNotRoundTrip()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16 and always come back unchanged");
#else
    QVERIFY(TestSandbox::makeDir(fx("R")));
    const QByteArray folder = QFile::encodeName(fx("R"));
    // The byte 0xff never occurs in UTF-8, so decoding turns it into the replacement character,
    // which encodes as the three bytes of the lookalike. Both files then read as one QString. The
    // dot after the escape matters too: a hex escape takes in every hex digit that follows it.
    const QByteArray bad = folder + "/\xff.iso";
    // How the bad name reads once decoded: it must never be deleted in its
    // place.
    const QByteArray lookalike = folder + "/\xef\xbf\xbd.iso";
    // Made with system calls, since a path that passes through QString could not carry these
    // bytes.
    QCOMPARE(::mkdir((folder + "/\xfe").constData(), 0700), 0);
    for (const QByteArray& path : {bad, lookalike, folder + "/\xfe/inside.iso"}) {
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    // Must exist before the listing, which is when the messages checked at the end are logged.
    LogCapture log;
    const QMap<QString, SafeDelete::Target> found = listed(fx("R"));
    // One key for three files: the badly named file and everything under the badly named folder
    // are left out, and the real lookalike keeps its place.
    QCOMPARE(found.keys(), QStringList{QFile::decodeName(lookalike)});
    for (const SafeDelete::Target& entry : found)
        QVERIFY(SafeDelete::removeFile(entry).ok());
    QCOMPARE(::access(bad.constData(), F_OK), 0);
    QCOMPARE(::access((folder + "/\xfe/inside.iso").constData(), F_OK), 0);
    QVERIFY(::access(lookalike.constData(), F_OK) != 0);
    // The doubled backslash is literal text: the log spells the byte out as \xff. The folder is
    // reported by its own name.
    for (const char* name : {"\\xff.iso", "\\xfe"}) {
        QVERIFY2(log.contains(QStringLiteral("Left out an entry whose name cannot be shown exactly: %1/%2")
                                  .arg(fx("R"), QLatin1String(name))),
                 name);
    }
#endif
}

void TestWalker::bindMountIsABoundary()
{
#ifdef Q_OS_WIN
    QSKIP("mount points cannot be made under Wine; a reparse point is never entered either way");
#else
    write("R/own.tmp");
    // Creates the folder to mount on. The placeholder is covered once the mount is in place, so it
    // does not show up in the listing.
    write("R/mounted/placeholder");
    write("elsewhere/precious.dat", "precious");
    write("elsewhere/deep/precious2.dat", "precious");
    if (::mount(QFile::encodeName(fx("elsewhere")).constData(), QFile::encodeName(fx("R/mounted")).constData(), nullptr,
                MS_BIND, nullptr)
        != 0)
        QSKIP(qPrintable(QStringLiteral("cannot bind-mount here (needs root and mount rights): ")
                         + qt_error_string(errno)));
    // Unmounts on every way out of the test, a failed check included. MNT_DETACH takes the mount
    // off the tree even while something still uses it.
    struct Unmount
    {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(fx("R/mounted"))};

    QCOMPARE(listed(fx("R")).keys(), QStringList{fx("R/own.tmp")});
    // Removing the whole tree leaves the mount and what it shows alone.
    const SafeDelete::Outcome out = SafeDelete::removeTree(SafeDelete::locate(fx("R")));
    // Failed, because R cannot go while the mount is in it, yet own.tmp beside the mount is
    // removed all the same.
    QCOMPARE(out.status, SafeDelete::Status::Failed);
    QVERIFY(!QFileInfo::exists(fx("R/own.tmp")));
    checkIntact(fx("R/mounted"), {"precious.dat", "deep/precious2.dat"});
    checkIntact(fx("elsewhere"), {"precious.dat", "deep/precious2.dat"});
#endif
}

void TestWalker::largeFolderListedAsSmallOnes_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("byName");
    QTest::newRow("small") << 40 << false << false;
    QTest::newRow("small, hidden kept") << 40 << true << false;
    // Large reads, and descriptions made before the visit, are Unix's: Windows
    // lists each entry with its description.
#ifndef Q_OS_WIN
    QTest::newRow("one large read") << 3000 << false << false;
    QTest::newRow("one large read, hidden kept") << 3000 << true << false;
    QTest::newRow("one large read, files chosen by name") << 3000 << true << true;
    QTest::newRow("several large reads") << 16000 << true << false;
#endif
}

// However many entries a folder holds (those of a large one are described
// on several threads before they are visited), each comes once, in listing
// order, from one thread, with its own size and identity.
void TestWalker::largeFolderListedAsSmallOnes()
{
    QFETCH(int, files);
    QFETCH(bool, hidden);
    QFETCH(bool, byName);
    QVERIFY(TestSandbox::makeDir(fx("R")));
    // Sizes differ from one entry to the next so that a description given to the wrong entry
    // shows. Entry 3 is ".entry_000003.bin" with 3 bytes, entry 40 has 40 % 37 = 3, and entry 42
    // is a folder whose inside.bin has 42 % 13 = 3.
    for (int i = 0; i < files; ++i) {
        // Every seventh name hidden (Wine marks them so too); every hundredth
        // a folder with a file.
        const QString name = QStringLiteral("%1entry_%2.bin").arg(i % 7 == 3 ? "." : "").arg(i, 6, 10, QLatin1Char('0'));
        if (i % 100 == 42)
            write("R/" + name + "/inside.bin", QByteArray(i % 13, 'i'));
        else
            write("R/" + name, QByteArray(i % 37, 'x'));
    }
    Walker::TreeOptions options;
    options.hidden = hidden;
    // Turns down names such as entry_000015.bin. Folder names end in 42.bin, so the filter cannot
    // match one.
    if (byName)
        options.wanted = [](const QString& name) { return !name.endsWith(QLatin1String("5.bin")); };
    const Walker::Tree tree = Walker::listTree(fx("R"), options);
    QVERIFY(!tree.folders.empty() && tree.folders.front().chain);

    QStringList order;
    for (const Walker::TreeEntry& entry : tree.folders.front().entries) {
        const QString path = fx("R/") + entry.name;
        order << entry.name;
        // Looked up afresh by path, to compare the identity the listing recorded with the one the
        // entry has now.
        const SafeDelete::Target now = SafeDelete::locate(path);
        QVERIFY2(now.isValid() && entry.id == now.id, qPrintable(path));
        if (entry.kind == Walker::Kind::Folder) {
            // An index into tree.folders; a negative one would mean that the sub-folder has no
            // listing to look up.
            QVERIFY(entry.folder >= 0);
            const Walker::TreeFolder& sub = tree.folders[size_t(entry.folder)];
            QCOMPARE(sub.entries.size(), size_t(1));
            QCOMPARE(sub.entries.front().size, QFileInfo(path + "/inside.bin").size());
        } else {
            QCOMPARE(entry.kind, Walker::Kind::File);
            QCOMPARE(entry.size, QFileInfo(path).size());
        }
    }
    // Unsorted gives the order in which the system lists the folder, which is what the walk has to
    // keep. remove_if below preserves the order of what stays.
    QStringList expected = QDir(fx("R")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                   QDir::Unsorted);
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [&](const QString& name) {
                                      const QFileInfo info(fx("R/") + name);
                                      if (!hidden && info.isHidden())
                                          return true;
                                      return !info.isDir() && byName && name.endsWith(QLatin1String("5.bin"));
                                  }),
                   expected.end());
#ifdef Q_OS_WIN
    // The order is the system's listing order on Unix only.
    order.sort();
    expected.sort();
#endif
    QCOMPARE(order.size(), expected.size());
    QCOMPARE(order, expected);

    // A visitor that describes every file gets each described, on the
    // thread that lists the folder.
    class Recorder : public Walker::Visitor
    {
    public:
        bool stopRequested() const override { return false; }
        bool describesFiles(bool) const override { return true; }
        void visit(const Walker::Entry& entry, void* context, void** childContext) override
        {
            // The top folder's visits carry the context given to walk(). Folders visited there get
            // a null child context, so the files inside them end here and are not counted.
            if (context != this)
                return; // only the top folder's
            *childContext = nullptr;
            // No lock guards these members: they rely on one folder's entries all coming from one
            // thread, the very thing checked afterwards.
            threads.insert(std::this_thread::get_id());
            NativeFs::Node node;
            if (entry.kind() == Walker::Kind::File && entry.describe(&node))
                sizes.insert(entry.name(), node.size);
            ++visits;
        }
        std::set<std::thread::id> threads;
        QMap<QString, qint64> sizes;
        int visits = 0;
    } recorder;
    QVERIFY(Walker::walk(fx("R"), recorder, 4, &recorder));
    // No options are passed to this walk, so hidden entries count too, and so does each
    // sub-folder, as one visit.
    QCOMPARE(recorder.visits, files);
    QCOMPARE(recorder.threads.size(), size_t(1));
    // Takes off the folders, which are the numbers ending in 42. For 40 entries (40 + 57) / 100 is
    // 0, for 3000 it is 30 and for 16000 it is 160.
    QCOMPARE(recorder.sizes.size(), qsizetype(files - (files + 57) / 100));
    for (auto it = recorder.sizes.cbegin(); it != recorder.sizes.cend(); ++it)
        QCOMPARE(it.value(), QFileInfo(fx("R/") + it.key()).size());
}

QUILLMONT_TEST_MAIN(TestWalker)
#include "tst_walker.moc"
