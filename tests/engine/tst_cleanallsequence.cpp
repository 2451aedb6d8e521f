/*
 * Runs CleanAllSequence over two in-memory engines and the real RegistryCleaner, and checks what
 * it plans, in which order it cleans and what it reports. Tests build the sequence first and then
 * scan the engines, so that plan() has results to gather. start() takes that plan with a backup
 * destination, and summary() is read once finished has arrived. The fake engines' gate can hold a
 * clean open while a test cancels it, scans other engines again or tries a second start. Each test
 * gets new engines and freshly installed registry entries, because cleaning uses both up.
 */
#include "engine/cleanallsequence.h"

#include "cleaners/registry/registrycleaner.h"
#include "core/registry.h"
#include "core/regfile.h"
#include "support/registrydata.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSet>

#include <memory>

namespace {

const QString kAppPathsKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\sequence-gone.exe");
const QString kRunKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
// One App Paths key and one Run value, both installed by init(). The expected totals hold only if
// the registry scan finds exactly these two.
constexpr int kRegistryItems = 2;

// An engine whose scan finds a given fixture and whose clean removes the
// selected items in memory, failing on the paths it is told to.
class FakeEngine : public CleanEngine
{
public:
    // Copied into the result by every scan, so scanning again brings back items that a clean has
    // already taken out.
    QList<CleanCategory> fixture;
    // Full item paths such as "/temp_files/f1", not the short names.
    QSet<QString> undeletable;
    // When held, the clean waits for the gate before deleting anything.
    bool held = false;
    // Starts without permits, so a held clean blocks until release() is called. One release lets
    // one clean through.
    QSemaphore gate;
    // Paths in the order they were deleted. A failed item never gets in.
    QStringList removed;

    // A clean still blocked on the gate could never end, so the gate opens before the worker is
    // stopped. The worker has to stop here and not in the base class, since doClean() uses members
    // that are gone by then.
    ~FakeEngine() override
    {
        gate.release();
        stopWorker();
    }

    // One category of `items` items of `size` bytes each.
    static CleanCategory category(const QString& id, int items, qint64 size)
    {
        CleanCategory category(id, id);
        // category("temp_files", 3, 100) yields /temp_files/f0 to /temp_files/f2, 300 bytes in
        // all. The id in the path keeps items of different categories apart.
        for (int i = 0; i < items; ++i)
            category.items.append(CleanItem(QStringLiteral("f%1").arg(i), QStringLiteral("/%1/f%2").arg(id).arg(i), size));
        return category;
    }

protected:
    // Pays no heed to `held`, so a test can set it first and still scan.
    void doScan() override { result().categories = fixture; }
    void doClean() override
    {
        // Waiting before the first item means that a cancel() made while the gate is shut comes
        // ahead of every deletion.
        if (held)
            gate.acquire();
        CleanTotals totals;
        cleanSelectedItems(
            [this](const CleanItem& item) {
                // A failed removal leaves the item in the result. The "a failed one stays" row
                // counts on that.
                if (undeletable.contains(item.path))
                    return Removal::failed(QStringLiteral("access denied"));
                removed << item.path;
                return Removal::removed();
            },
            &totals);
    }
};

// True only when both entries are gone. Negated, it says that at least one of them is still there.
bool registryEntriesGone()
{
    RegistryBackend& registry = Registry::backend();
    return !registry.keyExists(RegistryHive::LocalMachine, kAppPathsKey)
           && !registry.value(RegistryHive::CurrentUser, kRunKey, QStringLiteral("SequenceGhost")).has_value();
}

bool scan(CleanEngine* engine)
{
    // The spy has to exist before the scan starts. wait() counts only signals that arrive while it
    // waits, so this relies on scanFinished coming through the event loop; false means none came
    // within 20 seconds.
    QSignalSpy finished(engine, &CleanEngine::scanFinished);
    engine->startScan();
    return finished.wait(20000);
}

// Runs the sequence to its end and returns the progress it reported.
QList<QPair<int, CleanAllSequence::Slot>> run(CleanAllSequence& sequence, const RegistryBackup::Destination& backup)
{
    QList<QPair<int, CleanAllSequence::Slot>> reports;
    QObject::connect(&sequence, &CleanAllSequence::progress, &sequence,
                     [&reports](int percent, CleanAllSequence::Slot slot) {
                         reports.append({percent, slot});
                     });
    QSignalSpy finished(&sequence, &CleanAllSequence::finished);
    if (!sequence.start(sequence.plan(), backup))
        return reports;
    // The sequence may already have finished inside start(). Waiting then would sit out the full
    // 20 seconds for a second signal.
    if (finished.isEmpty())
        finished.wait(20000);
    QObject::disconnect(&sequence, &CleanAllSequence::progress, &sequence, nullptr);
    return reports;
}

} // namespace

