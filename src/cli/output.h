#pragma once

#include "engine/cleanallsequence.h"
#include "engine/scanresult.h"
#include "largefiles/foldertree.h"
#include "largefiles/largefilescanner.h"
#include "startup/startupmanager.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the command-line program writes: results to standard output,
// messages and the progress line to standard error.
namespace Console {

void out(const QString& text);
// Text already in UTF-8, the same way.
void outUtf8(const QByteArray& bytes);
// Why writing the results failed (a full disk, a closed pipe); empty while
// every write went through.
QString outputError();
void error(const QString& line);
// Text for standard error as it stands, without the program's prefix.
void usage(const QString& text);
// One updating line, only when standard error is a terminal.
void progress(int current, int total, const QString& what);
void endProgress();
// The engines' diagnostic console lines and the log echo stay out of the
// terminal; warnings still show. QUILLMONT_CLI_DEBUG=1 keeps everything.
void quietDiagnostics(const QProcessEnvironment& environment);

} // namespace Console

// Text and JSON renderings of what the engines produced. The scan, plan and
// clean documents are written to standard output as they are made.
namespace Output {

struct CleanTotals
{
    int cleaned = 0;
    int failed = 0;
    qint64 freed = 0;
    QString backupPath;
    QList<CleanEngine::Failure> failures; // every entry not removed, with why
    QString disposal = QStringLiteral("delete"); // or "trash"
    int refused = 0;                             // files the Recycle Bin did not take, left as they were
};

QString scanText(const QString& engine, const ScanResult& result, bool items);
void scanJson(const QString& engine, const ScanResult& result, bool items);
QString planText(const QString& engine, const ScanResult& result);
// skippedBrowsers: the keys of the browsers left out because they ran.
void planJson(const QString& engine, const ScanResult& result, const QStringList& skippedBrowsers);
QString cleanText(const QString& engine, const CleanTotals& totals);
void cleanJson(const QString& engine, const ScanResult& result, const CleanTotals& totals,
                  const QStringList& skippedBrowsers);

// The engines of a clean all, in the order they run.
struct EngineResult
{
    QString engine;
    const ScanResult* result = nullptr;
    QString disposal = QStringLiteral("delete");
    int refused = 0; // after the clean
};

QString planAllText(const QList<EngineResult>& engines);
void planAllJson(const QList<EngineResult>& engines, const QStringList& skippedBrowsers);
QString cleanAllText(const QList<EngineResult>& engines, const CleanAllSequence::Summary& summary);
void cleanAllJson(const QList<EngineResult>& engines, const CleanAllSequence::Summary& summary,
                     const QStringList& skippedBrowsers);

QString largeText(const QList<LargeFileInfo>& files);
QString largeJson(const QList<LargeFileInfo>& files);
// The largest folders first, depth levels below each root.
QString folderTreeText(const FolderTree& tree, int depth);
QString folderTreeJson(const FolderTree& tree, int depth);
QString startupText(const QList<InstalledApp>& apps, const QList<StartupEntry>& entries);
QString startupJson(const QList<InstalledApp>& apps, const QList<StartupEntry>& entries);
QString removedText(const StartupEntry& entry, const QString& backupPath);
QString removedJson(const StartupEntry& entry, const QString& backupPath);

} // namespace Output
