/*
 * Checks how the program arranges to be started at login. The pure text helpers are tested from
 * data tables: one builds the Windows Run value, the other the Exec path of a desktop entry. After
 * that, enable() and disable() are run against the real store, which is the Run key on Windows and
 * a .desktop file under the config home elsewhere. The file tests find that folder through
 * XDG_CONFIG_HOME, so they share that variable and the last one restores it.
 */
#include "core/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include "core/registry.h"
#endif

#include "support/testmain.h"

class TestAutostart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runValueData_data();
    void runValueData();
    void desktopExec_data();
    void desktopExec();
    void enableThenDisable_data();
    void enableThenDisable();
    void entryFollowsConfigHome();
};

void TestAutostart::runValueData_data()
{
    // The value is quoted just when the path holds a space. Unquoted, "C:\Program Files\..." could
    // be read as the program "C:\Program" with the rest as arguments.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("data");
    QTest::newRow("space in folder") << "C:\\Program Files\\Quillmont\\quillmont.exe"
                                     << "\"C:\\Program Files\\Quillmont\\quillmont.exe\"";
    QTest::newRow("space in name") << "D:\\Tools\\quill mont.exe" << "\"D:\\Tools\\quill mont.exe\"";
    QTest::newRow("no space") << "D:\\Tools\\Quillmont\\quillmont.exe" << "D:\\Tools\\Quillmont\\quillmont.exe";
}

void TestAutostart::runValueData()
{
    QFETCH(QString, path);
    QFETCH(QString, data);
    QCOMPARE(Autostart::runValueData(path), data);
}

void TestAutostart::desktopExec_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("bare") << "/opt/quillmont/bin/quillmont" << "/opt/quillmont/bin/quillmont";
    QTest::newRow("space") << "/home/ann/my apps/quillmont" << "\"/home/ann/my apps/quillmont\"";
    // In an Exec line "%" starts a field code such as %f, so a literal one is doubled: "100%"
    // becomes "100%%". It needs no quotes of its own.
    QTest::newRow("percent") << "/opt/100%/quillmont" << "/opt/100%%/quillmont";
    // "$" is escaped for the command line, and that backslash once more for the file.
    QTest::newRow("dollar") << "/opt/$x/quillmont" << "\"/opt/\\\\$x/quillmont\"";
    // Same two layers as for "$": the quote becomes \" for the command line, then its backslash is
    // doubled, so a"b ends up as a\\"b inside the outer quotes.
    QTest::newRow("quote") << "/opt/a\"b/quillmont" << "\"/opt/a\\\\\"b/quillmont\"";
}

void TestAutostart::desktopExec()
{
    QFETCH(QString, path);
    QFETCH(QString, exec);
    QCOMPARE(Autostart::desktopExec(path), exec);
}

void TestAutostart::enableThenDisable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
#ifdef Q_OS_WIN
    QTest::newRow("quoted") << "C:\\Program Files\\Quillmont\\quillmont.exe" << "\"C:\\Program Files\\Quillmont\\quillmont.exe\"";
    QTest::newRow("bare") << "C:\\Quillmont\\quillmont.exe" << "C:\\Quillmont\\quillmont.exe";
#else
    QTest::newRow("quoted") << "/home/ann/my apps/quillmont" << "Exec=\"/home/ann/my apps/quillmont\"\n";
    QTest::newRow("bare") << "/usr/bin/quillmont" << "Exec=/usr/bin/quillmont\n";
#endif
}

void TestAutostart::enableThenDisable()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    const QString run = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    // A second value in the same key shows that disable() removes one value and not the whole Run
    // key.
    QVERIFY(Registry::writeString(RegistryHive::CurrentUser, run, QStringLiteral("Neighbour"), QStringLiteral("x.exe")));
    QVERIFY(Autostart::enable(path));
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, run, QStringLiteral("Quillmont")), expected);
    QVERIFY(Autostart::disable());
    // Asks the backend whether the value exists, so an empty string left behind would not pass as
    // removed.
    QVERIFY(!Registry::backend().value(RegistryHive::CurrentUser, run, QStringLiteral("Quillmont")));
    QCOMPARE(Registry::readString(RegistryHive::CurrentUser, run, QStringLiteral("Neighbour")), QStringLiteral("x.exe"));
    // Disabling twice must succeed: having nothing to remove is no error.
    QVERIFY(Autostart::disable());
#else
    const QString entry = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/quillmont.desktop");
    QCOMPARE(Autostart::desktopEntryPath(), entry);
    QVERIFY(Autostart::enable(path));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    QVERIFY(text.contains(QStringLiteral("\nType=Application\n")));
    // The leading newline ties Exec to the start of a line, and the newline that ends expected
    // rules out anything after the path. The whole text is printed on failure.
    QVERIFY2(text.contains(QLatin1Char('\n') + expected), qPrintable(text));
    QVERIFY(Autostart::disable());
    QVERIFY(!QFileInfo::exists(entry));
    QVERIFY(Autostart::disable());
#endif
}

void TestAutostart::entryFollowsConfigHome()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the entry in the Run key");
#else
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString other = TestSandbox::current()->path(QStringLiteral("other-config"));
    // The environment holds bytes, so the path is put into the encoding used for file names.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(other));
    QVERIFY(Autostart::enable(QStringLiteral("/usr/bin/quillmont")));
    QVERIFY(QFileInfo::exists(other + QStringLiteral("/autostart/quillmont.desktop")));
    QVERIFY(Autostart::disable());
    QVERIFY(!QFileInfo::exists(other + QStringLiteral("/autostart/quillmont.desktop")));

    // A relative value is no valid config home.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    // With the relative value ignored, the path falls back to .config in the home folder. Just the
    // path is asked for here, as enable() would write into that real folder.
    QCOMPARE(Autostart::desktopEntryPath(), QDir::homePath() + QStringLiteral("/.config/autostart/quillmont.desktop"));
    qputenv("XDG_CONFIG_HOME", saved);
#endif
}

QUILLMONT_TEST_MAIN(TestAutostart)
#include "tst_autostart.moc"