// Qt Test calls init() and cleanup() around every test function, and for data-driven ones around
// every row, so no row sees the engines of another.
class TestCleanAllSequence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void plan_data();
    void plan();
    void remaining_data();
    void remaining();
    void cleansInOrderWithTotals();
    void backup_data();
    void backup();
    void failedBackupStopsOnlyTheRegistry();
    void rescannedWhileWaitingIsSkipped();
    void refusesEmptyPlanAndSecondStart();

private:
    // Hands out plain pointers while the members keep ownership. The sequences are locals of the
    // tests and so are gone before cleanup() deletes the engines. A reset member gives a null
    // entry, which stands for an engine that is absent.
    CleanAllSequence::Engines engines() const { return {m_junk.get(), m_browser.get(), m_registry.get()}; }
    // The same path for every test in the sandbox, which is why init() has to clear it.
    QString backupsFolder() const { return TestSandbox::current()->path(QStringLiteral("backups")); }

    std::unique_ptr<FakeEngine> m_junk;
    std::unique_ptr<FakeEngine> m_browser;
    std::unique_ptr<RegistryCleaner> m_registry;
};

void TestCleanAllSequence::init()
{
    // Installed anew each time, since an earlier test may have cleaned the entries away.
    RegistryData::installMissingProgram(kAppPathsKey, kRunKey, QStringLiteral("SequenceGhost"));
    // Both removals are needed: the path is a folder after a backup, but a plain file after
    // failedBackupStopsOnlyTheRegistry(), should that test stop before its own removal.
    QDir(backupsFolder()).removeRecursively();
    QFile::remove(backupsFolder());
    m_junk = std::make_unique<FakeEngine>();
    // Five items and 400 bytes: 3 of 100 and 2 of 50. The expected figures below build on these.
    m_junk->fixture = {FakeEngine::category(QStringLiteral("temp_files"), 3, 100),
                       FakeEngine::category(QStringLiteral("log_files"), 2, 50)};
    m_browser = std::make_unique<FakeEngine>();
    m_browser->fixture = {FakeEngine::category(QStringLiteral("google_chrome_cache"), 1, 4096)};
    m_registry = std::make_unique<RegistryCleaner>();
}

// Also runs after a failed check, when a clean may still be held. The fake engine's destructor
// then opens the gate, so the run goes on.
void TestCleanAllSequence::cleanup()
{
    m_junk.reset();
    m_browser.reset();
    m_registry.reset();
}

void TestCleanAllSequence::plan_data()
{
    // Which engines were scanned (j, b, r), which of them were cleaned
    // since, and which had everything unticked.
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<QString>("cleanedSince");
    QTest::addColumn<QString>("unticked");
    QTest::addColumn<bool>("browserAbsent");
    // The slots expected in the plan, in running order, as plain ints.
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<int>("items");
    QTest::addColumn<qint64>("fileBytes");
    const QList<int> all{CleanAllSequence::Junk, CleanAllSequence::Browser, CleanAllSequence::Registry};
    QTest::newRow("nothing scanned") << ""
                                     << ""
                                     << "" << false << QList<int>() << 0 << qint64(0);
    // 5 junk, 1 browser and 2 registry items make 8. Registry entries add no bytes, so the size is
    // 400 + 4096 = 4496.
    QTest::newRow("all scanned") << "jbr"
                                 << ""
                                 << "" << false << all << 5 + 1 + kRegistryItems << qint64(400 + 4096);
    // An engine with nothing ticked drops out as a whole part instead of staying in with zero
    // items.
    QTest::newRow("junk unticked") << "jbr"
                                   << ""
                                   << "j" << false << QList<int>{CleanAllSequence::Browser, CleanAllSequence::Registry}
                                   << 1 + kRegistryItems << qint64(4096);
    // A clean uses up the scan before it, so the browser needs a new scan before it can be planned
    // again.
    QTest::newRow("browser cleaned since its scan")
        << "jbr"
        << "b"
        << "" << false << QList<int>{CleanAllSequence::Junk, CleanAllSequence::Registry} << 5 + kRegistryItems
        << qint64(400);
    QTest::newRow("registry only") << "r"
                                   << ""
                                   << "" << false << QList<int>{CleanAllSequence::Registry} << kRegistryItems
                                   << qint64(0);
    QTest::newRow("no browser engine") << "jr"
                                       << ""
                                       << "" << true << QList<int>{CleanAllSequence::Junk, CleanAllSequence::Registry}
                                       << 5 + kRegistryItems << qint64(400);
}

