/*
 * Runs Qt Test cases against PortableRegistry, which saves itself as .reg text, and against the
 * RegFile and Registry functions that write and import that text. The usual path is to fill a
 * registry, send it through text or a file, and compare what comes back by values, by text or by
 * raw bytes. Registries built without a path serve where only the content matters; others sit on a
 * file, and a second registry opened on the same path shows what was really saved. Tests of
 * refused input check the failed call and then that nothing was left behind. A log message a test
 * expects is announced before the call that logs it, because Qt Test fails a test whose announced
 * message never comes.
 */
#include "support/registrydata.h"
#include "support/testmain.h"

#include "core/portableregistry.h"
#include "core/regfile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The name has a space in it and lies two levels deep, so a first write here also has to make the
// parent key Software. unwritableFileRollsBack relies on that when it checks that the parent is
// gone again.
const QString kKey = QStringLiteral("Software\\Quillmont Test");

// Every value type, with data our writer must give back byte for byte.
QList<RegistryValue> everyType()
{
    // Several entries hold data that does not fit their type: a string with no terminator, one of
    // three bytes, a DWord of two. These must come back unchanged, not repaired, so the writer
    // cannot put them in quotes or after dword: and needs the hex form, as the row "string without
    // NUL" in writerFormat_data shows. The sizes given to QByteArray are needed because the
    // literals contain NUL bytes: without the 4, "a\0b\0" would end after its first byte.
    return {
        {QString(), RegistryType::String, RegistryData::text(QStringLiteral("default"))},
        {QStringLiteral("Path"), RegistryType::String, RegistryData::text(QStringLiteral("C:\\Temp\\\"x\""))},
        {QStringLiteral("Empty string"), RegistryType::String, RegistryData::text(QString())},
        {QStringLiteral("No terminator"), RegistryType::String, QByteArray("a\0b\0", 4)},
        {QStringLiteral("Odd length"), RegistryType::String, QByteArray("a\0b", 3)},
        {QStringLiteral("Zero bytes"), RegistryType::String, QByteArray()},
        {QStringLiteral("Inner NUL"), RegistryType::String, RegistryData::text(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"))},
        {QStringLiteral("Line break"), RegistryType::String, RegistryData::text(QStringLiteral("one\r\ntwo"))},
        {QStringLiteral("Unicode ü 日本"), RegistryType::String, RegistryData::text(QStringLiteral("Grüße 日本語 \U0001F600"))},
        {QStringLiteral("Expand"), RegistryType::ExpandString, RegistryData::text(QStringLiteral("%SystemRoot%\\x.dll"))},
        {QStringLiteral("Multi"), RegistryType::MultiString, RegistryData::text(QStringLiteral("a")) + RegistryData::text(QStringLiteral("b")) + QByteArray(2, '\0')},
        {QStringLiteral("Binary"), RegistryType::Binary, QByteArray::fromHex("00ff10203040")},
        {QStringLiteral("Long binary"), RegistryType::Binary, QByteArray(200, '\x5a')},
        {QStringLiteral("Empty binary"), RegistryType::Binary, QByteArray()},
        {QStringLiteral("DWord"), RegistryType::DWord, RegistryData::number(0xffffffffu, 4)},
        {QStringLiteral("Short DWord"), RegistryType::DWord, QByteArray("\x01\x02", 2)},
        {QStringLiteral("Big endian"), RegistryType::DWordBigEndian, QByteArray::fromHex("00000001")},
        {QStringLiteral("Link"), RegistryType::Link, RegistryData::text(QStringLiteral("\\Registry\\Machine"))},
        {QStringLiteral("QWord"), RegistryType::QWord, RegistryData::number(0x8000000000000001ull, 8)},
        {QStringLiteral("None"), RegistryType::None, QByteArray::fromHex("0102")},
        {QStringLiteral("Type 10"), 10, QByteArray::fromHex("aa")},
        {QStringLiteral("Type 0x12345678"), 0x12345678u, QByteArray()},
        {QStringLiteral("back\\slash \"quoted\" = name"), RegistryType::String, RegistryData::text(QStringLiteral("v"))},
    };
}

// Puts content under all three roots, so that a writer or loader that skips one is noticed. The
// QVERIFY macro returns from the function it stands in, without a value, which is why this helper
// and the compare helpers return void.
void fill(RegistryBackend& registry)
{
    // The values go in one by one in list order. That order is part of what is tested, since
    // compareValues matches them by position.
    for (const RegistryValue& value : everyType())
        QVERIFY(registry.setValue(RegistryHive::CurrentUser, kKey, value));
    // A key with no values and a parent that holds only a subkey: both exist in the text only if
    // the writer also writes keys that have nothing in them.
    QVERIFY(registry.createKey(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Empty\\Deep Key")));
    // The empty value name is the key's default value, which is written as @ in the text.
    QVERIFY(registry.setValue(RegistryHive::ClassesRoot, QStringLiteral(".xyz"),
                              {QString(), RegistryType::String, RegistryData::text(QStringLiteral("xyzfile"))}));
    // The empty path is the root itself. Values can sit there without any key being created.
    QVERIFY(registry.setValue(RegistryHive::CurrentUser, QString(),
                              {QStringLiteral("At the root"), RegistryType::DWord, RegistryData::number(7, 4)}));
}

// Order counts as well as content: entry i of one list must equal entry i of the other. The type
// is compared apart from the data, because equal bytes can be stored under different types.
void compareValues(const QList<RegistryValue>& actual, const QList<RegistryValue>& expected)
{
    // Must come before the loop. QCOMPARE returns on a mismatch, so the index below stays inside
    // both lists.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(actual[i].name, expected[i].name);
        QCOMPARE(actual[i].type, expected[i].type);
        QCOMPARE(actual[i].data, expected[i].data);
    }
}

// Checks what fill() put in, one probe for each place it wrote to. Only the values under kKey are
// compared between the two registries; the other probes test the actual one against fixed
// expectations, so both must have been filled by fill() or come from such a registry.
void compareRegistries(const RegistryBackend& actual, const RegistryBackend& expected)
{
    QList<RegistryValue> a, e;
    QVERIFY(actual.values(RegistryHive::CurrentUser, kKey, &a));
    QVERIFY(expected.values(RegistryHive::CurrentUser, kKey, &e));
    compareValues(a, e);
    QVERIFY(actual.keyExists(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Empty\\Deep Key")));
    QCOMPARE(actual.subKeys(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE")), QStringList{QStringLiteral("Empty")});
    // If the value is missing, value_or gives an empty RegistryValue, and the comparison fails
    // with readable output instead of reading an empty optional.
    QCOMPARE(Registry::stringData(QStringLiteral("xyzfile")),
             actual.value(RegistryHive::ClassesRoot, QStringLiteral(".xyz"), QString()).value_or(RegistryValue()).data);
    // Asks in lower case for the value stored as "At the root", so this also checks that a loaded
    // registry finds names without regard to case.
    QVERIFY(actual.value(RegistryHive::CurrentUser, QString(), QStringLiteral("at the root")).has_value());
}

// Gives the raw bytes, with encoding mark and line ends, so that callers can show a file was not
// touched at all. A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray regFile(const QString& body)
{
    return RegFile::encode(RegFile::headerLine() + QStringLiteral("\r\n\r\n") + body);
}

// Every key below path, with its values, as the registry API gives them.
void copyKeys(const RegistryBackend& from, RegistryBackend& to, RegistryHive hive, const QString& path)
{
    // Goes through the public calls alone: values, then subkeys, then the same for each subkey.
    // The copy therefore holds only what a caller can read, whatever text the source was loaded
    // from.
    QList<RegistryValue> values;
    QVERIFY(from.values(hive, path, &values));
    // The key is created before its values, so that keys without values are copied too. The root
    // is left out because its path is empty and names no key to create.
    if (!path.isEmpty())
        QVERIFY(to.createKey(hive, path));
    for (const RegistryValue& value : std::as_const(values))
        QVERIFY(to.setValue(hive, path, value));
    // The root's path is empty, so no separator may be put before the first name: "" and
    // "Software" give "Software", then "Software" and "T" give "Software\T". A leading backslash
    // would make an empty key name, which createKey refuses.
    for (const QString& name : from.subKeys(hive, path))
        copyKeys(from, to, hive, path.isEmpty() ? name : path + QLatin1Char('\\') + name);
}

} // namespace

// Qt Test finds the private slots by itself and runs them in the order declared. A slot whose name
// ends in _data is not a test: it fills the table for the slot of the same name, which then runs
// once for each row. A new test needs only its declaration here and its body below.
class TestPortableRegistry : public QObject
{
    Q_OBJECT

private slots:
    void namesIgnoreCaseAndKeepIt();
    void subkeysSortedValuesInCreationOrder();
    void writerFormat_data();
    void writerFormat();
    void roundTripThroughText();
    void roundTripThroughFile();
    void savesEveryChangeAtOnce();
    void loadsForeignExport();
    void loadedFileSavesAsWritten_data();
    void loadedFileSavesAsWritten();
    void malformedFile_data();
    void malformedFile();
    void unwritableFileRollsBack();
    void importAppliesDeletions();
    void importRefusesBadFileWhole();
    void concurrentWriters();
    void groupSavesOnceAndRollsBackExactly();
    void importIsAllOrNothing();
    void importRefusesWhatIsNoRegularFile_data();
    void importRefusesWhatIsNoRegularFile();
    void registryFileThatIsNoRegularFileIsLeftAlone();
    void twoProcessesKeepEachOthersChanges();
    void killedImportLeavesTheRegistryAsBefore();
    void lockNamingNoOneIsTakenOver();
    void defaultRegistryFile();
};

// Names match in any case, but the spelling used at creation is the one that stays. The test
// creates names in one spelling, uses them in another, and then lists what is stored.
void TestPortableRegistry::namesIgnoreCaseAndKeepIt()
{
    PortableRegistry registry;
    QVERIFY(registry.createKey(RegistryHive::CurrentUser, QStringLiteral("Software\\MixedCase")));
    QVERIFY(registry.keyExists(RegistryHive::CurrentUser, QStringLiteral("SOFTWARE\\mixedcase")));
    // Both parents are spelled differently from the existing keys, so only Child may be new. The
    // two lists below would show a second Software or a second MixedCase if the path had been
    // matched by exact case.
    QVERIFY(registry.createKey(RegistryHive::CurrentUser, QStringLiteral("software\\MIXEDCASE\\Child")));
    QCOMPARE(registry.subKeys(RegistryHive::CurrentUser, QString()), QStringList{QStringLiteral("Software")});
    QCOMPARE(registry.subKeys(RegistryHive::CurrentUser, QStringLiteral("Software")), QStringList{QStringLiteral("MixedCase")});

    QVERIFY(registry.setValue(RegistryHive::CurrentUser, QStringLiteral("Software"),
                              {QStringLiteral("DisplayName"), RegistryType::String, RegistryData::text(QStringLiteral("one"))}));
    // Writes to the value stored as DisplayName. The type and data are replaced, while the name
    // keeps its first spelling: one value is left, called DisplayName, now a DWord.
    QVERIFY(registry.setValue(RegistryHive::CurrentUser, QStringLiteral("Software"),
                              {QStringLiteral("DISPLAYNAME"), RegistryType::DWord, RegistryData::number(2, 4)}));
    QCOMPARE(registry.valueNames(RegistryHive::CurrentUser, QStringLiteral("software")), QStringList{QStringLiteral("DisplayName")});
    // Reading through the arrow without a check relies on the line above, which has just shown
    // that the value is there.
    QCOMPARE(registry.value(RegistryHive::CurrentUser, QStringLiteral("Software"), QStringLiteral("displayname"))->type,
             quint32(RegistryType::DWord));

    // The three roots are separate, and key names obey the registry's limits.
    QVERIFY(!registry.keyExists(RegistryHive::LocalMachine, QStringLiteral("Software")));
    // The limit is 255 characters for one key name: 255 are accepted here and 256 are refused on
    // the next line.
    QVERIFY(registry.createKey(RegistryHive::CurrentUser, QString(255, u'k')));
    QVERIFY(!registry.createKey(RegistryHive::CurrentUser, QString(256, u'k')));
    // Two backslashes in a row leave an empty name between a and b, and no key can have an empty
    // name.
    QVERIFY(!registry.createKey(RegistryHive::CurrentUser, QStringLiteral("a\\\\b")));
    // A key is written as one bracketed line of the file, so a line break in its name would split
    // that line.
    QVERIFY(!registry.createKey(RegistryHive::CurrentUser, QStringLiteral("line\nbreak")));
    // The root is not a key that can be removed, so the empty path is refused instead of clearing
    // everything.
    QVERIFY(!registry.deleteKey(RegistryHive::CurrentUser, QString()));
}

// Subkeys and values follow different rules: subkeys are listed in sorted order, values in the
// order they were first set. The same five names are used for both, so the difference between the
// two lists comes from the rule alone.
void TestPortableRegistry::subkeysSortedValuesInCreationOrder()
{
    PortableRegistry registry;
    const QStringList created = {QStringLiteral("gamma"), QStringLiteral("A_b"), QStringLiteral("Beta"),
                                 QStringLiteral("alpha"), QStringLiteral("AB")};
    // The subkeys go below kKey and the values into kKey itself. A subkey and a value may have the
    // same name without getting in each other's way.
    for (const QString& name : created) {
        QVERIFY(registry.createKey(RegistryHive::CurrentUser, kKey + QLatin1Char('\\') + name));
        QVERIFY(registry.setValue(RegistryHive::CurrentUser, kKey, {name, RegistryType::Binary, QByteArray()}));
    }
    // Upper-case order: '_' sorts after the letters.
    QCOMPARE(registry.subKeys(RegistryHive::CurrentUser, kKey),
             (QStringList{QStringLiteral("AB"), QStringLiteral("alpha"), QStringLiteral("A_b"), QStringLiteral("Beta"),
                          QStringLiteral("gamma")}));
    // Compared in upper case, AB comes before ALPHA and A_B after it, because '_' (0x5f) follows
    // 'Z' (0x5a). Compared in lower case, '_' would come before 'b' (0x62) and A_b would be first.
    // The value list ignores all this and equals the creation order.
    QCOMPARE(registry.valueNames(RegistryHive::CurrentUser, kKey), created);
    // Deleting finds Beta under another spelling. Setting it again makes a new value, so it moves
    // to the end and takes the new spelling beta; overwriting it without the delete would have
    // kept both place and name.
    QVERIFY(registry.deleteValue(RegistryHive::CurrentUser, kKey, QStringLiteral("BETA")));
    QVERIFY(registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("beta"), RegistryType::Binary, QByteArray()}));
    QCOMPARE(registry.valueNames(RegistryHive::CurrentUser, kKey),
             (QStringList{QStringLiteral("gamma"), QStringLiteral("A_b"), QStringLiteral("alpha"), QStringLiteral("AB"),
                          QStringLiteral("beta")}));
}

// Each row is one value and the exact line the writer must produce for it, without the line end
// that follows in a file. A change to any of these lines changes every saved file that holds such
// a value.
void TestPortableRegistry::writerFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("line");

    // Each backslash and each quote in the data gets a backslash before it. The data ends in \"x",
    // so the line has three backslashes before the first inner quote: two for the backslash and
    // one for the quote.
    QTest::newRow("escaped string") << QStringLiteral("Path") << uint(RegistryType::String)
                                    << RegistryData::text(QStringLiteral("C:\\Temp\\\"x\""))
                                    << QStringLiteral("\"Path\"=\"C:\\\\Temp\\\\\\\"x\\\"\"");
    QTest::newRow("default value") << QString() << uint(RegistryType::String) << RegistryData::text(QStringLiteral("v"))
                                   << QStringLiteral("@=\"v\"");
    QTest::newRow("dword 255") << QStringLiteral("n") << uint(RegistryType::DWord) << RegistryData::number(255, 4)
                               << QStringLiteral("\"n\"=dword:000000ff");
    QTest::newRow("dword all bits") << QStringLiteral("n") << uint(RegistryType::DWord) << RegistryData::number(0xffffffffu, 4)
                                    << QStringLiteral("\"n\"=dword:ffffffff");
    QTest::newRow("empty binary") << QStringLiteral("b") << uint(RegistryType::Binary) << QByteArray()
                                  << QStringLiteral("\"b\"=hex:");
    // The type number in the brackets is lower-case hexadecimal, so type 10 is written hex(a).
    // Plain binary data has no brackets.
    QTest::newRow("type 10") << QStringLiteral("t") << 10u << QByteArray::fromHex("0aff") << QStringLiteral("\"t\"=hex(a):0a,ff");
    // The bytes are written as stored, lowest first, so the number 1 starts with 01 and goes on
    // with seven zeros.
    QTest::newRow("qword") << QStringLiteral("q") << uint(RegistryType::QWord) << RegistryData::number(1, 8)
                           << QStringLiteral("\"q\"=hex(b):01,00,00,00,00,00,00,00");
    // The data is the one letter a without a terminator. Quoted text would come back with a
    // terminator added, two bytes longer, so the writer uses hex with the string type 1.
    QTest::newRow("string without NUL") << QStringLiteral("s") << uint(RegistryType::String) << QByteArray("a\0", 2)
                                        << QStringLiteral("\"s\"=hex(1):61,00");

    // A first row holds 24 bytes for a name this short, and a continuation row holds 23 behind its
    // indent of two spaces. Neither string ends in a comma, because the comma before a wrap
    // belongs to the wrap itself: a comma, a backslash, the line end and the indent.
    const QString row24 = QStringLiteral("00,").repeated(23) + QStringLiteral("00");
    const QString row23 = QStringLiteral("00,").repeated(22) + QStringLiteral("00");
    QTest::newRow("24 bytes, one line") << QStringLiteral("b") << uint(RegistryType::Binary) << QByteArray(24, '\0')
                                        << QStringLiteral("\"b\"=hex:") + row24;
    // One byte more than a row holds, so the wrap comes right before the last byte.
    QTest::newRow("25 bytes") << QStringLiteral("b") << uint(RegistryType::Binary) << QByteArray(25, '\0')
                              << QStringLiteral("\"b\"=hex:") + row24 + QStringLiteral(",\\\r\n  00");
    // 48 bytes are not two full rows of 24 but 24 + 23 + 1, so this row shows that continuation
    // rows are shorter than the first.
    QTest::newRow("48 bytes") << QStringLiteral("b") << uint(RegistryType::Binary) << QByteArray(48, '\0')
                              << QStringLiteral("\"b\"=hex:") + row24 + QStringLiteral(",\\\r\n  ") + row23
                                     + QStringLiteral(",\\\r\n  00");
}

void TestPortableRegistry::writerFormat()
{
    QFETCH(QString, name);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, line);
    QCOMPARE(RegFile::valueLine({name, type, data}), line);
}

// Takes the data of fill() to text and back. Comparing the values shows that nothing is lost, and
// comparing the two texts shows that the form is stable: writing what was read gives the same
// characters again.
void TestPortableRegistry::roundTripThroughText()
{
    PortableRegistry source;
    fill(source);
    const QString text = source.toText();
    QVERIFY(text.startsWith(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n")));
    // Looks for a line feed with no carriage return before it. All lines have to end in CR LF, and
    // the data with a line break in it contains that same pair.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));

    PortableRegistry imported;
    QString error;
    QVERIFY2(Registry::importText(imported, text, &error), qPrintable(error));
    compareRegistries(imported, source);
    QCOMPARE(imported.toText(), text);
}

// The same round trip through the disk, which adds the encoding. The bytes are checked directly
// first, since a writer and a loader that made the same mistake would still agree with each other.
void TestPortableRegistry::roundTripThroughFile()
{
    PortableRegistry source;
    fill(source);
    const QString path = TestSandbox::current()->path(QStringLiteral("roundtrip/registry.reg"));
    QString error;
    QVERIFY2(source.saveTo(path, &error), qPrintable(error));
    const QByteArray bytes = fileBytes(path);
    // FF FE is the byte order mark of little-endian UTF-16, followed by "Win" at two bytes a
    // letter. The length 8 has to be given because the literal contains NUL bytes.
    QVERIFY(bytes.startsWith(QByteArray("\xff\xfeW\0i\0n\0", 8)));
    QVERIFY(bytes.endsWith(QByteArray("\r\0\n\0", 4)));

    PortableRegistry loaded(path);
    QVERIFY(loaded.isUsable());
    compareRegistries(loaded, source);
}

// Each change must be in the file as soon as its call returns, without a close or a flush. A
// second registry on the same path reads the file while the first is still open, and again after
// the first is gone.
void TestPortableRegistry::savesEveryChangeAtOnce()
{
    const QString path = TestSandbox::current()->path(QStringLiteral("saved/registry.reg"));
    {
        PortableRegistry registry(path);
        QVERIFY(registry.isUsable());
        // A missing file is a usable, empty registry, and opening it creates nothing. The file
        // first appears with the first change.
        QVERIFY(!QFile::exists(path));
        QVERIFY(registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("a"), RegistryType::DWord, RegistryData::number(1, 4)}));
        QVERIFY(registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("b"), RegistryType::DWord, RegistryData::number(2, 4)}));
        QVERIFY(registry.deleteValue(RegistryHive::CurrentUser, kKey, QStringLiteral("a")));
        // Seen by a second reader while the first is still alive.
        PortableRegistry reader(path);
        QCOMPARE(reader.valueNames(RegistryHive::CurrentUser, kKey), QStringList{QStringLiteral("b")});
        // Removes Software with the test key below it. The last reader then shows that a deletion
        // is saved like any other change.
        QVERIFY(registry.deleteKey(RegistryHive::CurrentUser, QStringLiteral("Software")));
    }
    PortableRegistry reader(path);
    QVERIFY(!reader.keyExists(RegistryHive::CurrentUser, QStringLiteral("Software")));
}

