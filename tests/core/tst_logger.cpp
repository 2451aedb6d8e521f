/*
 * Drives the Logger singleton through its public calls and checks both of its outputs: the
 * console, caught by a Qt message handler, and the dated log file, read back from disk. Qt Test
 * runs the private slots in the order they are declared, and that order matters because the logger
 * carries its state from one test into the next. Log files go to sandbox folders that are emptied
 * before use.
 */
#include "core/logger.h"
#include "support/testmain.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
// A Qt message handler is a plain function without user data, so the list of the living capture is
// reached through this pointer. It is null while nothing is captured.
QStringList* s_console = nullptr;

void captureConsole(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (s_console)
        s_console->append(message);
}

// Collects what the logger echoes to the debug console while it lives.
struct ConsoleCapture
{
    // Captures must not nest: the inner destructor clears s_console, and the outer one would
    // collect nothing from then on. The replaced handler is not called meanwhile, so captured
    // messages do not reach the test output.
    ConsoleCapture() { s_console = &lines; previous = qInstallMessageHandler(captureConsole); }
    ~ConsoleCapture() { qInstallMessageHandler(previous); s_console = nullptr; }
    QStringList lines;
    QtMessageHandler previous;
};
}

// The logger is a process-wide singleton that keeps the file chosen by the
// last init(); every test re-inits it on a folder of its own.
class TestLogger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to stay the first slot, since any earlier init() would leave a file path behind.
    void consoleOnlyBeforeInit();
    void headerAndLineFormat();
    void twoRunsOnOneDayShareOneFile();
    void debugIsDropped();
    void placeholdersInMessagesStayLiteral();
    void unwritableFolderFallsBackToConsole();
    void heldLinesFollowTheHeader();
    void heldLinesOfAnUnwritableFolderAreDropped();

private:
    // Carriage returns are removed so that line counts and comparisons hold whichever line ending
    // the file has. A file that cannot be opened reads as empty text.
    static QString read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r'));
    }
    static QString todaysFile(const QString& dir)
    {
        return dir + QStringLiteral("/quillmont_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
               + QStringLiteral(".log");
    }
    // Deletes what an earlier run left but does not create the folder again, so init() has to do
    // that itself.
    static QString freshDir(const char* name)
    {
        const QString dir = TestSandbox::current()->path(QStringLiteral("logger/") + QLatin1String(name));
        QDir(dir).removeRecursively();
        return dir;
    }
};

void TestLogger::consoleOnlyBeforeInit()
{
    // Runs first: the singleton has not been initialised yet.
    ConsoleCapture console;
    Logger::instance()->info(QStringLiteral("before init"));
    QCOMPARE(console.lines.size(), 1);
    QVERIFY(console.lines.first().endsWith(QLatin1String("[INFO] before init")));
    QVERIFY(Logger::instance()->filePath().isEmpty());
}

void TestLogger::headerAndLineFormat()
{
    const QString dir = freshDir("format");
    // Neither nested nor logs exists yet, so init() must create several levels at once.
    Logger::instance()->init(dir + QStringLiteral("/nested/logs"));
    const QString file = todaysFile(dir + QStringLiteral("/nested/logs"));
    QCOMPARE(Logger::instance()->filePath(), file);

    Logger::instance()->info(QStringLiteral("one"));
    Logger::instance()->warning(QStringLiteral("two"));
    Logger::instance()->error(QStringLiteral("three"));
    // A level without a name of its own must still be written, tagged [UNKNOWN], and not be lost.
    Logger::instance()->log(Logger::LogLevel(9), QStringLiteral("four"));

    const QStringList lines = read(file).split(QLatin1Char('\n'));
    // The header takes four lines: an empty one, a rule, the title and a second rule. Messages
    // therefore start at index 4.
    QCOMPARE(lines.value(0), QString());
    QCOMPARE(lines.value(1), QString(40, QLatin1Char('=')));
    QVERIFY2(lines.value(2).startsWith(QLatin1String("Quillmont Log Started: ")), qPrintable(lines.value(2)));
    QCOMPARE(lines.value(3), QString(40, QLatin1Char('=')));

    const QRegularExpression stamp(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] "));
    const QStringList expected = {QStringLiteral("[INFO] one"), QStringLiteral("[WARN] two"),
                                  QStringLiteral("[ERROR] three"), QStringLiteral("[UNKNOWN] four")};
    for (int i = 0; i < expected.size(); ++i) {
        const QString line = lines.value(4 + i);
        QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        // The stamp is 26 characters wide: 10 for the date, 12 for the time with milliseconds, two
        // brackets and two spaces. What follows is the level tag and the message.
        QCOMPARE(line.mid(26), expected[i]);
    }
    QCOMPARE(lines.value(8), QString()); // the file ends with a newline
    // Four header lines and four messages make eight newlines, which split into nine pieces, the
    // last one empty.
    QCOMPARE(lines.size(), 9);
}

