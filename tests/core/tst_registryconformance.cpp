/*
 * Exercises a registry backend through Qt Test, with every write kept under one scratch key in the
 * current user's hive. The suite creates that key first and deletes it with everything below it
 * last, so the tests can leave subkeys behind. Each test uses its own subkey and so does not
 * depend on the others' order. Most write through the backend or the Registry helpers and then
 * check the result by a second route: raw bytes, converted reads, enumeration or a lookup in
 * different letter case.
 */
#include "support/registrydata.h"
#include "support/testmain.h"

#include "core/registry.h"

#include <QRandomGenerator>

// Runs against the registry the build uses: the Windows registry in the
// Windows build, the stand-in elsewhere. Both must answer alike.
namespace {

// Takes the list by value so the caller's copy keeps its order. It is used for value names, whose
// enumeration order these tests leave open; subkey order is compared directly.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestRegistryConformance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typedValues_data();
    void typedValues();
    void subkeyOrderAndCase();
    void valueSetAndDefault();
    void valueNameWithBackslashes();
    void deleteKeyWithSubkeys();
    void missingKeys_data();
    void missingKeys();
    void longNames();
    void largeValueEnumerated();
    void importIntoBackend();

private:
    // An empty sub yields the scratch key itself, without a trailing backslash.
    QString key(const QString& sub = QString()) const { return sub.isEmpty() ? m_scratch : m_scratch + QLatin1Char('\\') + sub; }
    RegistryBackend& reg() { return Registry::backend(); }

    // Set once in initTestCase and read by the tests after that; key() is built on it.
    QString m_scratch;
    static constexpr RegistryHive hkcu = RegistryHive::CurrentUser;
};

void TestRegistryConformance::initTestCase()
{
    // The random number is padded to eight hex digits, so 0x2a would give "0000002a". The check
    // that follows matters because cleanup deletes this whole tree: a name already in use would
    // mean deleting somebody else's key.
    m_scratch = QStringLiteral("Software\\Quillmont Conformance %1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    QVERIFY(!reg().keyExists(hkcu, m_scratch));
    QVERIFY(reg().createKey(hkcu, m_scratch));
}

void TestRegistryConformance::cleanupTestCase()
{
    QVERIFY(reg().deleteKey(hkcu, m_scratch));
    QVERIFY(!reg().keyExists(hkcu, m_scratch));
}

// Each row gives the raw bytes to store, the QVariant that readValue must return and the text that
// readString must return. An invalid QVariant with an empty string marks types for which the
// helpers offer no conversion, although the raw bytes must still survive.
void TestRegistryConformance::typedValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVariant>("read");
    QTest::addColumn<QString>("text");

    QTest::newRow("REG_SZ") << QStringLiteral("Text") << uint(RegistryType::String) << RegistryData::text(QStringLiteral("Grüße 日本"))
                            << QVariant(QStringLiteral("Grüße 日本")) << QStringLiteral("Grüße 日本");
    // The stored bytes must come back whole, including "def"; only the converted reads stop at the
    // NUL.
    QTest::newRow("REG_SZ cut at NUL") << QStringLiteral("Cut") << uint(RegistryType::String)
                                       << RegistryData::text(QStringLiteral("abc") + QChar(0) + QStringLiteral("def"))
                                       << QVariant(QStringLiteral("abc")) << QStringLiteral("abc");
    QTest::newRow("REG_EXPAND_SZ unexpanded") << QStringLiteral("Expand") << uint(RegistryType::ExpandString)
                                              << RegistryData::text(QStringLiteral("%SystemRoot%\\x.dll"))
                                              << QVariant(QStringLiteral("%SystemRoot%\\x.dll")) << QStringLiteral("%SystemRoot%\\x.dll");
    // The two extra zero bytes are the UTF-16 NUL that ends the list of strings.
    QTest::newRow("REG_MULTI_SZ") << QStringLiteral("Multi") << uint(RegistryType::MultiString)
                                  << RegistryData::text(QStringLiteral("one")) + RegistryData::text(QStringLiteral("two")) + QByteArray(2, '\0')
                                  << QVariant() << QString();
    // The explicit length of 4 is needed because the data contains a NUL, where a plain C string
    // would end. As text, the NUL is kept and the invalid byte 0xff becomes the UTF-8 decoder's
    // replacement character.
    QTest::newRow("REG_BINARY") << QStringLiteral("Bin") << uint(RegistryType::Binary) << QByteArray("hi\x00\xff", 4)
                                << QVariant(QByteArray("hi\x00\xff", 4)) << QString::fromUtf8(QByteArray("hi\x00\xff", 4));
    // The top bit is set to prove that a DWORD is read as unsigned; a signed read would give -2.
    QTest::newRow("REG_DWORD") << QStringLiteral("DW") << uint(RegistryType::DWord) << RegistryData::number(0xfffffffeu, 4)
                               << QVariant(0xfffffffeu) << QStringLiteral("4294967294");
    // A QWORD is read as signed, unlike a DWORD: 0xfffffffffffffffb is -5 in 64-bit two's
    // complement.
    QTest::newRow("REG_QWORD") << QStringLiteral("QW") << uint(RegistryType::QWord) << RegistryData::number(0xfffffffffffffffbull, 8)
                               << QVariant(qint64(-5)) << QStringLiteral("-5");
    QTest::newRow("REG_NONE") << QStringLiteral("None") << uint(RegistryType::None) << QByteArray("\x01", 1)
                              << QVariant() << QString();
    // The empty name addresses the key's default value.
    QTest::newRow("default value") << QString() << uint(RegistryType::String) << RegistryData::text(QStringLiteral("dflt"))
                                   << QVariant(QStringLiteral("dflt")) << QStringLiteral("dflt");
}