// Loads a fixture from the test data folder and checks each value by name, type and bytes, so this
// covers reading without the help of our own writer.
void TestPortableRegistry::loadsForeignExport()
{
    PortableRegistry registry(QStringLiteral(QUILLMONT_TEST_DATA "/registry/export.reg"));
    QVERIFY2(registry.isUsable(), qPrintable(registry.loadError()));
    const QString key = QStringLiteral("Software\\Fixture Export");
    // A missing value gives a type and text that no expected pair uses. The comparison then fails
    // and prints them, where reading the empty optional would be undefined.
    auto data = [&](const QString& name) {
        const auto v = registry.value(RegistryHive::CurrentUser, key, name);
        return v ? qMakePair(v->type, v->data) : qMakePair(quint32(0xdead), QByteArray("missing"));
    };
    QCOMPARE(data(QString()), qMakePair(quint32(RegistryType::String), RegistryData::text(QStringLiteral("Default text"))));
    QCOMPARE(data(QStringLiteral("InstallPath")),
             qMakePair(quint32(RegistryType::String), RegistryData::text(QStringLiteral("C:\\Program Files\\Fixture\\app.exe"))));
    QCOMPARE(data(QStringLiteral("Quoted")), qMakePair(quint32(RegistryType::String), RegistryData::text(QStringLiteral("say \"hi\" \\ done"))));
    QCOMPARE(data(QStringLiteral("Count")), qMakePair(quint32(RegistryType::DWord), RegistryData::number(42, 4)));
    QCOMPARE(data(QStringLiteral("Max")), qMakePair(quint32(RegistryType::DWord), RegistryData::number(0xffffffffu, 4)));
    QCOMPARE(data(QStringLiteral("ExpandPath")),
             qMakePair(quint32(RegistryType::ExpandString), RegistryData::text(QStringLiteral("%SystemRoot%\\system32\\fixture.dll"))));
    QCOMPARE(data(QStringLiteral("Languages")),
             qMakePair(quint32(RegistryType::MultiString),
                       RegistryData::text(QStringLiteral("en-US")) + RegistryData::text(QStringLiteral("de-DE")) + QByteArray(2, '\0')));
    QCOMPARE(data(QStringLiteral("Stamp")), qMakePair(quint32(RegistryType::QWord), RegistryData::number(0x0123456789abcdefull, 8)));
    // Sixty bytes counting up from 0 to 59, so a byte lost, doubled or moved where the data is
    // wrapped shows up at its own position.
    QByteArray blob;
    for (int i = 0; i < 60; ++i)
        blob.append(char(i));
    QCOMPARE(data(QStringLiteral("Blob")), qMakePair(quint32(RegistryType::Binary), blob));
    QCOMPARE(data(QStringLiteral("Empty")), qMakePair(quint32(RegistryType::Binary), QByteArray()));
    QCOMPARE(data(QStringLiteral("Nothing")), qMakePair(quint32(RegistryType::None), QByteArray()));
    // Ten named values and the default one were checked above. The count shows that the file gave
    // nothing beyond these.
    QCOMPARE(registry.valueNames(RegistryHive::CurrentUser, key).size(), 11);
    QCOMPARE(registry.subKeys(RegistryHive::CurrentUser, key), QStringList{QStringLiteral("Sub Key")});
    QCOMPARE(registry.value(RegistryHive::CurrentUser, key + QStringLiteral("\\sub key"), QStringLiteral("ünïcödé name"))->data,
             RegistryData::text(QStringLiteral("日本語 text")));
    // Backslashes divide key paths only. In a value name they are ordinary characters, so a whole
    // file path can be a name.
    QCOMPARE(registry.valueNames(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Fixture")),
             QStringList{QStringLiteral("C:\\Windows\\System32\\fixture.dll")});
}

// Each row is valid text that may differ from what the writer would produce: in spelling, spacing,
// line ends, order or repeated entries. Rows give only the body; the test adds the header. The tag
// becomes a file name, so it must not contain characters such as a slash.
void TestPortableRegistry::loadedFileSavesAsWritten_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("utf8");

    PortableRegistry every;
    fill(every);
    // Cuts off the header line and the four characters CR LF CR LF after it, since the test puts
    // the same header back in front.
    const QString writers = every.toText().mid(RegFile::headerLine().size() + 4);
    const QString key = QStringLiteral("[HKEY_CURRENT_USER\\Software\\T]\r\n");
    QTest::newRow("the writer's own text") << writers << false;
    QTest::newRow("the writer's text in UTF-8") << writers << true;
    // The path holds a single backslash before d, not a doubled one, and must still load. On
    // saving, the writer doubles it, so the text differs from the row although the data is the
    // same.
    QTest::newRow("lone backslash in data") << key + QStringLiteral("\"p\"=\"C:\\dir\"\r\n\r\n") << false;
    QTest::newRow("lone backslash in a name") << key + QStringLiteral("\"a\\b\"=dword:00000001\r\n\r\n") << false;
    QTest::newRow("escapes kept") << key + QStringLiteral("\"a\\\\b \\\"q\\\"\"=\"C:\\\\x\\\"\"\r\n\r\n") << false;
    QTest::newRow("upper-case dword") << key + QStringLiteral("\"n\"=dword:000000FF\r\n\r\n") << false;
    QTest::newRow("short dword") << key + QStringLiteral("\"n\"=dword:ff\r\n\r\n") << false;
    QTest::newRow("DWORD prefix") << key + QStringLiteral("\"n\"=DWORD:000000ff\r\n\r\n") << false;
    QTest::newRow("spaces around =") << key + QStringLiteral("\"n\" = \"v\"\r\n\r\n") << false;
    QTest::newRow("space after =") << key + QStringLiteral("\"n\"= \"v\"\r\n\r\n") << false;
    QTest::newRow("quoted default name") << key + QStringLiteral("\"\"=\"v\"\r\n\r\n") << false;
    // The bytes 61 00 00 00 are the letter a with its terminator, which the writer would put in
    // quotes. The loader must not keep the hex form just because the file used it.
    QTest::newRow("readable string as hex") << key + QStringLiteral("\"s\"=hex(1):61,00,00,00\r\n\r\n") << false;
    QTest::newRow("four-byte dword as hex") << key + QStringLiteral("\"d\"=hex(4):01,00,00,00\r\n\r\n") << false;
    QTest::newRow("upper-case hex") << key + QStringLiteral("\"b\"=hex:0A,FF\r\n\r\n") << false;
    QTest::newRow("hex type with a zero") << key + QStringLiteral("\"t\"=hex(0a):01\r\n\r\n") << false;
    QTest::newRow("hex wrapped early") << key + QStringLiteral("\"b\"=hex:00,01,\\\r\n  02\r\n\r\n") << false;
    QTest::newRow("CR inside data") << key + QStringLiteral("\"s\"=\"a\rb\"\r\n\r\n") << false;
    // QChar(0) is added on its own, because a NUL written inside the literal is easy to lose and
    // the test needs a real one in the text.
    QTest::newRow("NUL inside data") << key + QStringLiteral("\"s\"=\"a") + QChar(0) + QStringLiteral("b\"\r\n\r\n")
                                     << false;
    QTest::newRow("comment between values")
        << key + QStringLiteral("\"a\"=\"1\"\r\n; note\r\n\"b\"=\"2\"\r\n\r\n") << false;
    QTest::newRow("blank line between values") << key + QStringLiteral("\"a\"=\"1\"\r\n\r\n\"b\"=\"2\"\r\n\r\n") << false;
    QTest::newRow("LF line ends") << QStringLiteral("[HKEY_CURRENT_USER\\Software\\T]\n\"a\"=\"1\"\n\n") << false;
    QTest::newRow("a value line ending in LF") << key + QStringLiteral("\"a\"=\"1\"\n\r\n") << false;
    QTest::newRow("space after a value") << key + QStringLiteral("\"a\"=\"1\" \r\n\r\n") << false;
    QTest::newRow("no empty line at the end") << key + QStringLiteral("\"a\"=\"1\"\r\n") << false;
    QTest::newRow("spaces around a key line")
        << QStringLiteral("  [HKEY_CURRENT_USER\\Software\\T] \r\n\"a\"=\"1\"\r\n\r\n") << false;
    QTest::newRow("short root name") << QStringLiteral("[HKCU\\Software\\T]\r\n\"a\"=\"1\"\r\n\r\n") << false;
    QTest::newRow("lower-case root name")
        << QStringLiteral("[hkey_current_user\\Software\\T]\r\n\"a\"=\"1\"\r\n\r\n") << false;
    QTest::newRow("root with a backslash")
        << QStringLiteral("[HKEY_CURRENT_USER\\]\r\n\"r\"=\"1\"\r\n\r\n") + key + QStringLiteral("\r\n") << false;
    QTest::newRow("values at the root") << QStringLiteral("[HKEY_CURRENT_USER]\r\n\"r\"=\"1\"\r\n\r\n") + key
                                               + QStringLiteral("\r\n")
                                        << false;
    // The key's second section adds to the first, so the key ends up with both a and b, and the
    // writer puts them into one section.
    QTest::newRow("key twice") << key + QStringLiteral("\"a\"=\"1\"\r\n\r\n") + key
                                      + QStringLiteral("\"b\"=\"2\"\r\n\r\n")
                               << false;
    QTest::newRow("empty key, then its values")
        << key + QStringLiteral("\r\n") + key + QStringLiteral("\"b\"=\"2\"\r\n\r\n") << false;
    QTest::newRow("empty key, then its values and a comment")
        << key + QStringLiteral("\r\n") + key + QStringLiteral("\"b\"=\"2\"\r\n; note\r\n\r\n") << false;
    QTest::newRow("parent in another case")
        << key + QStringLiteral("\"a\"=\"1\"\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\t\\Child]\r\n\"c\"=\"1\"\r\n\r\n")
        << false;
    // The names a and A are one value, so the second line replaces the data of the first instead
    // of adding a value.
    QTest::newRow("a value twice") << key + QStringLiteral("\"a\"=\"1\"\r\n\"A\"=\"2\"\r\n\r\n") << false;
    QTest::newRow("a value deleted") << key + QStringLiteral("\"a\"=\"1\"\r\n\"b\"=\"2\"\r\n\"a\"=-\r\n\r\n") << false;
    // Lines take effect from top to bottom: a goes away with the key, and the key written
    // afterwards holds only b.
    QTest::newRow("a key deleted and written again")
        << key + QStringLiteral("\"a\"=\"1\"\r\n\r\n[-HKEY_CURRENT_USER\\Software\\T]\r\n\r\n") + key
               + QStringLiteral("\"b\"=\"2\"\r\n\r\n")
        << false;
    // The file has b before a, and both before their parent T. The writer puts subkeys in sorted
    // order, so loading must not carry the order of the file over into the saved text.
    QTest::newRow("siblings out of order")
        << QStringLiteral("[HKEY_CURRENT_USER\\Software\\T\\b]\r\n\"x\"=\"1\"\r\n\r\n"
                          "[HKEY_CURRENT_USER\\Software\\T\\a]\r\n\"x\"=\"2\"\r\n\r\n")
               + key + QStringLiteral("\r\n")
        << false;
}