void TestCleanAllSequence::plan()
{
    QFETCH(QString, scanned);
    QFETCH(QString, cleanedSince);
    QFETCH(QString, unticked);
    QFETCH(bool, browserAbsent);
    QFETCH(QList<int>, parts);
    QFETCH(int, items);
    QFETCH(qint64, fileBytes);
    // Has to come before engines() is called, or the sequence would be given a pointer to a
    // deleted engine.
    if (browserAbsent)
        m_browser.reset();
    CleanAllSequence sequence(engines());
    const std::pair<QChar, CleanEngine*> named[] = {{QLatin1Char('j'), m_junk.get()},
                                                    {QLatin1Char('b'), m_browser.get()},
                                                    {QLatin1Char('r'), m_registry.get()}};
    for (const auto& [letter, engine] : named) {
        if (!engine)
            continue;
        if (scanned.contains(letter))
            QVERIFY(scan(engine));
        // Cleans the engine directly, not through the sequence, as happens when the user cleans
        // from that engine's own page.
        if (cleanedSince.contains(letter)) {
            QSignalSpy cleaned(engine, &CleanEngine::cleanFinished);
            engine->startClean();
            QVERIFY(cleaned.wait(20000));
        }
        if (unticked.contains(letter))
            for (CleanCategory& category : engine->result().categories)
                category.setSelected(false);
    }

    // Taken last, because the plan has to reflect the scans, cleans and unticking done above.
    const CleanAllSequence::Plan plan = sequence.plan();
    QList<int> planned;
    for (const CleanAllSequence::Part& part : plan.parts)
        planned << part.slot;
    QCOMPARE(planned, parts);
    QCOMPARE(plan.items, items);
    QCOMPARE(plan.fileBytes, fileBytes);
    QCOMPARE(plan.isEmpty(), parts.isEmpty());
}

void TestCleanAllSequence::remaining_data()
{
    // The junk fixture: 3 items of 100 bytes ticked in temp_files, 2 of 50 in log_files.
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<bool>("logsUnticked");
    QTest::addColumn<bool>("oneUndeletable");
    QTest::addColumn<QString>("clean"); // "", "done" or "cancelled" before anything went
    QTest::addColumn<bool>("rescanned");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("items");
    QTest::newRow("never scanned") << false << false << false << "" << false << qint64(0) << 0;
    QTest::newRow("scanned") << true << false << false << "" << false << qint64(400) << 5;
    QTest::newRow("all cleaned") << true << false << false << "done" << false << qint64(0) << 0;
    // The 3 temp files go, and the 2 unticked log files of 50 bytes still count as left: 100
    // bytes.
    QTest::newRow("unticked stay") << true << true << false << "done" << false << qint64(100) << 2;
    // Only /temp_files/f1 is left, with its 100 bytes.
    QTest::newRow("a failed one stays") << true << false << true << "done" << false << qint64(100) << 1;
    QTest::newRow("cancelled clean") << true << false << false << "cancelled" << false << qint64(400) << 5;
    // The second scan copies the whole fixture again, so all 5 items are back.
    QTest::newRow("scanned again") << true << false << false << "done" << true << qint64(400) << 5;
}