void TestRegistryConformance::typedValues()
{
    QFETCH(QString, name);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(QVariant, read);
    QFETCH(QString, text);

    const QString k = key(QStringLiteral("Typed"));
    // No createKey comes first, so on the first row setValue has to create the key itself.
    QVERIFY(reg().setValue(hkcu, k, {name, type, data}));
    // Looking up by the upper-case name shows that value names are matched without regard to case.
    const auto stored = reg().value(hkcu, k, name.toUpper());
    QVERIFY(stored.has_value());
    QCOMPARE(stored->type, quint32(type));
    QCOMPARE(stored->data, data);

    const QVariant value = Registry::readValue(hkcu, k, name);
    // The type is compared separately because QVariant's equality converts between numeric types,
    // so an int 5 would equal a uint 5.
    QCOMPARE(value.typeId(), read.typeId());
    QCOMPARE(value, read);
    QCOMPARE(Registry::readString(hkcu, k, name), text);

    QList<RegistryValue> all;
    QVERIFY(reg().values(hkcu, k, &all));
    // The comparison is case-sensitive on purpose: enumeration must return the name as it was
    // written.
    const auto it = std::find_if(all.cbegin(), all.cend(), [&](const RegistryValue& v) { return v.name == name; });
    QVERIFY(it != all.cend());
    QCOMPARE(it->type, quint32(type));
    QCOMPARE(it->data, data);

    QVERIFY(reg().deleteValue(hkcu, k, name.toLower()));
    QVERIFY(!reg().value(hkcu, k, name).has_value());
    // Deleting a value that is already gone must report false rather than succeed quietly.
    QVERIFY(!reg().deleteValue(hkcu, k, name));
}

void TestRegistryConformance::subkeyOrderAndCase()
{
    // The names are created out of order so that creation order cannot pass for sorted order.
    // "delta10" comes before "Delta2" because characters are compared one by one, '1' before '2',
    // not as numbers.
    const QString k = key(QStringLiteral("Order"));
    for (const char* name : {"gamma", "Beta", "alpha", "AB", "Delta2", "delta10"})
        QVERIFY(reg().createKey(hkcu, k + QLatin1Char('\\') + QLatin1String(name)));
    // Windows orders by upper case, Wine by lower case; the two differ only
    // for the characters between "Z" and "a" ("_" and the like), so the
    // names here have none. The stand-in's own test covers them.
    QCOMPARE(reg().subKeys(hkcu, k), (QStringList{QStringLiteral("AB"), QStringLiteral("alpha"), QStringLiteral("Beta"),
                                                  QStringLiteral("delta10"), QStringLiteral("Delta2"), QStringLiteral("gamma")}));
    // Names stay as first written; other cases reach the same key.
    QVERIFY(reg().createKey(hkcu, k + QStringLiteral("\\BETA\\Child")));
    QCOMPARE(reg().subKeys(hkcu, k + QStringLiteral("\\beta")), QStringList{QStringLiteral("Child")});
    // Still six, since creating BETA\Child went into the existing "Beta" instead of adding a
    // second key.
    QCOMPARE(reg().subKeys(hkcu, k).size(), 6);
    QVERIFY(reg().keyExists(hkcu, k.toUpper() + QStringLiteral("\\ALPHA")));
}