// Holds three registries against each other: one imported from the text, one opened on a file with
// that text, and one copied from the opened one value by value. All three must write the same
// text, whatever form the row had.
void TestPortableRegistry::loadedFileSavesAsWritten()
{
    QFETCH(QString, body);
    QFETCH(bool, utf8);
    const QString text = RegFile::headerLine() + QStringLiteral("\r\n\r\n") + body;
    const QString path = TestSandbox::current()->path(QStringLiteral("exact/%1.reg").arg(QTest::currentDataTag()));
    // The row marked utf8 stores the same text in UTF-8 without a mark, the others in the encoding
    // the writer uses. After the change at the end, both kinds of file are in the writer's
    // encoding.
    QVERIFY(TestSandbox::writeFile(path, utf8 ? text.toUtf8() : RegFile::encode(text)));

    // What the writer makes of the file's registry, from the values alone.
    PortableRegistry fresh;
    QString error;
    QVERIFY2(Registry::importText(fresh, text, &error), qPrintable(error));
    PortableRegistry loaded(path);
    QVERIFY2(loaded.isUsable(), qPrintable(loaded.loadError()));
    QCOMPARE(loaded.toText(), fresh.toText());
    // The values read back from the file's text are the ones it holds.
    PortableRegistry copied;
    // All three roots are copied, since the rows with the writer's own text have content in each
    // of them.
    for (RegistryHive hive : {RegistryHive::CurrentUser, RegistryHive::LocalMachine, RegistryHive::ClassesRoot})
        copyKeys(loaded, copied, hive, QString());
    QCOMPARE(copied.toText(), fresh.toText());

    // After a change, the file holds the changed registry.
    const RegistryValue added{QStringLiteral("added"), RegistryType::DWord, RegistryData::number(1, 4)};
    // The same change goes into both registries, so they must stay equal. Several rows already
    // have the key T in some form, and the value must join it, not start a second one.
    QVERIFY(fresh.setValue(RegistryHive::CurrentUser, QStringLiteral("Software\\T"), added));
    QVERIFY(loaded.setValue(RegistryHive::CurrentUser, QStringLiteral("Software\\T"), added));
    QCOMPARE(loaded.toText(), fresh.toText());
    QCOMPARE(fileBytes(path), RegFile::encode(fresh.toText()));
}