void TestCleanAllSequence::remaining()
{
    QFETCH(bool, scanned);
    QFETCH(bool, logsUnticked);
    QFETCH(bool, oneUndeletable);
    QFETCH(QString, clean);
    QFETCH(bool, rescanned);
    CleanAllSequence sequence(engines());
    if (oneUndeletable)
        m_junk->undeletable = {QStringLiteral("/temp_files/f1")};
    if (scanned)
        QVERIFY(scan(m_junk.get()));
    if (logsUnticked)
        m_junk->result().categories[1].setSelected(false);
    if (!clean.isEmpty()) {
        QSignalSpy cleaned(m_junk.get(), &CleanEngine::cleanFinished);
        // Only the cancelled row holds the clean. In the "done" rows it runs straight through.
        m_junk->held = clean == QLatin1String("cancelled");
        m_junk->startClean();
        if (m_junk->held) {
            // Cancel first, then open the gate. The other way round, the worker could delete items
            // before it noticed the cancel, and the 400 bytes would not be left.
            m_junk->cancel();
            m_junk->gate.release();
        }
        // The worker may be done before the wait; the sequence hears of it
        // through queued events.
        QVERIFY(cleaned.count() == 1 || cleaned.wait(20000));
        // Lets the sequence handle events still queued from the clean before its figures are read.
        QCoreApplication::processEvents();
        QCOMPARE(m_junk->state(), m_junk->held ? CleanEngine::Cancelled : CleanEngine::Finished);
    }
    if (rescanned)
        QVERIFY(scan(m_junk.get()));
    const CleanAllSequence::Remaining left = sequence.remaining(m_junk.get());
    QTEST(left.bytes, "bytes");
    QTEST(left.items, "items");
    // Only a scan that ran to its end stands behind the figures.
    QCOMPARE(left.found, scanned || rescanned);
    // A missing engine gives zero bytes and found == false. An engine cleaned to the last item
    // also has zero bytes, but found stays true, which tells "nothing left" from "never looked".
    QCOMPARE(sequence.remaining(nullptr).bytes, qint64(0));
    QVERIFY(!sequence.remaining(nullptr).found);
}

void TestCleanAllSequence::cleansInOrderWithTotals()
{
    m_junk->undeletable = {QStringLiteral("/temp_files/f1")};
    CleanAllSequence sequence(engines());
    // The casts give the list one element type; the three pointers have different ones.
    for (CleanEngine* engine : {static_cast<CleanEngine*>(m_junk.get()), static_cast<CleanEngine*>(m_browser.get()),
                                static_cast<CleanEngine*>(m_registry.get())})
        QVERIFY(scan(engine));
    // One junk category unticked: it stays out of every figure.
    m_junk->result().categories[1].setSelected(false);

    // Each engine starts only once the one before it has finished.
    QStringList order;
    // `name` is captured by value because the parameter is gone once watch() returns, long before
    // the signal comes.
    const auto watch = [&](CleanEngine* engine, const QString& name) {
        connect(engine, &CleanEngine::stateChanged, &sequence, [&, name](CleanEngine::State state) {
            if (state != CleanEngine::Cleaning)
                return;
            // The engine that is starting is busy itself, so it is exempt from its own check. When
            // the registry starts, both others must be idle. A failed check returns before the
            // name is noted, so the order comparison fails too.
            QVERIFY(!m_junk->isBusy() || name == QLatin1String("junk"));
            QVERIFY(!m_browser->isBusy() || name == QLatin1String("browser"));
            order << name;
        });
    };
    watch(m_junk.get(), QStringLiteral("junk"));
    watch(m_browser.get(), QStringLiteral("browser"));
    watch(m_registry.get(), QStringLiteral("registry"));

    // An empty destination asks for no backup, hence the empty backupPath below.
    const auto reports = run(sequence, {});
    QVERIFY(!sequence.isRunning());
    QCOMPARE(order, (QStringList{"junk", "browser", "registry"}));

    // Overall percentages only grow; each engine's share follows the one before.
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.first(), qMakePair(0, CleanAllSequence::Junk));
    // Slots compare in running order: junk 0, browser 1, registry 2. The plan has 3 + 1 + 2 = 6
    // items, so the registry begins at 400 / 6 = 66 percent in whole numbers. The junk item that
    // failed counts as done there.
    for (int i = 1; i < reports.size(); ++i) {
        QVERIFY(reports[i].first >= reports[i - 1].first);
        QVERIFY(reports[i].second >= reports[i - 1].second);
    }
    // 3 junk items and 1 browser item done before the registry's first entry.
    QVERIFY(reports.contains(qMakePair(4 * 100 / 6, CleanAllSequence::Registry)));

    const CleanAllSequence::Summary& summary = sequence.summary();
    // 2 + 1 + 2 = 5 cleaned. The failed junk item counts only under failed, and its 100 bytes are
    // not in freed.
    QCOMPARE(summary.cleaned, 2 + 1 + kRegistryItems);
    QCOMPARE(summary.failed, 1);
    QCOMPARE(summary.freed, qint64(200 + 4096));
    QVERIFY(summary.backupPath.isEmpty());
    QCOMPARE(summary.parts.size(), 3);
    const int cleaned[] = {2, 1, kRegistryItems};
    const int failed[] = {1, 0, 0};
    const qint64 freed[] = {200, 4096, 0};
    for (int i = 0; i < 3; ++i) {
        const CleanAllSequence::Part& part = summary.parts[i];
        QCOMPARE(int(part.slot), i);
        QCOMPARE(part.cleaned, cleaned[i]);
        QCOMPARE(part.failed, failed[i]);
        QCOMPARE(part.freed, freed[i]);
        QVERIFY(!part.skipped);
        QVERIFY(part.error.isEmpty());
    }
    // f1 could not be deleted, and the log files were unticked, so no attempt was made on them.
    QCOMPARE(m_junk->removed, (QStringList{"/temp_files/f0", "/temp_files/f2"}));
    QVERIFY(registryEntriesGone());
    // The clean has used up the scan, even though one ticked item failed.
    QVERIFY(!sequence.holdsScan(m_junk.get()));
}

