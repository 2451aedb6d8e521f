#include "largefiles/largefilescanner.h"

#include "core/logger.h"
#include "engine/scanresult.h"
#include "engine/walker.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QThread>

#include <memory>

namespace {

// Queued connections can carry a LargeFileInfo only if its type is registered, and fileFound is
// emitted from the walk's threads.
const int s_largeFileInfoType = qRegisterMetaType<LargeFileInfo>("LargeFileInfo");

const QHash<QString, QString>& suffixClasses()
{
    // Built on the first call, which the language guards against concurrent threads, and only read
    // afterwards, so the walk's threads share it without a lock.
    static const QHash<QString, QString> classes = [] {
        const struct
        {
            const char* type;
            QStringList suffixes;
        } table[] = {
            {"video", {"mp4", "mkv", "avi", "mov", "wmv", "flv", "webm", "m4v", "mpeg", "mpg"}},
            {"audio", {"mp3", "wav", "flac", "aac", "wma", "ogg", "m4a"}},
            {"archive", {"zip", "rar", "7z", "tar", "gz", "bz2", "iso", "dmg"}},
            {"image", {"jpg", "jpeg", "png", "gif", "bmp", "psd", "tiff", "raw", "svg"}},
            {"document", {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx"}},
        };
        QHash<QString, QString> map;
        for (const auto& row : table) {
            for (const QString& suffix : row.suffixes) {
                // An earlier row wins, as the rows are tried in order.
                if (!map.contains(suffix))
                    map.insert(suffix, QLatin1String(row.type));
            }
        }
        return map;
    }();
    return classes;
}

} // namespace

LargeFileScanner::LargeFileScanner(QObject* parent)
    : QObject(parent)
{
    Q_UNUSED(s_largeFileInfoType);
}

LargeFileScanner::~LargeFileScanner()
{
    m_cancelled = true;
    if (m_worker && m_worker->isRunning())
        m_worker->wait(3000);
    m_scanning = false;
    if (m_worker) {
        // The wait above may give up after three seconds. This one has no limit, because a QThread
        // must not be deleted while it runs and the worker still uses this object.
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
}

void LargeFileScanner::setScanPaths(const QStringList& paths)
{
    QMutexLocker locker(&m_settingsLock);
    m_scanPaths = paths;
}

QStringList LargeFileScanner::scanPaths() const
{
    QMutexLocker locker(&m_settingsLock);
    return m_scanPaths;
}

void LargeFileScanner::setMinSize(qint64 bytes)
{
    m_minSize = bytes;
}

QString LargeFileScanner::fileTypeForSuffix(const QString& suffix)
{
    // "MP4" is looked up as "mp4" and gives "video"; an empty or unknown suffix gives "other".
    return suffixClasses().value(suffix.toLower(), QStringLiteral("other"));
}

namespace {

// Written with backslashes because isExcludedPath turns every '/' into '\' before it compares.
const QString excludedPatterns[] = {
    QStringLiteral("$Recycle.Bin"),
    QStringLiteral("System Volume Information"),
    QStringLiteral("Windows\\WinSxS"),
    QStringLiteral("Windows\\Installer"),
};

} // namespace

bool LargeFileScanner::nameMayBeExcluded(const QString& name)
{
    // A pattern found in "folder\name" but not in the folder ends inside
    // the name; the name then holds all of the pattern after its last
    // backslash.
    for (const QString& pattern : excludedPatterns) {
        // For a pattern without a backslash the position is -1, so the whole pattern is looked
        // for. "Windows\WinSxS" leaves "WinSxS": the name "WinSxS.log" gives true, which only
        // means that the caller has to test the full path.
        const qsizetype slash = pattern.lastIndexOf(QLatin1Char('\\'));
        if (name.contains(QStringView(pattern).mid(slash + 1)))
            return true;
    }
    return false;
}

bool LargeFileScanner::isExcludedPath(const QString& path)
{
    const auto& patterns = excludedPatterns;
    QString normalized = path;
    normalized.replace(QLatin1Char('/'), QLatin1Char('\\'));
    for (const QString& pattern : patterns) {
        // A pattern may match anywhere in the path, even across the last separator into the file
        // name; nameMayBeExcluded depends on this.
        if (normalized.contains(pattern, Qt::CaseSensitive))
            return true;
    }
    return false;
}

void LargeFileScanner::startScan()
{
    if (m_scanning)
        return;
    if (m_worker) {
        // After a cancel that timed out, the old thread may still be walking. It has to end before
        // m_cancelled is reset below, or it would carry on and add its files to the new results.
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    m_scanning = true;
    m_cancelled = false;
    {
        QMutexLocker locker(&m_resultsLock);
        m_results.clear();
        m_totalSize = 0;
        m_tree = FolderTree();
    }
    m_scannedCount = 0;

    Q_EMIT scanStarted();

    // The number is captured by value, so each finished signal carries the number of its own scan.
    const quint64 scan = ++m_scanSerial;
    QThread* worker = QThread::create([this] { doScan(); });
    // With this object as context, the handler runs in the scanner's thread, not in the worker.
    // The connection is made before the start so that even a very short scan is noticed.
    connect(worker, &QThread::finished, this, [this, scan] { onWorkerFinished(scan); });
    m_worker = worker;
    worker->start();
}

void LargeFileScanner::onWorkerFinished(quint64 scan)
{
    // The end of a cancelled scan may still be queued when the next scan
    // starts; it must not end that one. (The thread's address is no use to
    // tell them apart: the next thread may be allocated at the same place.)
    if (scan != m_scanSerial)
        return;
    m_scanning = false;
    // A cancelled scan ends without scanFinished; the files found so far stay in the results.
    if (m_cancelled)
        return;
    const auto [found, total] = counts();
    Q_EMIT scanFinished(found, total);
}

void LargeFileScanner::cancel()
{
    m_cancelled = true;
    // Blocks the caller for at most three seconds. A worker that needs longer is waited for by the
    // next startScan or by the destructor.
    if (m_worker && m_worker->isRunning())
        m_worker->wait(3000);
    m_scanning = false;
}

QList<LargeFileInfo> LargeFileScanner::results() const
{
    QMutexLocker locker(&m_resultsLock);
    return m_results;
}

qint64 LargeFileScanner::totalSize() const
{
    return counts().second;
}

std::pair<int, qint64> LargeFileScanner::counts() const
{
    QMutexLocker locker(&m_resultsLock);
    return {int(m_results.size()), m_totalSize};
}

void LargeFileScanner::doScan()
{
    // Paths and minimum size are read once here, so a change made during the walk takes effect
    // with the next scan.
    const QStringList paths = scanPaths();
    const qint64 minSize = m_minSize;
    Logger::instance()->info(QStringLiteral("Starting large file scan, min size: %1 MB").arg(minSize / 1048576));
    // A root inside another one is walked twice; its files count once.
    const QStringList counted = FolderTree::outermost(paths);
    std::unique_ptr<FolderTotals> totals;
    if (m_collectTotals)
        totals = std::make_unique<FolderTotals>(&LargeFileScanner::isExcludedPath);
    for (const QString& path : std::as_const(paths)) {
        if (m_cancelled)
            break;
        Logger::instance()->info(QStringLiteral("Scanning drive: %1").arg(path));
        // The path is brought into the form that outermost returns, so "/d/" is found as "/d".
        // With the roots "/d" and "/d/x", the walk of "/d/x" gets no totals, as the walk of "/d"
        // already covers its folders.
        const bool countHere = totals && counted.contains(QDir::cleanPath(QDir(path).absolutePath()));
        scanPath(path, minSize, countHere ? totals.get() : nullptr);
    }
    // The tree is built before the lock is taken and only moved in under it, so readers of the
    // results do not wait for the build. After a cancel the tree stays empty rather than showing
    // partial sums.
    if (totals && !m_cancelled) {
        FolderTree tree = FolderTree::build(totals->take(), counted);
        QMutexLocker locker(&m_resultsLock);
        m_tree = std::move(tree);
    }
    const auto [found, total] = counts();
    Logger::instance()->info(
        QStringLiteral("Scan completed. Found %1 files, total size: %2").arg(found).arg(formatSizeEnglish(total)));
}

// Receives the walk's files, possibly on several threads at once.
class LargeFileScanner::Visitor : public Walker::Visitor
{
public:
    Visitor(LargeFileScanner& scanner, qint64 minSize, FolderTotals* totals)
        : m_scanner(scanner)
        , m_minSize(minSize)
        , m_totals(totals)
    {
    }

    bool stopRequested() const override { return m_scanner.m_cancelled.load(std::memory_order_relaxed); }
    bool describesFiles(bool hidden) const override { return !hidden; }

    void visit(const Walker::Entry& entry, void* context, void** childContext) override
    {
        // A hidden folder returns before it is given a child context.
        if (entry.hidden())
            return;
        const Walker::Kind kind = entry.kind();
        if (kind == Walker::Kind::Folder) {
            *childContext = context;
            return;
        }
        // A link counts only when it leads to a file.
        if (kind != Walker::Kind::File && (kind != Walker::Kind::Link || !entry.linkTargetIsFile()))
            return;
        NativeFs::Node node;
        if (!entry.describe(&node))
            return;
        // The atomic increment gives each file its own number, so exactly one thread sees 100, 200
        // and so on and reports progress.
        const int count = ++m_scanner.m_scannedCount;
        const bool large = node.size >= m_minSize;
        const bool report = count % 100 == 0;
        // Most files are neither: without folder totals they cost no path
        // and no name, and with them only the name.
        if (!large && !report && !m_totals)
            return;
        const QString name = entry.name();
        const QString& folder = entry.holder()->path;
        const QString path = folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
        if (!large && !report) {
            // The folder itself is not tested here, because FolderTotals asks about each folder
            // once. The full path is tested only when the name could complete a pattern.
            if (!nameMayBeExcluded(name) || !isExcludedPath(path))
                m_totals->add(folder, node.size);
            return;
        }
        if (isExcludedPath(path))
            return;
        if (m_totals)
            m_totals->add(folder, node.size);
        // The target records the folder chain, name and file id as seen now; deleteFile hands them
        // to the deletion for its checks.
        if (large)
            m_scanner.addResult(path, name, node.size, node.modifiedMsecs,
                                SafeDelete::Target{entry.holder(), name, node.id, false});
        if (report) {
            // Read after addResult, so the report includes this file if it was large. The
            // percentage is sent as 0; only the folder, count and size tell how far the scan is.
            const auto [found, total] = m_scanner.counts();
            Q_EMIT m_scanner.scanProgress(0, folder, found, total);
        }
    }

private:
    LargeFileScanner& m_scanner;
    const qint64 m_minSize;
    FolderTotals* const m_totals;
};

void LargeFileScanner::scanPath(const QString& path, qint64 minSize, FolderTotals* totals)
{
    if (m_cancelled)
        return;
    // The visitor lives on this stack frame, so it can be used only until walk returns.
    Visitor visitor(*this, minSize, totals);
    // The visitor needs no context of its own, only a non-null one to enter
    // folders.
    Walker::walk(path, visitor, Walker::walkThreads(), &visitor);
}

void LargeFileScanner::addResult(const QString& path, const QString& name, qint64 size, qint64 modifiedMsecs,
                                 const SafeDelete::Target& target)
{
    LargeFileInfo info;
    info.filePath = path;
    info.fileName = name;
    info.folderPath = target.holder->path;
    info.size = size;
    info.lastModified = QDateTime::fromMSecsSinceEpoch(modifiedMsecs);
    // Only the part after the last dot counts: "a.tar.gz" gives "gz" and so "archive". A name
    // without a dot becomes "other".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    info.fileType = fileTypeForSuffix(dot < 0 ? QString() : name.mid(dot + 1));
    info.target = target;
    QMutexLocker locker(&m_resultsLock);
    m_results.append(info);
    m_totalSize += size;
    // Emitted with the results lock held. A directly connected receiver must not call results(),
    // totalSize(), folderTree() or deleteFile(), because the mutex is not recursive and the thread
    // would block itself.
    Q_EMIT fileFound(info);
}

bool LargeFileScanner::deleteFile(const QString& filePath, SafeDelete::Disposal disposal, SafeDelete::Status* status)
{
    SafeDelete::Target target;
    bool known = false;
    {
        QMutexLocker locker(&m_resultsLock);
        // The target is copied out so that the lock is free during the deletion, which may take
        // long and would otherwise hold up a running scan.
        for (const LargeFileInfo& info : std::as_const(m_results)) {
            if (info.filePath == filePath) {
                target = info.target;
                known = true;
                break;
            }
        }
    }
    // A path that is not among the results has no recorded chain; the file
    // as it stands now is all there is to check against.
    if (!known)
        target = SafeDelete::locate(filePath);

    const SafeDelete::Outcome outcome = SafeDelete::dispose(target, false, disposal);
    if (status)
        *status = outcome.status;
    // On failure the list, the total and the tree stay as they were, as the file is still taken to
    // exist.
    if (!outcome.ok()) {
        if (outcome.status == SafeDelete::Status::Changed)
            Logger::instance()->warning(QStringLiteral("Skipped path that changed since the scan: %1").arg(filePath));
        if (outcome.status == SafeDelete::Status::Refused)
            Logger::instance()->warning(QStringLiteral("The Recycle Bin did not take: %1").arg(filePath));
        else
            Logger::instance()->error(QStringLiteral("Failed to delete file: %1").arg(filePath));
        return false;
    }
    Logger::instance()->info((disposal == SafeDelete::Disposal::Trash ? QStringLiteral("Moved to the Recycle Bin: %1")
                                                                      : QStringLiteral("Deleted file: %1"))
                                 .arg(filePath));
    QMutexLocker locker(&m_resultsLock);
    // Searched again by path, since the list may have changed while the lock was free. A path that
    // was not among the results changes nothing here.
    for (qsizetype i = 0; i < m_results.size(); ++i) {
        if (m_results.at(i).filePath == filePath) {
            // The total and the tree are adjusted first, because both read the entry that removeAt
            // then destroys.
            m_totalSize -= m_results.at(i).size;
            m_tree.removeFile(m_results.at(i).folderPath, m_results.at(i).size);
            m_results.removeAt(i);
            break;
        }
    }
    return true;
}

FolderTree LargeFileScanner::folderTree() const
{
    // The copy shares its data with m_tree until one of them changes, so the lock is held briefly
    // and later deletions do not alter the caller's tree.
    QMutexLocker locker(&m_resultsLock);
    return m_tree;
}