void TestPortableRegistry::malformedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");

    const QString good = QStringLiteral("[HKEY_CURRENT_USER\\Software\\Kept]\r\n\"a\"=dword:00000001\r\n");
    QTest::newRow("bad hex byte") << regFile(good + QStringLiteral("\"b\"=hex:01,zz\r\n")) << 5;
    QTest::newRow("unterminated string") << regFile(good + QStringLiteral("\"b\"=\"open\r\n")) << 5;
    QTest::newRow("dword too long") << regFile(good + QStringLiteral("\"b\"=dword:123456789\r\n")) << 5;
    QTest::newRow("value outside a key") << regFile(QStringLiteral("\"b\"=\"x\"\r\n")) << 3;
    QTest::newRow("unknown root") << regFile(QStringLiteral("[HKEY_USERS\\x]\r\n")) << 3;
    QTest::newRow("continued past the end") << regFile(good + QStringLiteral("\"b\"=hex:01,\\\r\n")) << 6;
    QTest::newRow("error after a continuation") << regFile(good + QStringLiteral("\"b\"=hex:01,\\\r\n  02\r\n?\r\n")) << 7;
    QTest::newRow("no header") << RegFile::encode(good) << 1;
    QTest::newRow("old header") << QByteArray("REGEDIT4\r\n\r\n") << 1;
    QTest::newRow("odd UTF-16") << regFile(good) + QByteArray("x") << 1;
    QTest::newRow("not UTF-8") << QByteArray("Windows Registry Editor Version 5.00\r\n\xff\xfe\xfd") << 1;
    QTest::newRow("key name too long") << regFile(QStringLiteral("[HKEY_CURRENT_USER\\%1]\r\n").arg(QString(256, u'k'))) << 3;
}