void TestCleanAllSequence::backup_data()
{
    QTest::addColumn<bool>("toFolder");
    QTest::addColumn<bool>("toFile");
    QTest::newRow("none") << false << false;
    QTest::newRow("new file in the folder") << true << false;
    QTest::newRow("named file") << false << true;
    QTest::newRow("named file wins over the folder") << true << true;
}

void TestCleanAllSequence::backup()
{
    QFETCH(bool, toFolder);
    QFETCH(bool, toFile);
    const QString named = TestSandbox::current()->path(QStringLiteral("chosen.reg"));
    // init() does not clear this path, and two rows write to it. Without the removal, the second
    // could pass on the file of the first.
    QFile::remove(named);
    CleanAllSequence sequence(engines());
    QVERIFY(scan(m_junk.get()));
    QVERIFY(scan(m_registry.get()));
    // Left over from an earlier clean of the registry page.
    m_registry->setBackupPath(QStringLiteral("/left/over.reg"));

    RegistryBackup::Destination backup;
    if (toFolder)
        backup.folder = backupsFolder();
    if (toFile)
        backup.file = named;
    run(sequence, backup);

    const QString path = sequence.summary().backupPath;
    // The leftover path must be replaced in every row. In the "none" row that means emptied, or
    // the cleaner would name a backup this run never made.
    QCOMPARE(m_registry->backupPath(), path);
    QVERIFY(registryEntriesGone());
    if (toFile) {
        QCOMPARE(path, named);
    } else if (toFolder) {
        QCOMPARE(QFileInfo(path).absolutePath(), backupsFolder());
        QVERIFY2(QRegularExpression(QStringLiteral("^registry_backup_\\d{8}_\\d{6}\\.reg$"))
                     .match(QFileInfo(path).fileName())
                     .hasMatch(),
                 qPrintable(path));
    } else {
        QVERIFY(path.isEmpty());
        return;
    }
    // The file has to parse and contain operations; that it exists is not enough.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const RegFile::Document document = RegFile::parse(file.readAll());
    QVERIFY(document.ok());
    QVERIFY(!document.operations.isEmpty());
    // When a file is named, nothing may go into the folder. A folder that was never created lists
    // as empty as well, so 0 covers both cases.
    QCOMPARE(QDir(backupsFolder()).entryList(QDir::Files).size(), toFolder && !toFile ? 1 : 0);
}

