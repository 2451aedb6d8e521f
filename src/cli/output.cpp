#include "cli/output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#define QM_ISATTY(fd) _isatty(fd)
#define QM_FILENO(f) _fileno(f)
#else
#include <unistd.h>
#define QM_ISATTY(fd) isatty(fd)
#define QM_FILENO(f) fileno(f)
#endif

namespace Console {
namespace {

bool s_progressShown = false;
QString s_outputError;

bool stderrIsTerminal()
{
    static const bool terminal = QM_ISATTY(QM_FILENO(stderr)) != 0;
    return terminal;
}

void write(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    if ((!std::fflush(stream) && written) || stream != stdout || !s_outputError.isEmpty())
        return;
    s_outputError = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("write failed");
}

void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    endProgress();
    write(stderr, message + QLatin1Char('\n'));
}

} // namespace

QString outputError()
{
    return s_outputError;
}

void out(const QString& text)
{
    endProgress();
    write(stdout, text);
}

void error(const QString& line)
{
    endProgress();
    write(stderr, QStringLiteral("quillmont-cli: ") + line + (line.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n")));
}

void usage(const QString& text)
{
    endProgress();
    write(stderr, text);
}

void progress(int current, int total, const QString& what)
{
    if (!stderrIsTerminal())
        return;
    QString line = total > 0 ? QStringLiteral("[%1/%2] %3").arg(current).arg(total).arg(what)
                             : QStringLiteral("[%1] %2").arg(current).arg(what);
    if (line.size() > 78)
        line = line.left(37) + QStringLiteral("...") + line.right(38);
    write(stderr, QStringLiteral("\r\x1b[K") + line);
    s_progressShown = true;
}

void endProgress()
{
    if (!s_progressShown)
        return;
    s_progressShown = false;
    write(stderr, QStringLiteral("\r\x1b[K"));
}

void quietDiagnostics(const QProcessEnvironment& environment)
{
    if (environment.value(QStringLiteral("QUILLMONT_CLI_DEBUG")).toInt() == 0)
        qInstallMessageHandler(messageHandler);
}

} // namespace Console

namespace Output {
namespace {

QString riskText(int level)
{
    const QString label = RiskLevel::label(level);
    return label.isEmpty() ? QStringLiteral("-") : label;
}

QJsonObject itemJson(const CleanItem& item)
{
    return QJsonObject{
        {QStringLiteral("name"), item.name},
        {QStringLiteral("path"), item.path},
        {QStringLiteral("size"), double(item.size)},
        {QStringLiteral("selected"), item.selected},
        {QStringLiteral("riskLevel"), item.riskLevel},
        {QStringLiteral("isDirectory"), item.isDirectory},
        {QStringLiteral("description"), item.description},
        {QStringLiteral("registryRoot"), item.registryRoot},
        {QStringLiteral("registryKey"), item.registryKey},
    };
}

QJsonObject resultJson(const QString& engine, const ScanResult& result, bool items)
{
    QJsonArray categories;
    for (const CleanCategory& category : result.categories) {
        QJsonObject object{
            {QStringLiteral("id"), category.id},
            {QStringLiteral("name"), category.name},
            {QStringLiteral("description"), category.description},
            {QStringLiteral("riskLevel"), category.riskLevel},
            {QStringLiteral("selected"), category.selected},
            {QStringLiteral("count"), int(category.items.size())},
            {QStringLiteral("totalSize"), double(category.totalSize())},
            {QStringLiteral("selectedSize"), double(category.selectedSize())},
        };
        if (items) {
            QJsonArray list;
            for (const CleanItem& item : category.items)
                list.append(itemJson(item));
            object.insert(QStringLiteral("items"), list);
        }
        categories.append(object);
    }
    return QJsonObject{
        {QStringLiteral("engine"), engine},
        {QStringLiteral("scanTime"), result.scanTime.toString(Qt::ISODateWithMs)},
        {QStringLiteral("totalCount"), result.totalCount()},
        {QStringLiteral("totalSize"), double(result.totalSize())},
        {QStringLiteral("selectedCount"), result.selectedCount()},
        {QStringLiteral("selectedSize"), double(result.selectedSize())},
        {QStringLiteral("categories"), categories},
    };
}

QString toText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString sizeColumn(qint64 bytes)
{
    return formatSizeEnglish(bytes).rightJustified(10);
}

QJsonArray failuresJson(const QList<CleanEngine::Failure>& list)
{
    QJsonArray failures;
    for (const CleanEngine::Failure& failure : list)
        failures.append(QJsonObject{{QStringLiteral("path"), failure.path}, {QStringLiteral("reason"), failure.reason}});
    return failures;
}

QJsonObject cleanObject(const QString& engine, const ScanResult& result, const CleanTotals& totals)
{
    QJsonObject object = resultJson(engine, result, true);
    object.insert(QStringLiteral("cleanedCount"), totals.cleaned);
    object.insert(QStringLiteral("failedCount"), totals.failed);
    object.insert(QStringLiteral("freedBytes"), double(totals.freed));
    object.insert(QStringLiteral("backupPath"), totals.backupPath);
    object.insert(QStringLiteral("failures"), failuresJson(totals.failures));
    object.insert(QStringLiteral("disposal"), totals.disposal);
    object.insert(QStringLiteral("refusedCount"), totals.refused);
    return object;
}

QJsonObject planObject(const QString& engine, const ScanResult& result)
{
    QJsonObject object = cleanObject(engine, result, CleanTotals());
    object.insert(QStringLiteral("dryRun"), true);
    return object;
}

struct Selection
{
    int count = 0;
    qint64 size = 0;
};

Selection selectionOf(const QList<EngineResult>& engines)
{
    Selection selection;
    for (const EngineResult& engine : engines) {
        selection.count += engine.result->selectedCount();
        selection.size += engine.result->selectedSize();
    }
    return selection;
}

// The totals over every engine, with each engine's own document.
QJsonObject allObject(const QList<EngineResult>& engines, const CleanTotals& totals, const QJsonArray& parts)
{
    const Selection selection = selectionOf(engines);
    return QJsonObject{
        {QStringLiteral("engine"), QStringLiteral("all")},
        {QStringLiteral("selectedCount"), selection.count},
        {QStringLiteral("selectedSize"), double(selection.size)},
        {QStringLiteral("cleanedCount"), totals.cleaned},
        {QStringLiteral("failedCount"), totals.failed},
        {QStringLiteral("freedBytes"), double(totals.freed)},
        {QStringLiteral("backupPath"), totals.backupPath},
        {QStringLiteral("failures"), failuresJson(totals.failures)},
        {QStringLiteral("engines"), parts},
    };
}

// The engine's part of the run; null when it took none.
const CleanAllSequence::Part* partOf(const CleanAllSequence::Summary& summary, int slot)
{
    for (const CleanAllSequence::Part& part : summary.parts)
        if (part.slot == slot)
            return &part;
    return nullptr;
}

CleanTotals partTotals(const CleanAllSequence::Summary& summary, const CleanAllSequence::Part* part)
{
    const QString backup = part->slot == CleanAllSequence::Registry ? summary.backupPath : QString();
    return {part->cleaned, part->failed, part->freed, backup, part->failures};
}

// The browsers whose data a clean left out because they ran; only the
// documents of cleans that take browsers in have the list.
void noteSkippedBrowsers(const QString& engine, const QStringList& keys, QJsonObject* object)
{
    if (engine == QLatin1String("browser") || engine == QLatin1String("all"))
        object->insert(QStringLiteral("skippedBrowsers"), QJsonArray::fromStringList(keys));
}

QJsonObject entryJson(const StartupEntry& entry)
{
    QJsonObject object{
        {QStringLiteral("source"), StartupSources::id(entry.source)},
        {QStringLiteral("name"), entry.name},
        {QStringLiteral("displayName"), entry.displayName},
        {QStringLiteral("command"), entry.command},
        {QStringLiteral("exePath"), entry.exePath},
        {QStringLiteral("exists"), entry.exists},
        {QStringLiteral("enabled"), entry.enabled},
    };
    if (!entry.filePath.isEmpty())
        object.insert(QStringLiteral("filePath"), entry.filePath);
    if (!entry.keyName.isEmpty())
        object.insert(QStringLiteral("keyName"), entry.keyName);
    return object;
}

} // namespace

QString scanText(const QString& engine, const ScanResult& result, bool items)
{
    QString text = QStringLiteral("%1 scan, %2\n").arg(engine, result.scanTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    for (const CleanCategory& category : result.categories) {
        text += QStringLiteral("%1 %2 %3 items %4  selected %5  risk %6  %7\n")
                    .arg(category.selected ? QStringLiteral("[x]") : QStringLiteral("[ ]"),
                         category.id.leftJustified(28), QString::number(category.items.size()).rightJustified(6),
                         sizeColumn(category.totalSize()), formatSizeEnglish(category.selectedSize()),
                         riskText(category.riskLevel), category.name);
        if (!items)
            continue;
        for (const CleanItem& item : category.items) {
            text += QStringLiteral("      %1 %2 %3%4\n")
                        .arg(item.selected ? QStringLiteral("[x]") : QStringLiteral("[ ]"), sizeColumn(item.size),
                             item.path, item.description.isEmpty() ? QString() : QStringLiteral("  (") + item.description + QLatin1Char(')'));
        }
    }
    text += QStringLiteral("Total: %1 items, %2; selected %3 items, %4\n")
                .arg(result.totalCount())
                .arg(formatSizeEnglish(result.totalSize()))
                .arg(result.selectedCount())
                .arg(formatSizeEnglish(result.selectedSize()));
    return text;
}

QString scanJson(const QString& engine, const ScanResult& result, bool items)
{
    return toText(resultJson(engine, result, items));
}

QString planText(const QString& engine, const ScanResult& result)
{
    QString text = QStringLiteral("Would clean (%1, nothing deleted; add --yes to clean):\n").arg(engine);
    for (const CleanCategory& category : result.categories) {
        if (!category.selected || category.selectedCount() == 0)
            continue;
        text += QStringLiteral("  %1 %2 items %3  %4\n")
                    .arg(category.id.leftJustified(28), QString::number(category.selectedCount()).rightJustified(6),
                         sizeColumn(category.selectedSize()), category.name);
    }
    text += QStringLiteral("Total: %1 items, %2\n").arg(result.selectedCount()).arg(formatSizeEnglish(result.selectedSize()));
    return text;
}

QString planJson(const QString& engine, const ScanResult& result, const QStringList& skippedBrowsers)
{
    QJsonObject object = planObject(engine, result);
    noteSkippedBrowsers(engine, skippedBrowsers, &object);
    return toText(object);
}

QString cleanText(const QString& engine, const CleanTotals& totals)
{
    QString text = QStringLiteral("%1 clean: cleaned %2 items, freed %3, failed %4\n")
                       .arg(engine)
                       .arg(totals.cleaned)
                       .arg(formatSizeEnglish(totals.freed))
                       .arg(totals.failed);
    for (const CleanEngine::Failure& failure : totals.failures)
        text += QStringLiteral("  not removed: %1 (%2)\n").arg(failure.path, failure.reason);
    if (totals.disposal == QLatin1String("trash"))
        text += QStringLiteral("%1 clean: moved to the Recycle Bin; %2 refused by it and left as they were\n")
                    .arg(engine)
                    .arg(totals.refused);
    if (!totals.backupPath.isEmpty())
        text += QStringLiteral("Registry backup: %1\n").arg(totals.backupPath);
    return text;
}

QString cleanJson(const QString& engine, const ScanResult& result, const CleanTotals& totals,
                  const QStringList& skippedBrowsers)
{
    QJsonObject object = cleanObject(engine, result, totals);
    noteSkippedBrowsers(engine, skippedBrowsers, &object);
    return toText(object);
}

QString planAllText(const QList<EngineResult>& engines)
{
    QString text;
    for (const EngineResult& engine : engines)
        text += planText(engine.engine, *engine.result);
    const Selection selection = selectionOf(engines);
    return text + QStringLiteral("Total of all: %1 items, %2\n").arg(selection.count).arg(formatSizeEnglish(selection.size));
}

QString planAllJson(const QList<EngineResult>& engines, const QStringList& skippedBrowsers)
{
    QJsonArray parts;
    for (const EngineResult& engine : engines)
        parts.append(planObject(engine.engine, *engine.result));
    QJsonObject object = allObject(engines, CleanTotals(), parts);
    object.insert(QStringLiteral("dryRun"), true);
    noteSkippedBrowsers(QStringLiteral("all"), skippedBrowsers, &object);
    return toText(object);
}

QString cleanAllText(const QList<EngineResult>& engines, const CleanAllSequence::Summary& summary)
{
    QString text;
    for (int slot = 0; slot < engines.size(); ++slot) {
        const QString& name = engines[slot].engine;
        const CleanAllSequence::Part* part = partOf(summary, slot);
        if (!part)
            text += QStringLiteral("%1 clean: nothing selected\n").arg(name);
        else if (part->skipped)
            text += QStringLiteral("%1 clean: skipped, scanned again meanwhile\n").arg(name);
        else if (!part->error.isEmpty())
            text += QStringLiteral("%1 clean: not cleaned: %2\n").arg(name, part->error);
        else
        {
            CleanTotals totals = partTotals(summary, part);
            totals.disposal = engines[slot].disposal;
            totals.refused = engines[slot].refused;
            text += cleanText(name, totals);
        }
    }
    return text + cleanText(QStringLiteral("all"), {summary.cleaned, summary.failed, summary.freed, QString(), {}});
}

QString cleanAllJson(const QList<EngineResult>& engines, const CleanAllSequence::Summary& summary,
                     const QStringList& skippedBrowsers)
{
    QJsonArray parts;
    for (int slot = 0; slot < engines.size(); ++slot) {
        const CleanAllSequence::Part* part = partOf(summary, slot);
        CleanTotals totals = part ? partTotals(summary, part) : CleanTotals();
        totals.disposal = engines[slot].disposal;
        totals.refused = engines[slot].refused;
        QJsonObject object = cleanObject(engines[slot].engine, *engines[slot].result, totals);
        object.insert(QStringLiteral("status"), !part                   ? QStringLiteral("notSelected")
                                                : part->skipped         ? QStringLiteral("skipped")
                                                : !part->error.isEmpty() ? QStringLiteral("error")
                                                                         : QStringLiteral("cleaned"));
        object.insert(QStringLiteral("error"), part ? part->error : QString());
        parts.append(object);
    }
    QList<CleanEngine::Failure> failures;
    for (const CleanAllSequence::Part& part : summary.parts)
        failures += part.failures;
    QJsonObject object = allObject(engines, {summary.cleaned, summary.failed, summary.freed, summary.backupPath, failures}, parts);
    noteSkippedBrowsers(QStringLiteral("all"), skippedBrowsers, &object);
    return toText(object);
}

QString largeText(const QList<LargeFileInfo>& files)
{
    QString text;
    qint64 total = 0;
    for (const LargeFileInfo& file : files) {
        text += QStringLiteral("%1  %2  %3\n").arg(sizeColumn(file.size), file.fileType.leftJustified(8), file.filePath);
        total += file.size;
    }
    text += QStringLiteral("Total: %1 files, %2\n").arg(files.size()).arg(formatSizeEnglish(total));
    return text;
}

QString largeJson(const QList<LargeFileInfo>& files)
{
    QJsonArray list;
    qint64 total = 0;
    for (const LargeFileInfo& file : files) {
        list.append(QJsonObject{
            {QStringLiteral("path"), file.filePath},
            {QStringLiteral("name"), file.fileName},
            {QStringLiteral("folder"), file.folderPath},
            {QStringLiteral("size"), double(file.size)},
            {QStringLiteral("lastModified"), file.lastModified.toString(Qt::ISODate)},
            {QStringLiteral("type"), file.fileType},
        });
        total += file.size;
    }
    return toText(QJsonObject{
        {QStringLiteral("totalFound"), int(files.size())},
        {QStringLiteral("totalSize"), double(total)},
        {QStringLiteral("files"), list},
    });
}

QString startupText(const QList<InstalledApp>& apps, const QList<StartupEntry>& entries)
{
    QString text;
    int on = 0;
    for (const InstalledApp& app : apps) {
        text += QStringLiteral("%1 %2  %3\n")
                    .arg(app.inStartup ? QStringLiteral("[x]") : QStringLiteral("[ ]"), app.displayName, app.exePath);
        on += app.inStartup ? 1 : 0;
    }
    text += QStringLiteral("%1 programs, %2 start at log-on\n\n").arg(apps.size()).arg(on);
    on = 0;
    for (const StartupEntry& entry : entries) {
        text += QStringLiteral("%1 %2  %3  %4%5\n")
                    .arg(entry.enabled ? QStringLiteral("[x]") : QStringLiteral("[ ]"),
                         StartupSources::id(entry.source).leftJustified(14), entry.name, entry.command,
                         entry.exists ? QString() : QStringLiteral("  (file not found)"));
        on += entry.enabled ? 1 : 0;
    }
    text += QStringLiteral("%1 entries, %2 on\n").arg(entries.size()).arg(on);
    return text;
}

QString startupJson(const QList<InstalledApp>& apps, const QList<StartupEntry>& entries)
{
    QJsonArray appList;
    for (const InstalledApp& app : apps) {
        appList.append(QJsonObject{
            {QStringLiteral("keyName"), app.keyName},
            {QStringLiteral("displayName"), app.displayName},
            {QStringLiteral("exePath"), app.exePath},
            {QStringLiteral("displayIcon"), app.displayIcon},
            {QStringLiteral("publisher"), app.publisher},
            {QStringLiteral("inStartup"), app.inStartup},
        });
    }
    QJsonArray entryList;
    for (const StartupEntry& entry : entries)
        entryList.append(entryJson(entry));
    return toText(QJsonObject{{QStringLiteral("apps"), appList}, {QStringLiteral("entries"), entryList}});
}

QString removedText(const StartupEntry& entry, const QString& backupPath)
{
    return QStringLiteral("removed %1 \"%2\"; backup: %3\n")
        .arg(StartupSources::id(entry.source), entry.name, backupPath);
}

QString removedJson(const StartupEntry& entry, const QString& backupPath)
{
    return toText(QJsonObject{{QStringLiteral("removed"), entryJson(entry)}, {QStringLiteral("backupPath"), backupPath}});
}

QString folderTreeText(const FolderTree& tree, int depth)
{
    QString text;
    const std::function<void(int, int)> add = [&](int index, int level) {
        const FolderTree::Node& node = tree.node(index);
        text += QStringLiteral("%1 %2 files  %3%4\n")
                    .arg(sizeColumn(node.bytes))
                    .arg(node.files, 8)
                    .arg(QString(level * 2, QLatin1Char(' ')),
                         level == 0 ? tree.path(index) : node.name);
        if (level < depth)
            for (int child : node.children)
                add(child, level + 1);
    };
    for (int root : tree.roots())
        add(root, 0);
    return text;
}

QString folderTreeJson(const FolderTree& tree, int depth)
{
    const std::function<QJsonObject(int, int)> nodeJson = [&](int index, int level) {
        const FolderTree::Node& node = tree.node(index);
        QJsonArray children;
        if (level < depth)
            for (int child : node.children)
                children.append(nodeJson(child, level + 1));
        return QJsonObject{
            {QStringLiteral("path"), tree.path(index)},
            {QStringLiteral("size"), double(node.bytes)},
            {QStringLiteral("files"), double(node.files)},
            {QStringLiteral("children"), children},
        };
    };
    QJsonArray roots;
    for (int root : tree.roots())
        roots.append(nodeJson(root, 0));
    return toText(QJsonObject{{QStringLiteral("depth"), depth}, {QStringLiteral("roots"), roots}});
}

} // namespace Output