// A file that cannot be read whole must give an unusable registry: it shows nothing, refuses
// changes, and leaves the file as it is. Accepting a change would mean saving over content that
// was never loaded.
void TestPortableRegistry::malformedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    const QString path = TestSandbox::current()->path(QStringLiteral("malformed/%1.reg").arg(QTest::currentDataTag()));
    QVERIFY(TestSandbox::writeFile(path, bytes));

    // Has to come before the constructor, because the file is loaded and the error logged there.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[ERROR\\] Registry file .*line %1: ").arg(line)));
    PortableRegistry registry(path);
    QVERIFY(!registry.isUsable());
    QVERIFY(registry.loadError().startsWith(QStringLiteral("line %1: ").arg(line)));
    // Most rows have this key, complete and correct, ahead of the bad line. Even so, no part of
    // the file may be visible.
    QVERIFY(!registry.keyExists(RegistryHive::CurrentUser, QStringLiteral("Software\\Kept")));
    QVERIFY(!registry.createKey(RegistryHive::CurrentUser, QStringLiteral("Software\\New")));
    QVERIFY(!registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("x"), RegistryType::Binary, QByteArray()}));
    // The refused setValue must not have left the key it would have needed.
    QVERIFY(!registry.keyExists(RegistryHive::CurrentUser, kKey));
    QCOMPARE(fileBytes(path), bytes);
}