void TestRegistryConformance::valueSetAndDefault()
{
    const QString k = key(QStringLiteral("Values"));
    QVERIFY(reg().createKey(hkcu, k));
    QCOMPARE(reg().valueNames(hkcu, k), QStringList());
    QVERIFY(!reg().value(hkcu, k, QString()).has_value());
    QCOMPARE(Registry::readValue(hkcu, k, QString()), QVariant());

    const QStringList names = {QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("mid"), QString()};
    // The empty name in the list becomes the default value, whose data is therefore just "-data".
    for (const QString& name : names)
        QVERIFY(Registry::writeString(hkcu, k, name, name + QStringLiteral("-data")));
    QCOMPARE(sorted(reg().valueNames(hkcu, k)), sorted(names));
    // Writing "ALPHA" replaces the data of "Alpha" but must leave its stored spelling, so the name
    // list stays the same.
    QVERIFY(Registry::writeString(hkcu, k, QStringLiteral("ALPHA"), QStringLiteral("changed")));
    QCOMPARE(sorted(reg().valueNames(hkcu, k)), sorted(names));
    QCOMPARE(Registry::readString(hkcu, k, QStringLiteral("alpha")), QStringLiteral("changed"));
    QCOMPARE(Registry::readString(hkcu, k, QString()), QStringLiteral("-data"));
    QVERIFY(reg().deleteValue(hkcu, k, QString()));
    QVERIFY(!reg().valueNames(hkcu, k).contains(QString()));
}

// Backslashes separate keys only in key paths; in a value name they are ordinary characters. The
// second value is named like the tail of the first, so code that split the name at its last
// backslash would read "Other" or delete the wrong value.
void TestRegistryConformance::valueNameWithBackslashes()
{
    const QString k = key(QStringLiteral("MuiCache"));
    const QString name = QStringLiteral("C:\\Program Files\\App\\tool.exe.FriendlyAppName");
    QVERIFY(Registry::writeString(hkcu, k, name, QStringLiteral("Tool")));
    QVERIFY(Registry::writeString(hkcu, k, QStringLiteral("tool.exe.FriendlyAppName"), QStringLiteral("Other")));
    QVERIFY(!reg().keyExists(hkcu, k + QStringLiteral("\\C:")));
    QVERIFY(reg().valueNames(hkcu, k).contains(name));
    QCOMPARE(Registry::readString(hkcu, k, name), QStringLiteral("Tool"));
    QVERIFY(reg().deleteValue(hkcu, k, name));
    QCOMPARE(reg().valueNames(hkcu, k), QStringList{QStringLiteral("tool.exe.FriendlyAppName")});
}

void TestRegistryConformance::deleteKeyWithSubkeys()
{
    const QString k = key(QStringLiteral("Tree"));
    // Writing to a\b\c creates the missing parents too, which gives the later delete a tree three
    // levels deep.
    QVERIFY(Registry::writeString(hkcu, k + QStringLiteral("\\a\\b\\c"), QStringLiteral("v"), QStringLiteral("1")));
    QVERIFY(Registry::writeString(hkcu, k + QStringLiteral("\\a"), QString(), QStringLiteral("2")));
    QVERIFY(reg().createKey(hkcu, k + QStringLiteral("\\sibling")));
    QVERIFY(reg().deleteKey(hkcu, k + QStringLiteral("\\A")));
    QVERIFY(!reg().keyExists(hkcu, k + QStringLiteral("\\a\\b\\c")));
    QVERIFY(!reg().keyExists(hkcu, k + QStringLiteral("\\a")));
    QCOMPARE(reg().subKeys(hkcu, k), QStringList{QStringLiteral("sibling")});
    QVERIFY(!reg().deleteKey(hkcu, k + QStringLiteral("\\a")));
    // An empty path stands for the root of the hive, and deleting it must be refused; the next
    // check confirms that Software is still there.
    QVERIFY(!reg().deleteKey(hkcu, QString()));
    QVERIFY(reg().keyExists(hkcu, QStringLiteral("Software")));
}

void TestRegistryConformance::missingKeys_data()
{
    QTest::addColumn<int>("hive");
    QTest::addColumn<QString>("path");
    QTest::newRow("HKCU scratch child") << int(RegistryHive::CurrentUser) << QStringLiteral("<scratch>\\Missing");
    QTest::newRow("HKLM") << int(RegistryHive::LocalMachine) << QStringLiteral("SOFTWARE\\Quillmont No Such Key\\x");
    QTest::newRow("HKCR") << int(RegistryHive::ClassesRoot) << QStringLiteral(".quillmont-no-such-extension");
}

void TestRegistryConformance::missingKeys()
{
    QFETCH(int, hive);
    QFETCH(QString, path);
    // Fills in the scratch key where the row has the placeholder; the other rows pass through
    // unchanged.
    path.replace(QStringLiteral("<scratch>"), m_scratch);
    const auto h = RegistryHive(hive);
    QVERIFY(!reg().keyExists(h, path));
    QCOMPARE(reg().subKeys(h, path), QStringList());
    QCOMPARE(reg().valueNames(h, path), QStringList());
    // The list starts with one element, so the emptiness check proves that values() clears it even
    // when it fails.
    QList<RegistryValue> all{RegistryValue()};
    QVERIFY(!reg().values(h, path, &all));
    QVERIFY(all.isEmpty());
    QVERIFY(!reg().value(h, path, QString()).has_value());
    QCOMPARE(Registry::readValue(h, path, QStringLiteral("x")), QVariant());
    QCOMPARE(Registry::readString(h, path, QStringLiteral("x")), QString());
    QVERIFY(!reg().deleteValue(h, path, QStringLiteral("x")));
    QVERIFY(!reg().deleteKey(h, path));
    // Checked again because none of the failed reads and deletes above may create the key as a
    // side effect.
    QVERIFY(!reg().keyExists(h, path));
}