void TestCleanAllSequence::failedBackupStopsOnlyTheRegistry()
{
    // A file where the backups folder should be.
    QVERIFY(TestSandbox::writeFile(backupsFolder(), "in the way"));
    CleanAllSequence sequence(engines());
    QVERIFY(scan(m_junk.get()));
    QVERIFY(scan(m_registry.get()));
    RegistryBackup::Destination backup;
    backup.folder = backupsFolder();
    run(sequence, backup);

    const CleanAllSequence::Summary& summary = sequence.summary();
    // The browser engine exists but was not scanned, so only junk and registry have parts.
    QCOMPARE(summary.parts.size(), 2);
    QCOMPARE(summary.parts[0].cleaned, 5);
    QVERIFY(summary.parts[0].error.isEmpty());
    QCOMPARE(summary.parts[1].slot, CleanAllSequence::Registry);
    // The failure is reported as the part's error. No entry was attempted, so cleaned and failed
    // both stay at 0 for the registry.
    QVERIFY(!summary.parts[1].error.isEmpty());
    QCOMPARE(summary.parts[1].cleaned, 0);
    QCOMPARE(summary.cleaned, 5);
    QCOMPARE(summary.failed, 0);
    QVERIFY(summary.backupPath.isEmpty());
    QVERIFY(!registryEntriesGone());
    // The registry result still holds its scan: nothing of it was deleted.
    QVERIFY(sequence.holdsScan(m_registry.get()));
    // The registry can therefore be planned again without a new scan, once the backup can be
    // written.
    QVERIFY(!sequence.plan().isEmpty());
    QFile::remove(backupsFolder());
}

void TestCleanAllSequence::rescannedWhileWaitingIsSkipped()
{
    m_junk->held = true;
    CleanAllSequence sequence(engines());
    for (CleanEngine* engine : {static_cast<CleanEngine*>(m_junk.get()), static_cast<CleanEngine*>(m_browser.get()),
                                static_cast<CleanEngine*>(m_registry.get())})
        QVERIFY(scan(engine));
    RegistryBackup::Destination backup;
    backup.folder = backupsFolder();
    QSignalSpy finished(&sequence, &CleanAllSequence::finished);
    QVERIFY(sequence.start(sequence.plan(), backup));
    // The first engine is already cleaning when start() returns, and the gate keeps it there
    // during the scans below.
    QCOMPARE(m_junk->state(), CleanEngine::Cleaning);

    // While the junk engine cleans, the browser and registry engines scan again.
    QVERIFY(scan(m_browser.get()));
    // The new scan finds the same entries as before, but it is no longer the result that was
    // planned. The part is skipped whatever the content.
    QVERIFY(scan(m_registry.get()));
    m_junk->gate.release();
    QVERIFY(finished.wait(20000));

    const CleanAllSequence::Summary& summary = sequence.summary();
    QCOMPARE(summary.parts.size(), 3);
    QVERIFY(!summary.parts[0].skipped);
    QVERIFY(summary.parts[1].skipped);
    QVERIFY(summary.parts[2].skipped);
    QCOMPARE(summary.cleaned, 5);
    QVERIFY(m_browser->removed.isEmpty());
    QVERIFY(!registryEntriesGone());
    QVERIFY(summary.backupPath.isEmpty());
    // A skipped registry part must not leave a backup behind either.
    QVERIFY(QDir(backupsFolder()).entryList(QDir::Files).isEmpty());
}

void TestCleanAllSequence::refusesEmptyPlanAndSecondStart()
{
    // Keeps the first run going until the second start has been tried.
    m_junk->held = true;
    CleanAllSequence sequence(engines());
    QSignalSpy finished(&sequence, &CleanAllSequence::finished);
    // Nothing has been scanned yet, so the plan is empty and start() turns it down.
    QVERIFY(!sequence.start(sequence.plan(), {}));
    QVERIFY(!sequence.isRunning());

    QVERIFY(scan(m_junk.get()));
    const CleanAllSequence::Plan plan = sequence.plan();
    QVERIFY(sequence.start(plan, {}));
    QVERIFY(sequence.isRunning());
    QVERIFY(sequence.anyBusy());
    QVERIFY(!sequence.start(plan, {}));
    m_junk->gate.release();
    QVERIFY(finished.wait(20000));
    // The spy was there before both refused starts, so a count of 1 also shows that neither of
    // them emitted finished.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_junk->removed.size(), 5);
}

QUILLMONT_TEST_MAIN(TestCleanAllSequence)
#include "tst_cleanallsequence.moc"