// A change that cannot be saved is taken back in memory as well, so that the registry never shows
// something the file does not have.
void TestPortableRegistry::unwritableFileRollsBack()
{
    // The folder the file should live in is a plain file, so no save can work.
    const QString blocker = TestSandbox::current()->path(QStringLiteral("blocker"));
    QVERIFY(TestSandbox::writeFile(blocker, "not a folder"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[WARN\\] Could not save the registry file")));
    PortableRegistry registry(blocker + QStringLiteral("/registry.reg"));
    // The path leads to no file, which counts as an empty registry. The trouble only shows at the
    // first save.
    QVERIFY(registry.isUsable());
    QVERIFY(!registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("x"), RegistryType::Binary, QByteArray()}));
    // setValue had to make Software and the key below it before the value. All of that is undone,
    // down to the parent, and the text is just the header again.
    QVERIFY(!registry.keyExists(RegistryHive::CurrentUser, QStringLiteral("Software")));
    QCOMPARE(registry.toText(), RegFile::headerLine() + QStringLiteral("\r\n\r\n"));
}

// Lines are applied in order, so a deletion acts on what the lines above it made. Gone is created
// with a child and then removed with it; Kept is written, then visited again to lose two of its
// three values. Only keep is left. Deleting a key or value that does not exist is no error.
void TestPortableRegistry::importAppliesDeletions()
{
    PortableRegistry registry;
    const QString text = QStringLiteral(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "; a comment\r\n"
        "[HKEY_CURRENT_USER\\Software\\Gone]\r\n"
        "\"x\"=\"1\"\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Gone\\Child]\r\n\r\n"
        "[hkey_current_user\\Software\\Kept]\r\n"
        "@=\"default\"\r\n"
        "\"keep\"=dword:00000001\r\n"
        "\"drop\"=hex:01,02\r\n\r\n"
        "[-HKEY_CURRENT_USER\\Software\\Gone]\r\n\r\n"
        "[-HKEY_CURRENT_USER\\Software\\Never There]\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Kept]\r\n"
        "\"drop\"=-\r\n"
        "\"never there\"=-\r\n"
        "@=-\r\n");
    QString error;
    QVERIFY2(Registry::importText(registry, text, &error), qPrintable(error));
    QCOMPARE(registry.subKeys(RegistryHive::CurrentUser, QStringLiteral("Software")), QStringList{QStringLiteral("Kept")});
    QCOMPARE(registry.valueNames(RegistryHive::CurrentUser, QStringLiteral("Software\\Kept")), QStringList{QStringLiteral("keep")});

    // From a file, into the registry every part of the program uses.
    const QString path = TestSandbox::current()->path(QStringLiteral("import.reg"));
    QVERIFY(TestSandbox::writeFile(path, RegFile::encode(text)));
    // The calls without a registry argument use the backend set here. A fresh one is installed, so
    // the value read below can only come from this import; setBackend(nullptr) takes it out again
    // for the tests that follow.
    Registry::setBackend(std::make_unique<PortableRegistry>());
    QVERIFY2(Registry::importFile(path, &error), qPrintable(error));
    QCOMPARE(Registry::readValue(RegistryHive::CurrentUser, QStringLiteral("software\\kept"), QStringLiteral("KEEP")), QVariant(1u));
    Registry::setBackend(nullptr);
}