void TestRegistryConformance::longNames()
{
    const QString k = key(QStringLiteral("Long"));
    // 254 + 1 = 255 characters, the longest key name Windows allows. The differing last letter
    // shows that the spelling is returned as written, while the upper-case lookup still finds the
    // key.
    const QString keyName = QString(254, u'k') + QLatin1Char('K');
    const QString valueName = QString(255, u'v');
    QVERIFY(Registry::writeString(hkcu, k + QLatin1Char('\\') + keyName, valueName, QStringLiteral("x")));
    QCOMPARE(reg().subKeys(hkcu, k), QStringList{keyName});
    QCOMPARE(reg().valueNames(hkcu, k + QLatin1Char('\\') + keyName), QStringList{valueName});
    QCOMPARE(Registry::readString(hkcu, k + QLatin1Char('\\') + keyName.toUpper(), valueName), QStringLiteral("x"));
}

void TestRegistryConformance::largeValueEnumerated()
{
    const QString k = key(QStringLiteral("Large"));
    QByteArray data(100000, '\0');
    // The pattern repeats only after 256 bytes, so truncated, zeroed or slightly shifted data
    // shows up in the comparison.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    QVERIFY(reg().setValue(hkcu, k, {QStringLiteral("big"), RegistryType::Binary, data}));
    // A small value beside the large one makes the enumeration handle very different sizes in one
    // pass.
    QVERIFY(reg().setValue(hkcu, k, {QStringLiteral("small"), RegistryType::DWord, RegistryData::number(3, 4)}));
    QList<RegistryValue> all;
    QVERIFY(reg().values(hkcu, k, &all));
    QCOMPARE(all.size(), 2);
    const auto big = std::find_if(all.cbegin(), all.cend(), [](const RegistryValue& v) { return v.name == QLatin1String("big"); });
    QVERIFY(big != all.cend());
    QCOMPARE(big->data, data);
    QCOMPARE(reg().value(hkcu, k, QStringLiteral("big"))->data, data);
}

void TestRegistryConformance::importIntoBackend()
{
    const QString full = QStringLiteral("HKEY_CURRENT_USER\\") + key(QStringLiteral("Imported"));
    // Sections take effect in file order: Dropped\Deep is created and then removed with its parent
    // by the leading minus, and "Gone" is set and then deleted when the first section is opened
    // again. Every %1 is replaced by the same full path.
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[%1]\r\n"
                                        "@=\"default\"\r\n"
                                        "\"C:\\\\dir\\\\file.dll\"=dword:00000002\r\n"
                                        "\"Expand\"=hex(2):25,00,54,00,4d,00,50,00,25,00,00,00\r\n"
                                        "\"Gone\"=hex:01\r\n\r\n"
                                        "[%1\\Sub]\r\n\r\n"
                                        "[%1\\Dropped\\Deep]\r\n\r\n"
                                        "[-%1\\Dropped]\r\n\r\n"
                                        "[%1]\r\n"
                                        "\"Gone\"=-\r\n")
                             .arg(full);
    QString error;
    QVERIFY2(Registry::importText(reg(), text, &error), qPrintable(error));
    const QString k = key(QStringLiteral("Imported"));
    QCOMPARE(reg().subKeys(hkcu, k), QStringList{QStringLiteral("Sub")});
    QCOMPARE(sorted(reg().valueNames(hkcu, k)), sorted({QString(), QStringLiteral("C:\\dir\\file.dll"), QStringLiteral("Expand")}));
    // The doubled backslashes in the text are unescaped to single ones, and the lookup uses other
    // letter case on purpose.
    QCOMPARE(Registry::readValue(hkcu, k, QStringLiteral("c:\\dir\\FILE.dll")), QVariant(2u));
    QCOMPARE(reg().value(hkcu, k, QStringLiteral("Expand"))->type, quint32(RegistryType::ExpandString));
    QCOMPARE(Registry::readString(hkcu, k, QStringLiteral("Expand")), QStringLiteral("%TMP%"));
    QCOMPARE(Registry::readString(hkcu, k, QString()), QStringLiteral("default"));
}

QUILLMONT_TEST_MAIN(TestRegistryConformance)
#include "tst_registryconformance.moc"
