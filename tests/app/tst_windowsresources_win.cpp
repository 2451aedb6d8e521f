/*
 * Reads the version resource and the icon back out of the built executables through the Windows
 * resource functions and compares them with the version macro and the application's logo.
 * versionResource runs once per program and checks the text values first, then the numbers of the
 * fixed block. icon loads the window program as data, checks the list of sizes, then turns the
 * 256-pixel picture into an image and compares its shape with the logo drawn by Qt. The
 * executables must already lie in the bin folder beside the test's own folder.
 */
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QVersionNumber>

#include "support/testmain.h"

#include <windows.h>

#include <algorithm>
#include <vector>

// What Explorer, the shortcut and the installer read from the built
// executables: the version resource and the icon.
class TestWindowsResources : public QObject
{
    Q_OBJECT

private:
    static QString executable(const QString& name)
    {
        return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + name);
    }

    static QString versionString(const std::vector<char>& block, const char* name)
    {
        // 040904B0 names the string table for US English in Unicode. A value stored under another
        // language or code page comes back as the missing marker, which then shows in the failed
        // comparison.
        const std::wstring key = L"\\StringFileInfo\\040904B0\\" + QString::fromLatin1(name).toStdWString();
        void* text = nullptr;
        UINT length = 0;
        if (!::VerQueryValueW(block.data(), key.c_str(), &text, &length) || !text)
            return QStringLiteral("<missing>");
        // text points into block, so it is copied out here; the value ends at its null character.
        return QString::fromWCharArray(static_cast<const wchar_t*>(text));
    }

private Q_SLOTS:
    void versionResource_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("description");
        QTest::newRow("window program") << "quillmont.exe" << "Quillmont";
        QTest::newRow("command line") << "quillmont-cli.exe" << "Quillmont command line";
    }

    void versionResource()
    {
        QFETCH(QString, file);
        QFETCH(QString, description);
        const std::wstring path = executable(file).toStdWString();
        DWORD ignored = 0;
        // The size is 0 when the file is absent or has no version resource. The buffer must hold
        // the whole block before values are looked up in it.
        const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
        QVERIFY2(size > 0, qPrintable(QStringLiteral("no version resource in ") + executable(file)));
        std::vector<char> block(size);
        QVERIFY(::GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

        QCOMPARE(versionString(block, "CompanyName"), QStringLiteral("Tolvek"));
        QCOMPARE(versionString(block, "ProductName"), QStringLiteral("Quillmont"));
        QCOMPARE(versionString(block, "FileDescription"), description);
        QCOMPARE(versionString(block, "OriginalFilename"), file);
        QCOMPARE(versionString(block, "FileVersion"), QStringLiteral(QUILLMONT_VERSION));
        QCOMPARE(versionString(block, "ProductVersion"), QStringLiteral(QUILLMONT_VERSION));

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        QVERIFY(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed);
        const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(QUILLMONT_VERSION));
        // The high word is the major and the low word the minor number: 1.2.3 is stored as
        // 0x00010002 here, and its 3 is in the high word of the LS half.
        for (DWORD number : {fixed->dwFileVersionMS, fixed->dwProductVersionMS}) {
            QCOMPARE(int(HIWORD(number)), version.majorVersion());
            QCOMPARE(int(LOWORD(number)), version.minorVersion());
        }
        QCOMPARE(int(HIWORD(fixed->dwFileVersionLS)), version.microVersion());
    }

    // The shortcut's picture: every size from the logo, the largest drawn
    // like the logo the window and the tray show.
    void icon()
    {
        // Loaded as data, so none of the program's code runs and its resources can still be found
        // by name.
        HMODULE module = ::LoadLibraryExW(executable(QStringLiteral("quillmont.exe")).toStdWString().c_str(), nullptr,
                                          LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        QVERIFY(module);
        HRSRC group = ::FindResourceW(module, L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
        QVERIFY2(group, "no icon named IDI_ICON1");
        const auto* directory = static_cast<const BYTE*>(::LockResource(::LoadResource(module, group)));
        QVERIFY(directory);
        // GRPICONDIR: reserved, type, count; then 14-byte entries whose first
        // byte is the width (0 for 256).
        const int count = directory[4] | (directory[5] << 8);
        QList<int> sizes;
        for (int i = 0; i < count; ++i) {
            const int width = directory[6 + 14 * i];
            sizes << (width == 0 ? 256 : width);
        }
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 256}));

        // Picks the entry that suits 256 by 256 best and returns the id of its picture, which is a
        // resource of its own.
        const int id = ::LookupIconIdFromDirectoryEx(const_cast<BYTE*>(directory), TRUE, 256, 256, LR_DEFAULTCOLOR);
        HRSRC image = ::FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
        QVERIFY(image);
        HICON handle = ::CreateIconFromResourceEx(static_cast<BYTE*>(::LockResource(::LoadResource(module, image))),
                                                  ::SizeofResource(module, image), TRUE, 0x00030000, 256, 256,
                                                  LR_DEFAULTCOLOR);
        QVERIFY(handle);
        // The pixels are copied before the handle and the module are released.
        const QImage shown = QImage::fromHICON(handle).convertToFormat(QImage::Format_ARGB32);
        ::DestroyIcon(handle);
        ::FreeLibrary(module);
        QCOMPARE(shown.size(), QSize(256, 256));

        QImage logo(256, 256, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        {
            QPainter painter(&logo);
            QIcon(QStringLiteral(":/icons/app.svg")).paint(&painter, logo.rect());
        }
        // Two renderers anti-alias differently; the strokes must fall in the
        // same places.
        int inked = 0;
        int differing = 0;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const int a = qAlpha(shown.pixel(x, y));
                const int b = qAlpha(logo.pixel(x, y));
                inked += (a > 128 || b > 128);
                differing += qAbs(a - b) > 128;
            }
        }
        // 65536 / 20 is 3276, so two blank pictures cannot pass as equal. The next check allows
        // less than one differing pixel in twenty: with 10000 inked, 499 pass and 500 fail.
        QVERIFY2(inked > 256 * 256 / 20, qPrintable(QString::number(inked)));
        QVERIFY2(differing * 20 < inked, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
    }
};

QUILLMONT_WIDGET_TEST_MAIN(TestWindowsResources)
#include "tst_windowsresources_win.moc"
