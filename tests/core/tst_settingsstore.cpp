/*
 * Round-trips settings through the store's INI writer and reader in memory buffers, reads
 * hand-written INI text in the form Qt itself produces, and checks one real file on disk. The
 * first two groups of tests are data-driven and go through the static helpers read() and write().
 * Only the last test opens the store by name, so it depends on the organization and application
 * names set in initTestCase(), which Qt Test runs before the first test.
 */
#include "core/settingsstore.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include "support/testmain.h"

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    // A refused text only logs a warning. The map is returned as the reader left it, so a failure
    // shows up in the caller's comparison of keys and values.
    static QSettings::SettingsMap read(const QByteArray& text)
    {
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        if (!SettingsStore::readIni(buffer, map))
            qWarning("the reader refused the text");
        return map;
    }

    // The bytes are returned by value, so they outlive the local buffer that collected them.
    static QByteArray write(const QSettings::SettingsMap& map)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!SettingsStore::writeIni(buffer, map))
            qWarning("the writer failed");
        return buffer.data();
    }

private Q_SLOTS:
    void valuesSurviveARoundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // INI text carries no type for plain scalars, so these rows expect strings back: -42 is
        // written as a number and read as "-42".
        QTest::newRow("true") << QVariant(true) << QVariant(QStringLiteral("true"));
        QTest::newRow("false") << QVariant(false) << QVariant(QStringLiteral("false"));
        QTest::newRow("number") << QVariant(-42) << QVariant(QStringLiteral("-42"));
        QTest::newRow("text") << QVariant(QStringLiteral("de")) << QVariant(QStringLiteral("de"));
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(QString());
        // In Qt's INI format a bare comma separates list items and a semicolon starts a comment,
        // so this text survives as one string only if it is quoted and its inner quotes are
        // escaped.
        QTest::newRow("comma, semicolon, quotes") << QVariant(QStringLiteral("a, b; \"c\""))
                                                 << QVariant(QStringLiteral("a, b; \"c\""));
        QTest::newRow("outer spaces") << QVariant(QStringLiteral("  x  ")) << QVariant(QStringLiteral("  x  "));
        QTest::newRow("line breaks, tab, backslash") << QVariant(QStringLiteral("C:\\a\tb\nc\r"))
                                                    << QVariant(QStringLiteral("C:\\a\tb\nc\r"));
        // The digit after the control character matters: a hex escape for 1 followed by a plain 1
        // could be read back as one escape, \x11.
        QTest::newRow("control character") << QVariant(QString(QChar(0x01)) + QStringLiteral("1"))
                                           << QVariant(QString(QChar(0x01)) + QStringLiteral("1"));
        QTest::newRow("not Latin") << QVariant(QStringLiteral("日本語 ✓")) << QVariant(QStringLiteral("日本語 ✓"));
        // Qt's format uses a leading @ to mark special values, and @Invalid() stands for an
        // invalid variant. The same characters as ordinary text must come back as text.
        QTest::newRow("leading at") << QVariant(QStringLiteral("@Invalid()")) << QVariant(QStringLiteral("@Invalid()"));
        QTest::newRow("list") << QVariant(QStringList{QStringLiteral("a,b"), QStringLiteral(" c")})
                              << QVariant(QStringList{QStringLiteral("a,b"), QStringLiteral(" c")});
        // An empty list comes back as an invalid variant, but its key stays in the map, as the key
        // check in the test requires.
        QTest::newRow("empty list") << QVariant(QStringList()) << QVariant();
        // The length is given because the data starts with a zero byte; without it the array would
        // end there and be empty.
        QTest::newRow("bytes") << QVariant(QByteArray("\0\1=\n", 4)) << QVariant(QByteArray("\0\1=\n", 4));
        const QDateTime when(QDate(2024, 5, 17), QTime(8, 30), Qt::UTC);
        QTest::newRow("date") << QVariant(when) << QVariant(when);
    }

    void valuesSurviveARoundTrip()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        const QByteArray text = write({{QStringLiteral("group/key"), value}});
        const QSettings::SettingsMap back = read(text);
        // The keys are compared first because value() returns an invalid variant for a missing
        // key, which would pass for the empty list.
        QCOMPARE(back.keys(), QStringList{QStringLiteral("group/key")});
        QCOMPARE(back.value(QStringLiteral("group/key")), expected);
    }

    // Files written by earlier builds through Qt's own INI format.
    void readsWhatEarlierBuildsWrote_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");
        // The escaped header gives the lowercase group "general". The map sorts its keys, so
        // autoStart is expected before minimizeToTray although the text has them the other way
        // round.
        QTest::newRow("escaped general")
            << QByteArray("[%General]\nminimizeToTray=true\nautoStart=false\n")
            << QStringList{QStringLiteral("general/autoStart"), QStringLiteral("general/minimizeToTray")}
            << QStringList{QStringLiteral("false"), QStringLiteral("true")};
        QTest::newRow("general repeated, the later wins")
            << QByteArray("[%General]\nautoStart=false\nminimizeToTray=false\n\n[clean]\nconfirmClean=true\n\n"
                          "[%General]\nautoStart=true\nminimizeToTray=true\n")
            << QStringList{QStringLiteral("clean/confirmClean"), QStringLiteral("general/autoStart"),
                           QStringLiteral("general/minimizeToTray")}
            << QStringList{QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("true")};
        QTest::newRow("a repeated key, the later wins")
            << QByteArray("[clean]\nconfirmClean=false\nconfirmClean=true\n")
            << QStringList{QStringLiteral("clean/confirmClean")} << QStringList{QStringLiteral("true")};
        // An unescaped General header is a group of its own with its capital kept, and "top" stays
        // without a group. Capitals sort before small letters, so General/autoStart comes first.
        QTest::newRow("top-level keys, then groups")
            << QByteArray("top=1\n[General]\nautoStart=true\n")
            << QStringList{QStringLiteral("General/autoStart"), QStringLiteral("top")}
            << QStringList{QStringLiteral("true"), QStringLiteral("1")};
        QTest::newRow("comments, blank lines, carriage returns, a byte order mark")
            << QByteArray("\xEF\xBB\xBF; written by hand\r\n\r\n[clean]\r\n# off for now\r\nbackupRegistry=false ; why\r\n")
            << QStringList{QStringLiteral("clean/backupRegistry")} << QStringList{QStringLiteral("false")};
        // In keys, %20 becomes a space, a backslash becomes the group separator and %U65E5 becomes
        // the character with that code.
        QTest::newRow("escaped key characters")
            << QByteArray("[a%20b]\nc\\d=1\n%U65E5=2\n")
            << QStringList{QStringLiteral("a b/c/d"), QStringLiteral("a b/\u65E5")}
            << QStringList{QStringLiteral("1"), QStringLiteral("2")};
        QTest::newRow("lines without a key are skipped")
            << QByteArray("[clean]\njunk\n=1\nconfirmClean=true\n")
            << QStringList{QStringLiteral("clean/confirmClean")} << QStringList{QStringLiteral("true")};
    }

    void readsWhatEarlierBuildsWrote()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);
        const QSettings::SettingsMap map = read(text);
        QCOMPARE(map.keys(), keys);
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(map.value(keys.at(i)).toString(), values.at(i));
    }

    // Keys without a group must come first and carry no header. The groups follow in map order,
    // capitals first, so General and general stay two groups with clean between them.
    void eachGroupIsWrittenOnce()
    {
        const QByteArray text = write({{QStringLiteral("general/minimizeToTray"), true},
                                       {QStringLiteral("General/autoStart"), false},
                                       {QStringLiteral("clean/confirmClean"), true},
                                       {QStringLiteral("top"), 1}});
        QCOMPARE(text, QByteArray("top=1\n\n[General]\nautoStart=false\n\n[clean]\nconfirmClean=true\n\n"
                                  "[general]\nminimizeToTray=true\n"));
    }

    void storeKeepsTheCaseOfItsKeys()
    {
        // The exact key list and file content below hold only if the store is empty when opened.
        // sync() forces the value to disk before the file is read, and clear() removes it again
        // for a later run.
        QScopedPointer<QSettings> store(SettingsStore::open());
        QVERIFY2(store->fileName().endsWith(QLatin1String("/Tolvek/Quillmont.ini")), qPrintable(store->fileName()));
        store->setValue(QStringLiteral("general/minimizeToTray"), true);
        store->sync();
        QCOMPARE(store->allKeys(), QStringList{QStringLiteral("general/minimizeToTray")});
        QFile file(store->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[general]\nminimizeToTray=true\n"));
        store->clear();
    }

    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tolvek"));
        QCoreApplication::setApplicationName(QStringLiteral("Quillmont"));
    }
};

QUILLMONT_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