void TestPortableRegistry::importRefusesBadFileWhole()
{
    PortableRegistry registry;
    QString error;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[WARN\\] Registry import of .* failed")));
    QVERIFY(!Registry::importText(registry,
                                  QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                                 "[HKEY_CURRENT_USER\\Software\\A]\r\n\"x\"=\"1\"\r\n\"y\"=dword:xyz\r\n"),
                                  &error));
    QCOMPARE(error.left(8), QStringLiteral("line 5: "));
    QVERIFY(!registry.keyExists(RegistryHive::CurrentUser, QStringLiteral("Software\\A")));

    // Each announcement covers one message, so the second failure needs its own. The file does not
    // exist here, and the error has no line number because nothing was read.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[WARN\\] Registry import of .* failed")));
    QVERIFY(!Registry::importFile(registry, TestSandbox::current()->path(QStringLiteral("no such file.reg")), &error));
    QVERIFY(error.startsWith(QStringLiteral("cannot open the file")));
}

// Four threads write through one registry object, each to its own key, and list the shared parent
// in between, so reads run while another thread changes it. Every write also saves the file.
void TestPortableRegistry::concurrentWriters()
{
    PortableRegistry registry(TestSandbox::current()->path(QStringLiteral("concurrent/registry.reg")));
    QList<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        // The registry is captured by reference and must outlive the threads, which the waits
        // below see to. The number t is copied, because the loop changes it while the threads run.
        threads.append(QThread::create([&registry, t] {
            const QString key = QStringLiteral("Software\\T%1").arg(t);
            for (int i = 0; i < 50; ++i) {
                registry.setValue(RegistryHive::CurrentUser, key, {QStringLiteral("v%1").arg(i), RegistryType::DWord, RegistryData::number(i, 4)});
                registry.subKeys(RegistryHive::CurrentUser, QStringLiteral("Software"));
            }
        }));
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    // Counts in a registry loaded afresh from the file: 50 values under each of the four keys. A
    // write lost in memory or on the way to disk makes one of the counts too small.
    PortableRegistry reloaded(registry.filePath());
    for (int t = 0; t < 4; ++t)
        QCOMPARE(reloaded.valueNames(RegistryHive::CurrentUser, QStringLiteral("Software\\T%1").arg(t)).size(), 50);
}

// Changes made while a group is open stay out of the file until commit(). If the group ends
// without it, they are all taken back. The first block below leaves without a commit, the second
// commits.
void TestPortableRegistry::groupSavesOnceAndRollsBackExactly()
{
    const QString path = TestSandbox::current()->path(QStringLiteral("group/registry.reg"));
    PortableRegistry registry(path);
    fill(registry);
    const QString before = registry.toText();
    const QByteArray saved = fileBytes(path);
    {
        Registry::ChangeGroup changes(registry);
        QVERIFY(changes.isOpen());
        // The five changes cover each way to alter a registry: replace a value, delete a value,
        // delete a key with a subkey, create a path, and write under another root. Each needs its
        // own way back.
        QVERIFY(registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("Path"), RegistryType::DWord, RegistryData::number(1, 4)}));
        QVERIFY(registry.deleteValue(RegistryHive::CurrentUser, kKey, QStringLiteral("Binary")));
        QVERIFY(registry.deleteKey(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Empty")));
        QVERIFY(registry.createKey(RegistryHive::CurrentUser, QStringLiteral("Software\\New\\Deep")));
        QVERIFY(registry.setValue(RegistryHive::ClassesRoot, QStringLiteral(".new"), {QString(), RegistryType::String, RegistryData::text(QStringLiteral("x"))}));
        // Nothing reaches the file before the group ends.
        QCOMPARE(fileBytes(path), saved);
    } // not committed: taken back
    // The text lists values in creation order, so this is stricter than comparing content. Binary
    // must return to its old place: setting it again would put it at the end and change the text.
    QCOMPARE(registry.toText(), before);
    QCOMPARE(fileBytes(path), saved);

    {
        Registry::ChangeGroup changes(registry);
        QVERIFY(registry.deleteKey(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Empty")));
        QVERIFY(registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("Added"), RegistryType::DWord, RegistryData::number(2, 4)}));
        QVERIFY(changes.commit());
    }
    PortableRegistry reader(path);
    QVERIFY(!reader.keyExists(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Empty")));
    QVERIFY(reader.value(RegistryHive::CurrentUser, kKey, QStringLiteral("Added")).has_value());
    // The committed file, read afresh, writes the same text as the registry that made it, so the
    // group saved its final state.
    QCOMPARE(reader.toText(), registry.toText());
}

// Makes an import fail partway for a reason that is not in the text, so it is noticed only while
// changes are being applied. What was applied by then must be undone.
void TestPortableRegistry::importIsAllOrNothing()
{
    // The third change is refused by the registry, after two took.
    class Refusing : public PortableRegistry
    {
    public:
        using PortableRegistry::PortableRegistry;
        bool setValue(RegistryHive hive, const QString& path, const RegistryValue& value) override
        {
            // Only the one name is refused. All other writes, including the first one in this
            // test, go to the normal setValue and are saved.
            return value.name != QLatin1String("refused") && PortableRegistry::setValue(hive, path, value);
        }
    };
    const QString path = TestSandbox::current()->path(QStringLiteral("atomic/registry.reg"));
    Refusing registry(path);
    QVERIFY(registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("kept"), RegistryType::DWord, RegistryData::number(1, 4)}));
    const QByteArray saved = fileBytes(path);
    const QString before = registry.toText();
    QString error;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[WARN\\] Registry import of .* failed")));
    QVERIFY(!Registry::importText(registry,
                                  QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                                 "[HKEY_CURRENT_USER\\Software\\Imported]\r\n\"a\"=\"1\"\r\n\r\n"
                                                 "[-HKEY_CURRENT_USER\\Software\\Quillmont Test]\r\n\r\n"
                                                 "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"refused\"=\"2\"\r\n"),
                                  &error));
    QVERIFY2(error.startsWith(QStringLiteral("line 9: ")), qPrintable(error));
    QCOMPARE(registry.toText(), before);
    QCOMPARE(fileBytes(path), saved);
}

// Makes the odd files once, before the first row runs. The rows hold only the path and the reason
// that the error must end with.
void TestPortableRegistry::importRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << TestSandbox::current()->root() << "not a regular file";
    const QString large = TestSandbox::current()->path(QStringLiteral("large.reg"));
    QFile file(large);
    // One byte over the bound is the smallest size that has to be refused.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(RegFile::maxFileBytes + 1)); // sparse where it can be
    QTest::newRow("beyond the bound") << large << "larger than 512 MB";
#ifdef Q_OS_UNIX
    const QString fifo = TestSandbox::current()->path(QStringLiteral("import.fifo"));
    // Opening a FIFO to read waits until someone opens it to write, and no one does here. The kind
    // of file must be found out without such a wait, or the test would hang.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("a FIFO") << fifo << "not a regular file";
    // This device gives zeros without end, so a reader that goes on to the end of the file would
    // never finish.
    QTest::newRow("an endless device") << "/dev/zero" << "not a regular file";
#endif
}

// The refusal must come with the exact reason and leave the registry empty, with nothing but the
// header in its text.
void TestPortableRegistry::importRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    PortableRegistry registry;
    QString error;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[WARN\\] Registry import of .* failed")));
    QVERIFY(!Registry::importFile(registry, path, &error));
    QCOMPARE(error, QStringLiteral("cannot open the file: ") + reason);
    QCOMPARE(registry.toText(), RegFile::headerLine() + QStringLiteral("\r\n\r\n"));
}