void TestLogger::twoRunsOnOneDayShareOneFile()
{
    const QString dir = freshDir("tworuns");
    Logger::instance()->init(dir);
    Logger::instance()->info(QStringLiteral("first run"));
    // A second init() on the same folder stands in for a second program start; it must append, not
    // truncate.
    Logger::instance()->init(dir);
    Logger::instance()->info(QStringLiteral("second run"));

    QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 1);
    const QString text = read(todaysFile(dir));
    QCOMPARE(text.count(QLatin1String("Quillmont Log Started: ")), 2);
    const int first = text.indexOf(QLatin1String("first run"));
    const int secondHeader = text.lastIndexOf(QLatin1String("Quillmont Log Started: "));
    const int second = text.indexOf(QLatin1String("second run"));
    // A text that is not found has index -1, which breaks this chain, so the check covers presence
    // as well as order.
    QVERIFY(first > 0 && first < secondHeader && secondHeader < second);
}

void TestLogger::debugIsDropped()
{
    const QString dir = freshDir("debug");
    Logger::instance()->init(dir);
    // Created after init() so that only the debug call can add to the list.
    ConsoleCapture console;
    Logger::instance()->log(Logger::Debug, QStringLiteral("hidden detail"));
    QVERIFY(console.lines.isEmpty());
    QVERIFY(!read(todaysFile(dir)).contains(QLatin1String("hidden detail")));
}

void TestLogger::placeholdersInMessagesStayLiteral()
{
    const QString dir = freshDir("placeholders");
    Logger::instance()->init(dir);
    // Were the line built with chained arg() calls, a %1 inside the message could be filled by a
    // later argument.
    Logger::instance()->info(QStringLiteral("literal %1 and %2 stay"));
    QVERIFY(read(todaysFile(dir)).contains(QLatin1String("[INFO] literal %1 and %2 stay\n")));
}

void TestLogger::unwritableFolderFallsBackToConsole()
{
    // A regular file where the folder should be: neither root nor Windows can
    // create the folder or a file below it.
    const QString blocker = TestSandbox::current()->path(QStringLiteral("logger/blocker"));
    QVERIFY(TestSandbox::writeFile(blocker, "x"));
    Logger::instance()->init(blocker + QStringLiteral("/logs"));
    // The previous test left a valid path, so a failed init() must clear it and not keep writing
    // to the old file.
    QVERIFY(Logger::instance()->filePath().isEmpty());

    ConsoleCapture console;
    Logger::instance()->warning(QStringLiteral("still running"));
    QCOMPARE(console.lines.size(), 1);
    QVERIFY(console.lines.first().endsWith(QLatin1String("[WARN] still running")));
}

// A program that opens its log late still has its first lines in it, in
// their order, after the header; the console has them at once.
void TestLogger::heldLinesFollowTheHeader()
{
    const QString dir = freshDir("held");
    Logger::instance()->holdLinesUntilInit();
    {
        // The inner scope puts the previous handler back before init() runs.
        ConsoleCapture console;
        Logger::instance()->info(QStringLiteral("early one"));
        Logger::instance()->warning(QStringLiteral("early two"));
        QCOMPARE(console.lines.size(), 2);
    }
    Logger::instance()->init(dir);
    Logger::instance()->info(QStringLiteral("late"));

    const QStringList lines = read(todaysFile(dir)).split(QLatin1Char('\n'));
    QVERIFY2(lines.value(2).startsWith(QLatin1String("Quillmont Log Started: ")), qPrintable(lines.value(2)));
    QCOMPARE(lines.value(4).mid(26), QStringLiteral("[INFO] early one"));
    QCOMPARE(lines.value(5).mid(26), QStringLiteral("[WARN] early two"));
    QCOMPARE(lines.value(6).mid(26), QStringLiteral("[INFO] late"));
    // Four header lines and three messages give seven newlines, hence eight pieces.
    QCOMPARE(lines.size(), 8);

    // Held once: a later init starts a file with its header alone.
    const QString next = freshDir("held-next");
    Logger::instance()->init(next);
    // The four newlines are those of the header; one more would mean that held lines were written
    // again.
    QCOMPARE(read(todaysFile(next)).count(QLatin1Char('\n')), 4);
}

void TestLogger::heldLinesOfAnUnwritableFolderAreDropped()
{
    const QString blocker = TestSandbox::current()->path(QStringLiteral("logger/held-blocker"));
    QVERIFY(TestSandbox::writeFile(blocker, "x"));
    Logger::instance()->holdLinesUntilInit();
    Logger::instance()->info(QStringLiteral("never written"));
    Logger::instance()->init(blocker + QStringLiteral("/logs"));
    QVERIFY(Logger::instance()->filePath().isEmpty());

    // The failed init() must also empty the held lines, or this next successful one would write
    // them into a log they do not belong to.
    const QString dir = freshDir("after-blocker");
    Logger::instance()->init(dir);
    QVERIFY(!read(todaysFile(dir)).contains(QLatin1String("never written")));
}

QUILLMONT_TEST_MAIN(TestLogger)
#include "tst_logger.moc"
