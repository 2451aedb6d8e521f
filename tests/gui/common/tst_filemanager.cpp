/*
 * Checks how a file or folder is shown to the user: through the desktop's file manager over D-Bus,
 * or by opening the folder as a URL. initTestCase() starts a private dbus-daemon and points the
 * session bus at it before anything connects. Tests that want a file manager put a fake on that
 * bus with registerFake() and take it off again with unregisterFake(); the rest rely on its
 * absence. File URLs end up in a catcher, so a test compares what the fake was told with what was
 * opened. Without a daemon the address stays empty and registerFake() returns false.
 */
#include <QApplication>

#include "support/testmain.h"
#include "support/urlcatcher.h"

#include "gui/common/filemanager.h"

#ifdef QT_DBUS_LIB
#include <QDBusConnection>
#include <QDBusError>
#endif
#include <QDesktopServices>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

// Stands in for the desktop's file manager on a private bus.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Hands over the list and empties it in one step, so the next call sees new requests only. The
    // lock is needed because ShowItems() runs on the fake's thread while tests read from theirs.
    QStringList takeShown()
    {
        QMutexLocker locker(&m_mutex);
        return std::exchange(m_shown, {});
    }

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        QMutexLocker locker(&m_mutex);
        // The id joins the list as a marked line, so one comparison covers both arguments: one
        // file with an empty id gives two entries.
        m_shown << uris << QStringLiteral("startup id: ") + startupId;
    }

private:
    QMutex m_mutex;
    QStringList m_shown;
};

class TestFileManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void selectsFileOverBus();
    void opensFolderWithoutFileManager();
    void opensFolders_data();
    void opensFolders();

private:
    bool registerFake();
    void unregisterFake();

    QProcess m_bus;
    QString m_address;
    QThread m_fakeThread;
    FakeFileManager* m_fake = nullptr;
    UrlCatcher m_catcher;
    QString m_file;
};

void TestFileManager::initTestCase()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    // The space and the # test the encoding: in a URL the name has to read report%20%231.txt, as a
    // bare # would start a fragment.
    m_file = TestSandbox::current()->path(QStringLiteral("files/Some Folder/report #1.txt"));
    QVERIFY(TestSandbox::writeFile(m_file, "x"));

#ifdef QT_DBUS_LIB
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return;
    const QString config = TestSandbox::current()->path(QStringLiteral("bus.conf"));
    // The socket goes into the sandbox folder, and the policy lets any client own any name, which
    // the fake needs to claim the file manager's.
    QVERIFY(TestSandbox::writeFile(config,
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
        "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:tmpdir=" + QFile::encodeName(TestSandbox::current()->root()) +
        "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n"));
    // Staying in the foreground keeps the daemon a child that can be killed later. The address
    // goes to standard output, where QProcess can read it.
    m_bus.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY(m_bus.canReadLine());
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    // Has to come before the first use of sessionBus(), because Qt keeps that connection for the
    // rest of the process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the session bus was opened before the test could point it here");
    m_fakeThread.start();
#endif
}

void TestFileManager::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Comes before quit(): unregisterFake() blocks until the fake's thread has run its call, and a
    // thread without an event loop would never answer. It also clears up after a test that failed
    // before doing so itself.
    unregisterFake();
    m_fakeThread.quit();
    m_fakeThread.wait();
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.kill();
        m_bus.waitForFinished();
    }
}

void TestFileManager::init()
{
    m_catcher.urls.clear();
}

bool TestFileManager::registerFake()
{
#ifndef QT_DBUS_LIB
    return false;
#else
    if (m_address.isEmpty())
        return false;
    bool ok = false;
    // Created without a parent, since Qt refuses to move an object that has one to another thread.
    m_fake = new FakeFileManager;
    m_fake->moveToThread(&m_fakeThread);
    // The fake answers from its own thread while the call under test blocks this one.
    QMetaObject::invokeMethod(m_fake, [&] {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("fake"));
        // The object is registered before the name, so whoever finds the name also finds something
        // to call. The blocking call makes it fine to write to the local ok from the other thread.
        ok = bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), m_fake, QDBusConnection::ExportAllSlots)
             && bus.registerService(QStringLiteral("org.freedesktop.FileManager1"));
    }, Qt::BlockingQueuedConnection);
    return ok;
#endif
}

// Does nothing if no fake exists, so it may be called twice. The connection closes on the fake's
// thread first; the object is then deleted by that thread, while the pointer is cleared at once.
void TestFileManager::unregisterFake()
{
    if (!m_fake)
        return;
#ifdef QT_DBUS_LIB
    QMetaObject::invokeMethod(m_fake, [] {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
    }, Qt::BlockingQueuedConnection);
#endif
    QMetaObject::invokeMethod(m_fake, &QObject::deleteLater);
    m_fake = nullptr;
}

void TestFileManager::selectsFileOverBus()
{
#ifndef QT_DBUS_LIB
    QSKIP("no D-Bus in this build: files are shown through Explorer on Windows");
#endif
    if (!registerFake())
        QSKIP("no dbus-daemon to run a private session bus");
    QVERIFY(FileManager::showInFolder(m_file));
    QCOMPARE(m_fake->takeShown(), (QStringList{QUrl::fromLocalFile(m_file).toString(QUrl::FullyEncoded),
                                              QStringLiteral("startup id: ")}));
    // The file manager has taken the request, so the folder must not be opened as well.
    QVERIFY(m_catcher.urls.isEmpty());
    unregisterFake();
}

void TestFileManager::opensFolderWithoutFileManager()
{
#ifdef Q_OS_WIN
    QSKIP("on Windows an existing file is shown by starting Explorer, which a test must not do");
#endif
    // No file manager on the bus (or no bus): the folder opens instead.
    QVERIFY(FileManager::showInFolder(m_file));
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(m_file).absolutePath())});
}

void TestFileManager::opensFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("opened");
    const QString folder = TestSandbox::current()->path(QStringLiteral("files/Some Folder"));
    QTest::newRow("folder itself") << folder << folder;
    // No test creates gone.txt, but its folder exists because initTestCase() wrote the report
    // there.
    QTest::newRow("deleted file gives its folder") << folder + QStringLiteral("/gone.txt") << folder;
}

void TestFileManager::opensFolders()
{
    QFETCH(QString, path);
    QFETCH(QString, opened);
    // Works with or without the fake. If it is there, its empty list shows that a folder path is
    // opened directly even when a file manager could be asked.
    const bool fake = registerFake();
    QVERIFY(FileManager::showInFolder(path));
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl::fromLocalFile(opened)});
    if (fake) {
        QVERIFY(m_fake->takeShown().isEmpty());
        unregisterFake();
    }
}

QUILLMONT_WIDGET_TEST_MAIN(TestFileManager)
#include "tst_filemanager.moc"
