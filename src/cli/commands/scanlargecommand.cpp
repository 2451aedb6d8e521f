/*
 * Lists large files, or folder totals with --tree, for the folders given as arguments. Folders and
 * options are checked before the scan starts, so a usage error costs no disk walk. One
 * LargeFileScanner serves both modes and runs while a local event loop waits for its finished
 * signal. The lists are then sorted or cut to depth here and in the output, not by the scanner.
 */
#include "cli/commands/commands.h"

#include "cli/cli.h"
#include "cli/output.h"
#include "largefiles/largefilescanner.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace Cli {
namespace {

// Takes digits with an optional K, M or G in either case, as powers of 1024: "10m" is 10 shifted
// by 20 bits, 10485760 bytes. "1.5G" and "10MB" do not match. bytes is written only on success.
bool parseSize(const QString& text, qint64* bytes)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)([KMG]?)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok = false;
    // The pattern sets no limit on digits, so the conversion itself can still overflow and must be
    // checked.
    const qint64 number = match.captured(1).toLongLong(&ok);
    if (!ok)
        return false;
    const QChar unit = match.captured(2).isEmpty() ? QChar() : match.captured(2).at(0).toUpper();
    const int shift = unit == QLatin1Char('K') ? 10 : unit == QLatin1Char('M') ? 20 : unit == QLatin1Char('G') ? 30 : 0;
    // Compared before shifting, since the shift could overflow. For G the limit is 8589934591; one
    // more is refused.
    if (number > (std::numeric_limits<qint64>::max() >> shift))
        return false;
    *bytes = number << shift;
    return true;
}

// At most four digits, so toInt cannot overflow; "0" is accepted, while "-1" and "10000" are not.
bool parseDepth(const QString& text, int* depth)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,4}$"));
    if (!pattern.match(text.trimmed()).hasMatch())
        return false;
    *depth = text.trimmed().toInt();
    return true;
}

} // namespace

ScanLargeCommand::ScanLargeCommand()
    : Command("scan", {QStringLiteral("large")},
              "PATH... [--min-size SIZE | --tree [--depth N]] [--exclude PATH_OR_PATTERN]... [--json]",
              "Lists the files below the folders of at least the minimum size, largest first. With --tree it "
              "prints the folders instead, each with the size and count of every file below it whatever its "
              "size, largest first, down to N levels below each PATH. Deletes nothing.",
              {QStringLiteral("json"), QStringLiteral("min-size"), QStringLiteral("tree"), QStringLiteral("depth"),
               QStringLiteral("exclude")})
{
}

int ScanLargeCommand::execute(const Invocation& call)
{
    const QStringList paths = call.arguments();
    if (paths.isEmpty())
        return usageError(QStringLiteral("\"scan large\" needs at least one folder"));
    // One bad path refuses the whole command, even when the others are folders.
    QStringList folders;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir())
            return usageError(QStringLiteral("not a folder: %1").arg(path));
        folders << info.absoluteFilePath();
    }

    const bool tree = call.isSet("tree");
    // Stays at 3 unless --depth is given. It is handed to the output functions alone, so folders
    // below that level still count in the totals.
    int depth = 3;
    if (!tree && call.isSet("depth"))
        return usageError(QStringLiteral("--depth applies to --tree only"));
    if (tree && call.isSet("min-size"))
        return usageError(QStringLiteral("--min-size does not apply to --tree, whose totals count every file"));
    if (call.isSet("depth") && !parseDepth(call.value("depth"), &depth))
        return usageError(QStringLiteral("bad depth: %1 (a whole number from 0)").arg(call.value("depth")));

    LargeFileScanner scanner;
    scanner.setScanPaths(folders);
    scanner.setCollectFolderTotals(tree);
    if (tree) {
        // The totals need no file list.
        scanner.setMinSize(std::numeric_limits<qint64>::max());
    } else if (call.isSet("min-size")) {
        qint64 minSize = 0;
        if (!parseSize(call.value("min-size"), &minSize))
            return usageError(QStringLiteral("bad size: %1").arg(call.value("min-size")));
        scanner.setMinSize(minSize);
    }

    // The scan reports through this loop; results and folderTree are read after exec returns.
    QEventLoop loop;
    QObject::connect(&scanner, &LargeFileScanner::scanProgress, &loop,
                     [](int, const QString& folder, int found, qint64) { Console::progress(found, 0, folder); });
    QObject::connect(&scanner, &LargeFileScanner::scanFinished, &loop, &QEventLoop::quit);
    scanner.startScan();
    loop.exec();
    Console::endProgress();

    if (tree) {
        const FolderTree folders = scanner.folderTree();
        Console::out(call.isSet("json") ? Output::folderTreeJson(folders, depth) : Output::folderTreeText(folders, depth));
        return Success;
    }
    QList<LargeFileInfo> files = scanner.results();
    // Descending by size; the stable sort keeps files of equal size in the order the scanner gave
    // them.
    std::stable_sort(files.begin(), files.end(),
                     [](const LargeFileInfo& a, const LargeFileInfo& b) { return a.size > b.size; });
    Console::out(call.isSet("json") ? Output::largeJson(files) : Output::largeText(files));
    return Success;
}

} // namespace Cli
