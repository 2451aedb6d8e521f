#pragma once

#include "engine/safedelete.h"
#include "largefiles/foldertree.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <utility>

class QThread;

// One file found by a large file scan.
struct LargeFileInfo
{
    QString filePath;
    QString fileName;
    QString folderPath;
    qint64 size = 0;
    QDateTime lastModified;
    QString fileType; // "video", "audio", "archive", "image", "document" or "other"
    // Where the scan found the file; deletion refuses to act when anything on
    // the way there is not what the scan saw.
    SafeDelete::Target target;
};

Q_DECLARE_METATYPE(LargeFileInfo)

// Searches folder trees on a worker thread for files of at least a minimum
// size, and deletes single files of the result on request.
class LargeFileScanner : public QObject
{
    Q_OBJECT

public:
    explicit LargeFileScanner(QObject* parent = nullptr);
    ~LargeFileScanner() override;

    void setScanPaths(const QStringList& paths);
    void setMinSize(qint64 bytes);
    QStringList scanPaths() const;
    qint64 minSize() const { return m_minSize.load(); }
    bool isScanning() const { return m_scanning.load(); }

    void startScan();
    void cancel();
    // Meant for use after scanFinished.
    QList<LargeFileInfo> results() const;
    qint64 totalSize() const;
    // Deletes the file or moves it to the Recycle Bin, after the checks of
    // safe deletion against what the scan saw; *status says how it went
    // (Refused: the bin would not take it, nothing happened).
    bool deleteFile(const QString& filePath, SafeDelete::Disposal disposal = SafeDelete::Disposal::Delete,
                    SafeDelete::Status* status = nullptr);
    // Every folder the last scan walked with the size and count of all files
    // below it, whatever their size; empty while scanning or when turned off.
    FolderTree folderTree() const;
    // On by default; off, a scan keeps the found files only.
    void setCollectFolderTotals(bool on) { m_collectTotals = on; }

    // Class of a file by its suffix, compared in lower case.
    static QString fileTypeForSuffix(const QString& suffix);
    // Recycle bin, volume information and the Windows component stores, with
    // '/' and '\' counting alike.
    static bool isExcludedPath(const QString& path);
    // Whether a file of that name, in a folder that is not excluded, could
    // still be excluded by its own name; when not, its folder decides.
    static bool nameMayBeExcluded(const QString& name);

public Q_SLOTS:
    void doScan();

Q_SIGNALS:
    void scanStarted();
    void scanProgress(int percent, const QString& currentPath, int foundCount, qint64 totalSize);
    void scanFinished(int totalFound, qint64 totalSize);
    void fileFound(const LargeFileInfo& fileInfo);

private:
    class Visitor;
    friend class Visitor;

    void scanPath(const QString& path, qint64 minSize, FolderTotals* totals);
    // Number of results and their total size, read together.
    std::pair<int, qint64> counts() const;
    void addResult(const QString& path, const QString& name, qint64 size, qint64 modifiedMsecs,
                   const SafeDelete::Target& target);
    void onWorkerFinished(quint64 scan);

    QThread* m_worker = nullptr;
    quint64 m_scanSerial = 0; // counts startScan() calls that started a scan
    // The settings have a lock of their own, so that setting them never
    // waits for a receiver of fileFound.
    mutable QMutex m_settingsLock;
    QStringList m_scanPaths;
    std::atomic<qint64> m_minSize{104857600};
    QList<LargeFileInfo> m_results;
    std::atomic<bool> m_scanning{false};
    std::atomic<bool> m_cancelled{false};
    mutable QMutex m_resultsLock;
    std::atomic<int> m_scannedCount{0};
    qint64 m_totalSize = 0;
    FolderTree m_tree;   // guarded by m_resultsLock
    std::atomic<bool> m_collectTotals{true};
};
