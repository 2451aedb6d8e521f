/*
 * Checks that English messages whose %1 and %2 are already filled in can be traced back to their
 * template and shown in another language. The first test uses a small in-memory translator to
 * cover matching, the order of parts and texts that fit no template. The second feeds malformed
 * registry files to RegFile::parse and expects errorText to give each error in German. Qt Test
 * runs each test once per row of the function with the same name plus _data.
 */
#include "core/messagetext.h"
#include "core/regfile.h"
#include "support/programtranslation.h"
#include "support/testmain.h"

#include <QScopeGuard>
#include <QTranslator>

namespace {

const char* const kPlain = "the folder does not exist";
const char* const kOne = "unexpected text \"%1\"";
const char* const kTwo = "moved %1 to %2";

// Translates the three templates as a German file would, %2 before %1.
class TestTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no entry, so the lookup goes on and ends at
    // the source text. Sources are compared by content, since equal literals need not share an
    // address.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Test") != 0)
            return QString();
        if (qstrcmp(source, kPlain) == 0)
            return QStringLiteral("der Ordner existiert nicht");
        if (qstrcmp(source, kOne) == 0)
            return QStringLiteral("unerwarteter Text „%1“");
        // With the markers swapped, code that fills parts in order of appearance would put the
        // file where the folder belongs.
        if (qstrcmp(source, kTwo) == 0)
            return QStringLiteral("nach %2 verschoben: %1");
        return QString();
    }
};

} // namespace

// English messages made from templates, shown in the user's language.
class TestMessageText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translated_data();
    void translated();
    void everyParseErrorTranslated_data();
    void everyParseErrorTranslated();
};

void TestMessageText::translated_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "the folder does not exist"
                           << "der Ordner existiert nicht";
    QTest::newRow("one part") << "unexpected text \"x = 1\""
                              << "unerwarteter Text „x = 1“";
    QTest::newRow("parts in the translation's order") << "moved a.txt to /bin"
                                                      << "nach /bin verschoben: a.txt";
    // The text between the markers, " to ", occurs twice. The last one is expected to separate the
    // parts, giving %1 = "a to b" and %2 = "/c".
    QTest::newRow("a part holding the text between markers") << "moved a to b to /c"
                                                             << "nach /c verschoben: a to b";
    // Chained arg() calls would fail here: the first puts "%2" in place of %1, and the second then
    // replaces both %2 markers with the folder.
    QTest::newRow("a part holding a marker is not filled again") << "moved %2 to C:\\%1"
                                                                 << "nach C:\\%1 verschoben: %2";
    // In a regular expression a dot stops at a newline by default, so a part with a line break
    // needs its own row.
    QTest::newRow("a part over several lines") << "unexpected text \"a\nb\""
                                               << "unerwarteter Text „a\nb“";
    // A template has to cover the whole message; finding it inside a longer text is not enough.
    QTest::newRow("longer text around a template") << "so: the folder does not exist"
                                                   << "so: the folder does not exist";
    // The template requires quotes around its part, so this text fits none and comes back
    // unchanged.
    QTest::newRow("regular-expression characters are text") << "unexpected text (x)"
                                                            << "unexpected text (x)";
    QTest::newRow("the system's own text") << "Permission denied"
                                           << "Permission denied";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMessageText::translated()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    TestTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // A failing QCOMPARE returns from the function at once; the guard then still removes the
    // translator, before the object itself is destroyed. After the explicit removal below, the
    // guard's second call does nothing.
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    QCOMPARE(MessageText::translated("Test", {kPlain, kOne, kTwo}, message), shown);
    // Without a translation the message stays as it was made.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(MessageText::translated("Test", {kPlain, kOne, kTwo}, message), message);
}

void TestMessageText::everyParseErrorTranslated_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray header = "Windows Registry Editor Version 5.00\r\n\r\n";
    // Rows about value lines start from this, because a value needs an open key; rows about the
    // header or key lines do not.
    const QByteArray key = header + "[HKEY_CURRENT_USER\\Software\\T]\r\n";
    QTest::newRow("older format") << QByteArray("REGEDIT4\r\n");
    QTest::newRow("no header") << QByteArray("hello\r\n");
    // FF FE is the little-endian UTF-16 byte order mark, and the single byte after it is only half
    // a code unit.
    QTest::newRow("odd UTF-16") << QByteArray("\xFF\xFE\x41", 3);
    // C3 opens a two-byte UTF-8 sequence, but 28 is not a valid second byte.
    QTest::newRow("neither UTF-16 nor UTF-8") << QByteArray("\xC3\x28");
    QTest::newRow("key line without ]") << header + "[HKEY_CURRENT_USER\\Software\r\n";
    QTest::newRow("unknown root") << header + "[HKEY_NOWHERE\\Software]\r\n";
    QTest::newRow("root key deleted") << header + "[-HKEY_CURRENT_USER]\r\n";
    QTest::newRow("value outside a key") << header + "\"a\"=\"1\"\r\n";
    QTest::newRow("no closing quote") << key + "\"abc\r\n";
    // After C++ escaping the path reads a\\b, which has an empty key name between the backslashes.
    QTest::newRow("key path") << header + "[HKEY_CURRENT_USER\\a\\\\b]\r\n";
    QTest::newRow("no =") << key + "\"a\" \"1\"\r\n";
    QTest::newRow("unexpected text") << key + "nonsense\r\n";
    QTest::newRow("string") << key + "\"a\"=\"1\r\n";
    QTest::newRow("dword") << key + "\"a\"=dword:zz\r\n";
    QTest::newRow("unknown data") << key + "\"a\"=what\r\n";
    QTest::newRow("hex") << key + "\"a\"=hex:0g\r\n";
    QTest::newRow("hex type") << key + "\"a\"=hex(zz):00\r\n";
    // The final backslash announces a continuation line, but the data stops there.
    QTest::newRow("ends inside a value") << key + "\"a\"=hex:00,\\";
}

// Each error the parser makes has its template in errorText's list and a
// German translation.
void TestMessageText::everyParseErrorTranslated()
{
    QFETCH(QByteArray, file);
    const RegFile::Document document = RegFile::parse(file);
    // A row whose file parses would test nothing, so it counts as a failure.
    QVERIFY2(!document.error.isEmpty(), "the file parsed");
    const ProgramTranslation german(QStringLiteral("de"));
    QVERIFY(german.isInstalled());
    const QString shown = RegFile::errorText(document.error);
    // Unchanged text means that no template matched or that the German entry is absent; the
    // failure prints the English error to look for.
    QVERIFY2(shown != document.error, qPrintable(document.error));
    // A marker still visible means the template was translated without its part being put back.
    QVERIFY2(!shown.contains(QLatin1String("%1")), qPrintable(shown));
}

QUILLMONT_TEST_MAIN(TestMessageText)
#include "tst_messagetext.moc"
