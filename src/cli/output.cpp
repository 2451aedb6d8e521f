#include "cli/output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
// Q_OS_WIN is defined by Qt's headers, so this choice has to come after a Qt include.
#define QM_ISATTY(fd) _isatty(fd)
#define QM_FILENO(f) _fileno(f)
#else
#include <unistd.h>
#define QM_ISATTY(fd) isatty(fd)
#define QM_FILENO(f) fileno(f)
#endif

namespace Console {
namespace {

// True while an unfinished progress line stands on the terminal. The other writers call
// endProgress first, so their text doesn't run on from it.
bool s_progressShown = false;
// Holds the first failure on standard output and is never cleared; main reads it after the run to
// turn a success into a failing status.
QString s_outputError;

bool stderrIsTerminal()
{
    // Asked once and kept, because progress may be called very often.
    static const bool terminal = QM_ISATTY(QM_FILENO(stderr)) != 0;
    return terminal;
}

void write(FILE* stream, const QByteArray& bytes)
{
    // Cleared first, so that an error number left by some earlier call is not reported as the
    // cause of this write's failure.
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    // The flush comes first in the condition, so it runs even after a short write. A failure
    // counts only on standard output, and only the first one is kept, since later ones tend to be
    // consequences of it.
    if ((!std::fflush(stream) && written) || stream != stdout || !s_outputError.isEmpty())
        return;
    // A stream can fail without setting errno; the fixed text keeps the stored error from being
    // empty, which would read as success.
    s_outputError = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("write failed");
}

void write(FILE* stream, const QString& text)
{
    write(stream, text.toUtf8());
}

// Installed by quietDiagnostics. Debug and info messages are dropped; warnings and worse go out as
// bare lines without Qt's own pattern.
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

void outUtf8(const QByteArray& bytes)
{
    endProgress();
    write(stdout, bytes);
}

void error(const QString& line)
{
    endProgress();
    // The line break is added only where the caller gave none, so a text that already ends in one
    // gets no blank line after it.
    write(stderr, QStringLiteral("quillmont-cli: ") + line + (line.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n")));
}

void usage(const QString& text)
{
    endProgress();
    write(stderr, text);
}

// Redraws one line in place. Nothing is written when standard error is redirected, which keeps
// control codes out of log files. A total of zero or less means unknown, so only the running count
// is shown.
void progress(int current, int total, const QString& what)
{
    if (!stderrIsTerminal())
        return;
    // The free text is filled in last, so a "%1" inside a path is not replaced by a later arg
    // call.
    QString line = total > 0 ? QStringLiteral("[%1/%2] %3").arg(current).arg(total).arg(what)
                             : QStringLiteral("[%1] %2").arg(current).arg(what);
    // 37 + 3 + 38 makes 78 characters, short enough for one row of an 80-column terminal. A line
    // of 100 loses 25 from its middle and keeps the start with the counter and the end of the
    // path. A wrapped line could not be wiped by the erase code, which clears a single row.
    if (line.size() > 78)
        line = line.left(37) + QStringLiteral("...") + line.right(38);
    // The carriage return goes back to the first column and the escape code erases to the end of
    // the row, so a shorter line leaves no tail of a longer one.
    write(stderr, QStringLiteral("\r\x1b[K") + line);
    s_progressShown = true;
}

// Wipes the progress line, if there is one. Calling it again costs nothing, which lets each writer
// call it without asking.
void endProgress()
{
    if (!s_progressShown)
        return;
    s_progressShown = false;
    write(stderr, QStringLiteral("\r\x1b[K"));
}

void quietDiagnostics(const QProcessEnvironment& environment)
{
    // An unset variable or one that is not a number converts to 0 and installs the filter; "1"
    // leaves Qt's own handler in place, while "yes" does not.
    if (environment.value(QStringLiteral("QUILLMONT_CLI_DEBUG")).toInt() == 0)
        qInstallMessageHandler(messageHandler);
}

} // namespace Console

namespace Output {
namespace {

QString riskText(int level)
{
    // A level without a label shows as a dash, so the column is never blank.
    const QString label = RiskLevel::label(level);
    return label.isEmpty() ? QStringLiteral("-") : label;
}

// A JSON object whose large members are written as they are reached: the
// small ones sit in scalars, the others write themselves. Keys come out in
// the order a QJsonObject gives them.
class JsonStream;
struct Doc
{
    QJsonObject scalars;
    // Each name must be absent from scalars: the writer merges both key lists, and a name in both
    // would come out twice. The callbacks run only when the document is written, so whatever they
    // capture by reference has to live until then.
    std::vector<std::pair<QString, std::function<void(JsonStream&)>>> streamed;
};

// Writes to standard output through a buffer, one line per array element.
class JsonStream
{
public:
    JsonStream() = default;
    // Ends the document with a line break and sends what is left in the buffer. Callers use a
    // temporary stream, so this happens at the end of the statement that writes the document; a
    // small one is not sent before that.
    ~JsonStream()
    {
        m_buffer += '\n';
        flush();
    }

    // Merges the names of both kinds of member, sorts them and writes each value in turn. A
    // streamed member may call back into this method, so documents nest while sharing one buffer.
    void object(const Doc& doc)
    {
        QList<QString> keys = doc.scalars.keys();
        for (const auto& member : doc.streamed)
            keys.append(member.first);
        std::sort(keys.begin(), keys.end());
        m_buffer += '{';
        bool first = true;
        for (const QString& key : std::as_const(keys)) {
            m_buffer += first ? "" : ",";
            first = false;
            // Keys are not escaped here, so they must hold no quotes, backslashes or control
            // characters. The documents built below use plain literals.
            m_buffer += '"' + key.toUtf8() + "\":";
            const auto streamed = std::find_if(doc.streamed.begin(), doc.streamed.end(),
                                               [&](const auto& member) { return member.first == key; });
            if (streamed != doc.streamed.end())
                streamed->second(*this);
            else
                value(doc.scalars.value(key));
        }
        m_buffer += '}';
    }

    // count elements, each written by element(i).
    void array(qsizetype count, const std::function<void(qsizetype)>& element)
    {
        // Two elements a and b come out as "[", "a,", "b" and "]" on four lines; an empty array
        // stays "[]" on one.
        m_buffer += '[';
        for (qsizetype i = 0; i < count; ++i) {
            m_buffer += i == 0 ? "\n" : ",\n";
            element(i);
            // Tested after each element, so the buffer can pass 1 MiB (1 << 20 bytes) by the size
            // of one element before it is sent. Flushing in the middle of the document is possible
            // because no position in the buffer is remembered from one element to the next.
            if (m_buffer.size() > (1 << 20))
                flush();
        }
        m_buffer += count > 0 ? "\n]" : "]";
    }

    // One item, written by hand: a QJsonObject per item costs more than the
    // scan. Keys in the order a QJsonObject would give them.
    void item(const CleanItem& item)
    {
        // The sorted order is spelled out by hand in these literals, so a new field has to be put
        // at its alphabetical place, with its comma.
        m_buffer += "{\"description\":";
        string(item.description);
        m_buffer += item.isDirectory ? ",\"isDirectory\":true,\"name\":" : ",\"isDirectory\":false,\"name\":";
        string(item.name);
        m_buffer += ",\"path\":";
        string(item.path);
        m_buffer += ",\"registryKey\":";
        string(item.registryKey);
        m_buffer += ",\"registryRoot\":";
        string(item.registryRoot);
        m_buffer += ",\"riskLevel\":" + QByteArray::number(item.riskLevel);
        m_buffer += item.selected ? ",\"selected\":true,\"size\":" : ",\"selected\":false,\"size\":";
        number(double(item.size));
        m_buffer += '}';
    }

    // Qt's own form of the value, so the document reads as before.
    void value(const QJsonValue& value)
    {
        // An object can be the root of a QJsonDocument, so it is written directly.
        if (value.isObject()) {
            m_buffer += QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
            return;
        }
        // A plain value cannot be a document root, so it is wrapped in an array and the two
        // brackets are cut off again: 5 becomes [5] and then 5.
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        m_buffer += wrapped.mid(1, wrapped.size() - 2);
    }

private:
    // As QJsonDocument writes a string; a lone surrogate is left to Qt.
    void string(const QString& text)
    {
        static const char hex[] = "0123456789abcdef";
        bool ascii = true;
        // Any surrogate, paired or not, such as an emoji in a file name, hands the whole text to
        // Qt. This check runs before the first byte is appended, so nothing has to be taken back.
        // The same pass learns whether the text is pure ASCII.
        for (const QChar c : text) {
            if (c.isSurrogate()) {
                value(QJsonValue(text));
                return;
            }
            ascii = ascii && c.unicode() < 0x80;
        }
        // ASCII text is read straight from the string, which saves a conversion for the usual path
        // or name.
        const QByteArray utf8 = ascii ? QByteArray() : text.toUtf8();
        const qsizetype length = ascii ? text.size() : utf8.size();
        // Room for the worst case, six bytes a character, cut back after.
        const qsizetype start = m_buffer.size();
        m_buffer.resize(start + 6 * length + 2);
        // Taken after the resize, which may move the buffer. Nothing may be appended through
        // m_buffer until the loop is done, or this pointer would dangle.
        char* out = m_buffer.data() + start;
        *out++ = '"';
        for (qsizetype i = 0; i < length; ++i) {
            const char c = ascii ? char(text.at(i).unicode()) : utf8.at(i);
            // Plain char may be signed, so a UTF-8 byte such as 0xc3 would compare as less than
            // 0x20. As unsigned it passes that test, and multi-byte characters are copied through
            // unchanged.
            const uchar u = uchar(c);
            if (c == '"' || c == '\\') {
                *out++ = '\\';
                *out++ = c;
            } else if (u >= 0x20) {
                *out++ = c;
            } else {
                *out++ = '\\';
                switch (c) {
                case '\b': *out++ = 'b'; break;
                case '\f': *out++ = 'f'; break;
                case '\n': *out++ = 'n'; break;
                case '\r': *out++ = 'r'; break;
                case '\t': *out++ = 't'; break;
                default:
                    *out++ = 'u';
                    *out++ = '0';
                    *out++ = '0';
                    *out++ = hex[u >> 4];
                    *out++ = hex[u & 0xf];
                }
            }
        }
        *out++ = '"';
        // Cuts the unused reserve, so the next append follows directly on the closing quote.
        m_buffer.resize(out - m_buffer.constData());
    }

    // Whole numbers that fit 64 bits as integers, as Qt writes them.
    void number(double d)
    {
        // 1024.0 is written as 1024, while 0.5 goes to Qt. The limits lie just inside the range of
        // qint64, about 9.22e18, since converting a larger double would be undefined. NaN fails
        // the first comparison and so also goes to Qt.
        if (d == std::floor(d) && d > -9.2e18 && d < 9.2e18)
            m_buffer += QByteArray::number(qint64(d));
        else
            value(QJsonValue(d));
    }

    void flush()
    {
        Console::outUtf8(m_buffer);
        m_buffer.resize(0); // keeps the room
    }

    QByteArray m_buffer;
};

// The callback keeps a reference to the category, so the Doc must be written while the category
// exists. The count and total size cover all its items, not only the selected ones.
Doc categoryDoc(const CleanCategory& category, bool items)
{
    Doc doc{QJsonObject{
                {QStringLiteral("id"), category.id},
                {QStringLiteral("name"), category.name},
                {QStringLiteral("description"), category.description},
                {QStringLiteral("riskLevel"), category.riskLevel},
                {QStringLiteral("selected"), category.selected},
                {QStringLiteral("count"), int(category.items.size())},
                {QStringLiteral("totalSize"), double(category.totalSize())},
                {QStringLiteral("selectedSize"), double(category.selectedSize())},
            },
            {}};
    // Without items the key is left out altogether rather than written as an empty array.
    if (items) {
        doc.streamed.emplace_back(QStringLiteral("items"), [&category](JsonStream& out) {
            out.array(category.items.size(), [&](qsizetype i) { out.item(category.items.at(i)); });
        });
    }
    return doc;
}

Doc resultDoc(const QString& engine, const ScanResult& result, bool items)
{
    const ScanResult::Totals all = result.totals(false);
    const ScanResult::Totals selected = result.totals(true);
    Doc doc{QJsonObject{
                {QStringLiteral("engine"), engine},
                {QStringLiteral("scanTime"), result.scanTime.toString(Qt::ISODateWithMs)},
                {QStringLiteral("totalCount"), all.count},
                {QStringLiteral("totalSize"), double(all.size)},
                {QStringLiteral("selectedCount"), selected.count},
                {QStringLiteral("selectedSize"), double(selected.size)},
            },
            {}};
    doc.streamed.emplace_back(QStringLiteral("categories"), [&result, items](JsonStream& out) {
        out.array(result.categories.size(), [&](qsizetype i) { out.object(categoryDoc(result.categories.at(i), items)); });
    });
    return doc;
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

// Extends the scan document, always with its items, by the outcome of the clean. The categories
// and selected figures still come from the scan result as passed in.
Doc cleanObject(const QString& engine, const ScanResult& result, const CleanTotals& totals)
{
    Doc doc = resultDoc(engine, result, true);
    QJsonObject& object = doc.scalars;
    object.insert(QStringLiteral("cleanedCount"), totals.cleaned);
    object.insert(QStringLiteral("failedCount"), totals.failed);
    object.insert(QStringLiteral("freedBytes"), double(totals.freed));
    object.insert(QStringLiteral("backupPath"), totals.backupPath);
    object.insert(QStringLiteral("failures"), failuresJson(totals.failures));
    object.insert(QStringLiteral("disposal"), totals.disposal);
    object.insert(QStringLiteral("refusedCount"), totals.refused);
    return doc;
}

Doc planObject(const QString& engine, const ScanResult& result)
{
    // Default totals give a dry run the same keys as a real clean; the extra dryRun flag tells the
    // two apart.
    Doc doc = cleanObject(engine, result, CleanTotals());
    doc.scalars.insert(QStringLiteral("dryRun"), true);
    return doc;
}

struct Selection
{
    int count = 0;
    qint64 size = 0;
};

// Sums what is selected over the engines. Each result pointer is followed unchecked, so none may
// be null.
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
Doc allObject(const QList<EngineResult>& engines, const CleanTotals& totals, const std::vector<Doc>& parts)
{
    // Selected figures are summed from the scans, whereas the cleaned ones come from the totals
    // handed in.
    const Selection selection = selectionOf(engines);
    Doc doc{QJsonObject{
        {QStringLiteral("engine"), QStringLiteral("all")},
        {QStringLiteral("selectedCount"), selection.count},
        {QStringLiteral("selectedSize"), double(selection.size)},
        {QStringLiteral("cleanedCount"), totals.cleaned},
        {QStringLiteral("failedCount"), totals.failed},
        {QStringLiteral("freedBytes"), double(totals.freed)},
        {QStringLiteral("backupPath"), totals.backupPath},
        {QStringLiteral("failures"), failuresJson(totals.failures)},
    }, {}};
    // Refers to the caller's vector, which must outlive the writing of this document; the callers
    // keep it as a local until then.
    doc.streamed.emplace_back(QStringLiteral("engines"), [&parts](JsonStream& out) {
        out.array(qsizetype(parts.size()), [&](qsizetype i) { out.object(parts[size_t(i)]); });
    });
    return doc;
}

// The engine's part of the run; null when it took none.
const CleanAllSequence::Part* partOf(const CleanAllSequence::Summary& summary, int slot)
{
    // The pointer leads into the summary and lasts only as long as that does.
    for (const CleanAllSequence::Part& part : summary.parts)
        if (part.slot == slot)
            return &part;
    return nullptr;
}

CleanTotals partTotals(const CleanAllSequence::Summary& summary, const CleanAllSequence::Part* part)
{
    // Only the registry part carries the backup path, so the other engines do not claim a backup.
    // The part must not be null. Disposal and refused counts are not in it; callers add them from
    // the EngineResult.
    const QString backup = part->slot == CleanAllSequence::Registry ? summary.backupPath : QString();
    return {part->cleaned, part->failed, part->freed, backup, part->failures};
}

// The browsers whose data a clean left out because they ran; only the
// documents of cleans that take browsers in have the list.
void noteSkippedBrowsers(const QString& engine, const QStringList& keys, QJsonObject* object)
{
    // In these two cases the key is written even when the list is empty, so a reader can tell
    // "none skipped" from "does not apply".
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
    // These two members appear only when they have a value, so readers must not expect them in
    // every entry.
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
    const ScanResult::Totals all = result.totals(false);
    const ScanResult::Totals selected = result.totals(true);
    text += QStringLiteral("Total: %1 items, %2; selected %3 items, %4\n")
                .arg(all.count)
                .arg(formatSizeEnglish(all.size))
                .arg(selected.count)
                .arg(formatSizeEnglish(selected.size));
    return text;
}

void scanJson(const QString& engine, const ScanResult& result, bool items)
{
    JsonStream().object(resultDoc(engine, result, items));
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
    const ScanResult::Totals selected = result.totals(true);
    text += QStringLiteral("Total: %1 items, %2\n").arg(selected.count).arg(formatSizeEnglish(selected.size));
    return text;
}

void planJson(const QString& engine, const ScanResult& result, const QStringList& skippedBrowsers)
{
    Doc doc = planObject(engine, result);
    noteSkippedBrowsers(engine, skippedBrowsers, &doc.scalars);
    JsonStream().object(doc);
}

// Serves a single engine as well as the closing line of a run over all of them; the parts after
// the first line appear only when there is something to tell.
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

void cleanJson(const QString& engine, const ScanResult& result, const CleanTotals& totals,
               const QStringList& skippedBrowsers)
{
    Doc doc = cleanObject(engine, result, totals);
    noteSkippedBrowsers(engine, skippedBrowsers, &doc.scalars);
    JsonStream().object(doc);
}

QString planAllText(const QList<EngineResult>& engines)
{
    QString text;
    for (const EngineResult& engine : engines)
        text += planText(engine.engine, *engine.result);
    const Selection selection = selectionOf(engines);
    return text + QStringLiteral("Total of all: %1 items, %2\n").arg(selection.count).arg(formatSizeEnglish(selection.size));
}

void planAllJson(const QList<EngineResult>& engines, const QStringList& skippedBrowsers)
{
    // Has to stay in scope until the last statement here, because the combined document only
    // refers to it.
    std::vector<Doc> parts;
    for (const EngineResult& engine : engines)
        parts.push_back(planObject(engine.engine, *engine.result));
    Doc doc = allObject(engines, CleanTotals(), parts);
    doc.scalars.insert(QStringLiteral("dryRun"), true);
    noteSkippedBrowsers(QStringLiteral("all"), skippedBrowsers, &doc.scalars);
    JsonStream().object(doc);
}

// The position in the list is matched with the slot number of a part, so the engines must come in
// the order of the sequence's slots. The first matching case wins: no part, skipped, error, then
// the real totals.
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
    // The closing line gets no backup path and no failures, since these were already printed under
    // their engines.
    return text + cleanText(QStringLiteral("all"), {summary.cleaned, summary.failed, summary.freed, QString(), {}});
}

void cleanAllJson(const QList<EngineResult>& engines, const CleanAllSequence::Summary& summary,
                  const QStringList& skippedBrowsers)
{
    std::vector<Doc> parts;
    for (int slot = 0; slot < engines.size(); ++slot) {
        const CleanAllSequence::Part* part = partOf(summary, slot);
        // An engine without a part still gets a full document with default totals, so the array
        // has one element per engine and its status says why nothing was cleaned.
        CleanTotals totals = part ? partTotals(summary, part) : CleanTotals();
        totals.disposal = engines[slot].disposal;
        totals.refused = engines[slot].refused;
        Doc doc = cleanObject(engines[slot].engine, *engines[slot].result, totals);
        QJsonObject& object = doc.scalars;
        // Tested in the same order as in the text form, so both give an engine the same outcome.
        object.insert(QStringLiteral("status"), !part                   ? QStringLiteral("notSelected")
                                                : part->skipped         ? QStringLiteral("skipped")
                                                : !part->error.isEmpty() ? QStringLiteral("error")
                                                                         : QStringLiteral("cleaned"));
        object.insert(QStringLiteral("error"), part ? part->error : QString());
        // The reference called object points into doc, so it must not be used after this move.
        parts.push_back(std::move(doc));
    }
    // Gathers the failures of all parts for the top level; each engine's document lists its own as
    // well.
    QList<CleanEngine::Failure> failures;
    for (const CleanAllSequence::Part& part : summary.parts)
        failures += part.failures;
    Doc doc = allObject(engines, {summary.cleaned, summary.failed, summary.freed, summary.backupPath, failures}, parts);
    noteSkippedBrowsers(QStringLiteral("all"), skippedBrowsers, &doc.scalars);
    JsonStream().object(doc);
}

// Keeps the order of the list and sums the sizes along the way for the last line.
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
    // Built whole in memory and returned, unlike the streamed scan documents.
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
    // The counter is used again for the second table, so it has to start from zero.
    on = 0;
    for (const StartupEntry& entry : entries) {
        // Commands can contain "%1" themselves; filling all places in one call keeps such text as
        // it is.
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
    // A std::function, captured by reference, lets the lambda call itself by name. A parent is
    // written before its children, and each level indents by two spaces. Roots show their full
    // path, deeper folders only their name.
    const std::function<void(int, int)> add = [&](int index, int level) {
        const FolderTree::Node& node = tree.node(index);
        text += QStringLiteral("%1 %2 files  %3%4\n")
                    .arg(sizeColumn(node.bytes))
                    .arg(node.files, 8)
                    .arg(QString(level * 2, QLatin1Char(' ')),
                         level == 0 ? tree.path(index) : node.name);
        // A depth of 0 lists the roots alone; a depth of 1 adds their direct children.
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
        // At the depth limit the children array is written empty even if the folder has some. The
        // depth in the outer object lets a reader tell this cut from a folder without children.
        if (level < depth)
            for (int child : node.children)
                children.append(nodeJson(child, level + 1));
        // Unlike the text form, each node carries its full path.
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