// The same rule for the registry's own file, where a save would also be harmful: it could put a
// normal file in place of what is there. The registry is unusable from the start and refuses
// changes.
void TestPortableRegistry::registryFileThatIsNoRegularFileIsLeftAlone()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs are a Unix thing");
#else
    const QString fifo = TestSandbox::current()->path(QStringLiteral("registry.fifo"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[ERROR\\] Registry file .*not a regular file")));
    PortableRegistry registry(fifo);
    QVERIFY(!registry.isUsable());
    QCOMPARE(registry.unusableReason(), QStringLiteral("not a regular file"));
    QVERIFY(!registry.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("x"), RegistryType::Binary, QByteArray()}));
    QFileInfo info(fifo);
    // Still there, and neither a file nor a folder: the path is what mkfifo made, not replaced by
    // a save.
    QVERIFY(info.exists() && !info.isFile() && !info.isDir());
#endif
}

// Two programs change one registry file at the same time. Each save has to build on what the other
// has saved, or the later one would wipe out the earlier one's values.
void TestPortableRegistry::twoProcessesKeepEachOthersChanges()
{
    const QString path = TestSandbox::current()->path(QStringLiteral("shared/registry.reg"));
    const QString run = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    const int count = 25;
    QProcess first;
    QProcess second;
    // Both are started before either is waited for, so that they overlap. The prefixes differ,
    // which keeps their value names apart.
    first.start(QStringLiteral(QUILLMONT_REGISTRY_HELPER), {"set", path, run, "Editor ", QString::number(count)});
    second.start(QStringLiteral(QUILLMONT_REGISTRY_HELPER), {"set", path, run, "Player ", QString::number(count)});
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    PortableRegistry reader(path);
    // 25 values from each make 50. Any smaller number means that one process wrote over a change
    // of the other.
    QCOMPARE(reader.valueNames(RegistryHive::CurrentUser, run).size(), 2 * count);
    // The lock file next to the registry must be gone once both are done.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
}

// Kills a process during a large import and looks at the file: it must be the old one, byte for
// byte, or the complete new one. Several delays are tried, because no single one is sure to hit
// the import on each machine.
void TestPortableRegistry::killedImportLeavesTheRegistryAsBefore()
{
    const QString path = TestSandbox::current()->path(QStringLiteral("killed/registry.reg"));
    const QString source = TestSandbox::current()->path(QStringLiteral("killed/source.reg"));
    {
        PortableRegistry big;
        Registry::ChangeGroup changes(big);
        // The 20000 keys make the import last long enough for a kill to land inside it.
        for (int k = 0; k < 20000; ++k)
            big.setValue(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Vendor\\Product %1").arg(k),
                         {QStringLiteral("Path"), RegistryType::String, RegistryData::text(QStringLiteral("C:\\p%1.exe").arg(k))});
        QVERIFY(changes.commit());
        QVERIFY(big.saveTo(source));
    }
    PortableRegistry base(path);
    QVERIFY(base.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("before"), RegistryType::DWord, RegistryData::number(1, 4)}));
    const QByteArray before = fileBytes(path);

    int killedMidway = 0;
    for (int delay : {0, 20, 60, 120, 200}) {
        QProcess helper;
        helper.start(QStringLiteral(QUILLMONT_REGISTRY_HELPER), {"import", path, source});
        // Waits for the first output of the helper, so that the delay counts from there and not
        // from the start of the process.
        QVERIFY(helper.waitForReadyRead(60000));
        QThread::msleep(delay);
        // Has to be asked before the kill, since afterwards the process is gone in either case.
        const bool running = helper.state() == QProcess::Running;
        helper.kill();
        QVERIFY(helper.waitForFinished(60000));
        const QByteArray after = fileBytes(path);
        if (after == before) {
            // An unchanged file counts as a hit only if the process was still running when it was
            // killed.
            killedMidway += running ? 1 : 0;
            continue;
        }
        // Finished before the kill: then all of it is there.
        PortableRegistry reader(path);
        // The file has changed, so it must hold all 20000 keys. A file written in part would
        // either fail to load or give a smaller number.
        QCOMPARE(reader.subKeys(RegistryHive::LocalMachine, QStringLiteral("SOFTWARE\\Vendor")).size(), 20000);
        // Puts the old file back, so that the next delay starts from the same state.
        QVERIFY(QFile::remove(path));
        QVERIFY(TestSandbox::writeFile(path, before));
    }
    // Without this the test could pass with no kill during an import, and would then have shown
    // nothing.
    QVERIFY2(killedMidway > 0, "no kill landed inside an import");
    // The killed process's lock does not stand in the way.
    PortableRegistry later(path);
    QVERIFY(later.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("after"), RegistryType::DWord, RegistryData::number(2, 4)}));
}

// A lock that says nothing about its owner must not block the registry for good. The test makes an
// empty lock file that looks a minute old and expects the next change to go through.
void TestPortableRegistry::lockNamingNoOneIsTakenOver()
{
    // What a process killed between making its lock and writing into it leaves.
    const QString path = TestSandbox::current()->path(QStringLiteral("ownerless/registry.reg"));
    {
        PortableRegistry first(path);
        QVERIFY(first.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("before"), RegistryType::DWord, RegistryData::number(1, 4)}));
    }
    QFile lock(path + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The time can only be set while the file is open. A fresh lock could belong to a process just
    // about to write into it, so the age is what marks this one as left over.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    lock.close();
    PortableRegistry later(path);
    QVERIFY(later.setValue(RegistryHive::CurrentUser, kKey, {QStringLiteral("after"), RegistryType::DWord, RegistryData::number(2, 4)}));
    // The lock was taken over and then removed as usual. The two values counted below show that
    // the earlier content was kept as well.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
    PortableRegistry reader(path);
    QCOMPARE(reader.valueNames(RegistryHive::CurrentUser, kKey).size(), 2);
}

// With no backend set, the Registry functions work on the default file, whose path comes from the
// environment variable.
void TestPortableRegistry::defaultRegistryFile()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build uses the Windows registry");
#else
    const QString path = qEnvironmentVariable("QUILLMONT_REGISTRY_FILE");
    QCOMPARE(PortableRegistry::defaultFilePath(), path);
    // Removes what earlier runs may have left, then drops the backend, so that the next call opens
    // the default file afresh and finds it empty. The order matters: a backend opened before the
    // removal could still hold the old content.
    QFile::remove(path);
    Registry::setBackend(nullptr);
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, kKey, QStringLiteral("Run"), QStringLiteral("x.exe")));
    PortableRegistry reader(path);
    QCOMPARE(reader.valueNames(RegistryHive::CurrentUser, kKey), QStringList{QStringLiteral("Run")});
    // Lets go of the backend before its file is removed, so that later calls do not go on with a
    // registry whose file is gone.
    Registry::setBackend(nullptr);
    QFile::remove(path);
#endif
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it, here at the end.
QUILLMONT_TEST_MAIN(TestPortableRegistry)
#include "tst_portableregistry.moc"
