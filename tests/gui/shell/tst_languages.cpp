#include "gui/shell/mainwindow.h"

#include "app/application.h"
#include "core/identity.h"
#include "core/language.h"
#include "gui/shell/navbutton.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

#include "support/testmain.h"
#include "support/tsfile.h"

// Start-up in each language: the stored choice installs its translation and
// the main window's navigation reads as the translation file says.
class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void navigationTranslated_data();
    void navigationTranslated();

private:
    static QString startWith(const QString& stored, bool* loaded);
    static QStringList navTexts();

    QStringList m_sources; // the navigation as the code writes it
};

QString TestLanguages::startWith(const QString& stored, bool* loaded)
{
    {
        QSettings native(QCoreApplication::organizationName(), QCoreApplication::applicationName());
        native.setValue(QStringLiteral("language"), stored);
        native.sync();
    }
    // A system locale with no translation, so only the stored value can pick one.
    return Language::installTranslation(QStringLiteral("sv_SE"), loaded);
}

QStringList TestLanguages::navTexts()
{
    MainWindow window;
    QStringList texts;
    for (const NavButton* button : window.navButtons())
        texts << button->text();
    return texts;
}

void TestLanguages::initTestCase()
{
    Identity::apply();
    Application::instance()->initialize();
    bool loaded = true;
    startWith(QStringLiteral("zh_TW"), &loaded); // ships no file: the source texts
    QVERIFY(!loaded);
    m_sources = navTexts();
    QCOMPARE(m_sources.size(), 7);
}

void TestLanguages::cleanupTestCase()
{
    startWith(QStringLiteral("zh_TW"), nullptr);
}

void TestLanguages::navigationTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "de", "es", "fr", "it", "ja", "ko", "nl", "pt"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestLanguages::navigationTranslated()
{
    QFETCH(QString, code);
    bool loaded = false;
    QCOMPARE(startWith(code, &loaded), code);
    QVERIFY(loaded);

    const TsFile ts = readTsFile(QDir::cleanPath(QStringLiteral(QUILLMONT_TEST_DATA "/../../resources/translations/Quillmont_")
                                                 + code + QStringLiteral(".ts")));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));

    const QStringList shown = navTexts();
    QCOMPARE(shown.size(), m_sources.size());
    int changed = 0;
    for (int i = 0; i < shown.size(); ++i) {
        const QString expected = tsTranslation(ts, QStringLiteral("MainWindow"), m_sources.at(i));
        QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("no translation of \"%1\"").arg(m_sources.at(i))));
        QCOMPARE(shown.at(i), expected);
        if (shown.at(i) != m_sources.at(i))
            ++changed;
    }
    // English may keep every English text; the others translate at least some.
    if (code != QLatin1String("en"))
        QVERIFY(changed > 0);
}

QUILLMONT_WIDGET_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
