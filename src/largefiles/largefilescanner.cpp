#include "largefiles/largefilescanner.h"

#include "core/logger.h"
#include "engine/scanresult.h"
#include "largefiles/filewalk.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QThread>

#include <memory>

namespace {

// The walk is bound by system calls, which scale well across threads; past
// this the gain is small and the machine gets crowded.
constexpr int maxWalkThreads = 8;

const int s_largeFileInfoType = qRegisterMetaType<LargeFileInfo>("LargeFileInfo");

const QHash<QString, QString>& suffixClasses()
{
    static const QHash<QString, QString> classes = [] {
        const struct {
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
    return suffixClasses().value(suffix.toLower(), QStringLiteral("other"));
}

namespace {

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

    const quint64 scan = ++m_scanSerial;
    QThread* worker = QThread::create([this] { doScan(); });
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
    if (m_cancelled)
        return;
    const auto [found, total] = counts();
    Q_EMIT scanFinished(found, total);
}

void LargeFileScanner::cancel()
{
    m_cancelled = true;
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
        const bool countHere = totals && counted.contains(QDir::cleanPath(QDir(path).absolutePath()));
        scanPath(path, minSize, countHere ? totals.get() : nullptr);
    }
    if (totals && !m_cancelled) {
        FolderTree tree = FolderTree::build(totals->take(), counted);
        QMutexLocker locker(&m_resultsLock);
        m_tree = std::move(tree);
    }
    const auto [found, total] = counts();
    Logger::instance()->info(QStringLiteral("Scan completed. Found %1 files, total size: %2").arg(found).arg(formatSize(total)));
}

// Receives the walk's files, possibly on several threads at once.
class LargeFileScanner::Visitor : public FileWalk::Visitor
{
public:
    Visitor(LargeFileScanner& scanner, qint64 minSize, FolderTotals* totals)
        : m_scanner(scanner), m_minSize(minSize), m_totals(totals)
    {
    }

    bool stopRequested() const override { return m_scanner.m_cancelled.load(std::memory_order_relaxed); }

    void file(const FileWalk::File& file) override
    {
        const int count = ++m_scanner.m_scannedCount;
        const bool large = file.size >= m_minSize;
        const bool report = count % 100 == 0;
        // Most files are neither: without folder totals they cost no path
        // and no name, and with them only the name.
        if (!large && !report && !m_totals)
            return;
        const QString name = file.name();
        if (!large && !report) {
            if (!nameMayBeExcluded(name) || !isExcludedPath(file.path()))
                m_totals->add(file.folder, file.size);
            return;
        }
        const QString path = file.folder.endsWith(QLatin1Char('/')) ? file.folder + name
                                                                      : file.folder + QLatin1Char('/') + name;
        if (isExcludedPath(path))
            return;
        if (m_totals)
            m_totals->add(file.folder, file.size);
        if (large)
            m_scanner.addResult(path, name, file.folder, file.size, file.modifiedMsecs);
        if (report) {
            const auto [found, total] = m_scanner.counts();
            Q_EMIT m_scanner.scanProgress(0, file.folder, found, total);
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
    Visitor visitor(*this, minSize, totals);
    FileWalk::walk(path, visitor, qBound(1, QThread::idealThreadCount(), maxWalkThreads));
}

void LargeFileScanner::addResult(const QString& path, const QString& name, const QString& folder, qint64 size,
                                 qint64 modifiedMsecs)
{
    LargeFileInfo info;
    info.filePath = path;
    info.fileName = name;
    info.folderPath = folder;
    info.size = size;
    info.lastModified = QDateTime::fromMSecsSinceEpoch(modifiedMsecs);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    info.fileType = fileTypeForSuffix(dot < 0 ? QString() : name.mid(dot + 1));
    info.holder = SafeDelete::identify(folder);
    QMutexLocker locker(&m_resultsLock);
    m_results.append(info);
    m_totalSize += size;
    Q_EMIT fileFound(info);
}

bool LargeFileScanner::deleteFile(const QString& filePath)
{
    FolderIdentity holder;
    bool known = false;
    {
        QMutexLocker locker(&m_resultsLock);
        for (const LargeFileInfo& info : std::as_const(m_results)) {
            if (info.filePath == filePath) {
                holder = info.holder;
                known = true;
                break;
            }
        }
    }
    // A path that is not among the results has no recorded folder; its
    // folder as it stands now is all there is to check against.
    if (!known)
        holder = SafeDelete::identify(QFileInfo(filePath).absolutePath());

    const SafeDelete::Outcome outcome = SafeDelete::removeFile(filePath, holder);
    if (!outcome.ok()) {
        Logger::instance()->error(QStringLiteral("Failed to delete file: %1").arg(filePath));
        return false;
    }
    Logger::instance()->info(QStringLiteral("Deleted file: %1").arg(filePath));
    QMutexLocker locker(&m_resultsLock);
    for (qsizetype i = 0; i < m_results.size(); ++i) {
        if (m_results.at(i).filePath == filePath) {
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
    QMutexLocker locker(&m_resultsLock);
    return m_tree;
}
