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

bool parseSize(const QString& text, qint64* bytes)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)([KMG]?)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const qint64 number = match.captured(1).toLongLong(&ok);
    if (!ok)
        return false;
    const QChar unit = match.captured(2).isEmpty() ? QChar() : match.captured(2).at(0).toUpper();
    const int shift = unit == QLatin1Char('K') ? 10 : unit == QLatin1Char('M') ? 20 : unit == QLatin1Char('G') ? 30 : 0;
    if (number > (std::numeric_limits<qint64>::max() >> shift))
        return false;
    *bytes = number << shift;
    return true;
}

} // namespace

ScanLargeCommand::ScanLargeCommand()
    : Command("scan", {QStringLiteral("large")}, "PATH... [--min-size SIZE] [--json]",
              "Lists the files below the folders of at least the minimum size, largest first. Deletes nothing.",
              {QStringLiteral("json"), QStringLiteral("min-size")})
{
}

int ScanLargeCommand::execute(const Invocation& call)
{
    const QStringList paths = call.arguments();
    if (paths.isEmpty())
        return usageError(QStringLiteral("\"scan large\" needs at least one folder"));
    QStringList folders;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir())
            return usageError(QStringLiteral("not a folder: %1").arg(path));
        folders << info.absoluteFilePath();
    }

    LargeFileScanner scanner;
    scanner.setScanPaths(folders);
    if (call.isSet("min-size")) {
        qint64 minSize = 0;
        if (!parseSize(call.value("min-size"), &minSize))
            return usageError(QStringLiteral("bad size: %1").arg(call.value("min-size")));
        scanner.setMinSize(minSize);
    }

    QEventLoop loop;
    QObject::connect(&scanner, &LargeFileScanner::scanProgress, &loop,
                     [](int, const QString& folder, int found, qint64) { Console::progress(found, 0, folder); });
    QObject::connect(&scanner, &LargeFileScanner::scanFinished, &loop, &QEventLoop::quit);
    scanner.startScan();
    loop.exec();
    Console::endProgress();

    QList<LargeFileInfo> files = scanner.results();
    std::stable_sort(files.begin(), files.end(),
                     [](const LargeFileInfo& a, const LargeFileInfo& b) { return a.size > b.size; });
    Console::out(call.isSet("json") ? Output::largeJson(files) : Output::largeText(files));
    return Success;
}

} // namespace Cli
