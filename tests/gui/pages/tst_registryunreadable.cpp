/*
 * Checks that a registry file which cannot be parsed ends a scan in an error and not in an empty
 * result, which would look like a clean registry. The broken file is put in place before the
 * application starts; the test then scans once or twice and compares the engine's signal, the
 * progress dialog and the page's empty state with one message.
 */
#include "app/application.h"
#include "cleaners/registry/registrycleaner.h"
#include "core/registry.h"
#include "gui/pages/progressdialog.h"
#include "gui/pages/registrypage.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "support/englishtexts.h"
#include "support/testmain.h"

namespace {
// Before the application reads the registry: a stand-in file it cannot parse.
void breakRegistryFile()
{
    // The second line has no closing bracket, and the first is not a registry file header.
    TestSandbox::writeFile(qEnvironmentVariable("QUILLMONT_REGISTRY_FILE"), "this is no registry file\n[HKEY");
}
}

class TestRegistryUnreadable : public QObject
{
    Q_OBJECT

    EnglishTexts m_english;

private Q_SLOTS:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has its own registry; the stand-in file that can be unreadable exists elsewhere only");
#endif
        Application::instance()->initialize();
        // Makes sure the broken file was really met; otherwise the scans below would test nothing.
        QVERIFY(!Registry::backend().unusableReason().isEmpty());
    }

    // Each scan ends in the error, not in an empty registry.
    void scanEndsInTheError_data()
    {
        QTest::addColumn<int>("scans");
        QTest::newRow("first scan") << 1;
        QTest::newRow("scanned again") << 2;
    }

    void scanEndsInTheError()
    {
        QFETCH(int, scans);
        RegistryCleaner* engine = Application::instance()->registryCleaner();
        const QString expected = QStringLiteral("The registry file %1 cannot be read: %2")
                                     .arg(QDir::toNativeSeparators(Registry::backend().storageFile()),
                                          Registry::backend().unusableReason());
        RegistryPage page;
        page.show();
        for (int i = 0; i < scans; ++i) {
            // New spies for each pass, so a count of 1 means this scan and not the one before.
            QSignalSpy errors(engine, &CleanEngine::errorOccurred);
            QSignalSpy finished(&page, &BasePage::scanFinished);
            QTest::mouseClick(page.scanButton(), Qt::LeftButton);
            QTRY_COMPARE(errors.count(), 1);
            QCOMPARE(errors.first().first().toString(), expected);
            QTRY_VERIFY(page.progressDialog() && page.progressDialog()->isFinished());
            QCOMPARE(finished.count(), 0);
            QCOMPARE(engine->state(), CleanEngine::Error);
        }
        // Fetched after the loop, so it is the dialog of the last scan.
        ProgressDialog* dialog = page.progressDialog();
        QCOMPARE(dialog->findChildren<QLabel*>().at(1)->text(), QStringLiteral("Operation failed"));
        QCOMPARE(dialog->findChildren<QLabel*>().at(2)->text(), expected);
        QCOMPARE(page.emptyStateHint()->text(), expected);
        QVERIFY(page.rows().isEmpty());
        QVERIFY(page.scanButton()->isEnabled());
        QVERIFY(!page.cleanButton()->isEnabled());
    }
};

// The brackets make the two calls one macro argument, and the comma runs them in order:
// preparation first, then the broken file.
QUILLMONT_TEST_MAIN_IMPL(QApplication, TestRegistryUnreadable, (quillmontPrepareWidgetTest(), breakRegistryFile()))
#include "tst_registryunreadable.moc"
