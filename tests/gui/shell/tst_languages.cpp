#include "gui/shell/mainwindow.h"

#include "app/application.h"
#include "core/identity.h"
#include "core/language.h"
#include "gui/shell/navbutton.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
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
    void qtButtonsTranslated_data();
    void qtButtonsTranslated();

private:
    static QString startWith(const QString& stored, bool* loaded);
    static QStringList navTexts();

    QStringList m_sources; // the navigation as the code writes it
};

// Returns the code that installTranslation() settled on. The store is found by organization and
// application name, so both must be set before the first call. Callers that don't care whether a
// file was loaded pass null.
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

// A new window per call picks up the translation installed at that moment.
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
    // Starts true so that the check below proves the call reported a failure.
    bool loaded = true;
    startWith(QStringLiteral("zh_TW"), &loaded); // ships no file: the source texts
    QVERIFY(!loaded);
    m_sources = navTexts();
    // Six pages and the settings entry.
    QCOMPARE(m_sources.size(), 7);
}

void TestLanguages::cleanupTestCase()
{
    // Leaves behind the stored choice that m_sources was read under.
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
    // Starts false, the reverse of initTestCase(), because here a file must be loaded.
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
        // Entry i of both lists has to be the same button: the source text is the key, the shown
        // text the value.
        const QString expected = tsTranslation(ts, QStringLiteral("MainWindow"), m_sources.at(i));
        // Checked first, so that a missing entry is reported by its source text and not as a plain
        // mismatch.
        QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("no translation of \"%1\"").arg(m_sources.at(i))));
        QCOMPARE(shown.at(i), expected);
        if (shown.at(i) != m_sources.at(i))
            ++changed;
    }
    // English may keep every English text; the others translate at least some.
    if (code != QLatin1String("en"))
        QVERIFY(changed > 0);
}

void TestLanguages::qtButtonsTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("decimal");
    // The file dialog's type column for a folder, on Linux where Qt draws it.
    QTest::addColumn<QString>("folder");
    QTest::newRow("en") << "en"
                        << "Cancel"
                        << "."
                        << "Folder";
    QTest::newRow("de") << "de"
                        << "Abbrechen"
                        << ","
                        << "Ordner";
    QTest::newRow("es") << "es"
                        << "Cancelar"
                        << ","
                        << "Carpeta";
    QTest::newRow("fr") << "fr"
                        << "Annuler"
                        << ","
                        << "Dossier";
    QTest::newRow("it") << "it"
                        << "Annulla"
                        << ","
                        << "Cartella";
    QTest::newRow("ja") << "ja"
                        << "キャンセル"
                        << "."
                        << "フォルダー";
    QTest::newRow("ko") << "ko"
                        << "취소"
                        << "."
                        << "폴더";
    QTest::newRow("nl") << "nl"
                        << "Annuleren"
                        << ","
                        << "Map";
    QTest::newRow("pt") << "pt"
                        << "Cancelar"
                        << ","
                        << "Pasta";
}

// Qt's own buttons speak the chosen language, and numbers take its separator.
void TestLanguages::qtButtonsTranslated()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(QString, decimal);
    QFETCH(QString, folder);
    startWith(code, nullptr);
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"), QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
    if (code != QLatin1String("en"))
        QVERIFY(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')) != QLatin1String("Yes"));
    QCOMPARE(QLocale().toString(1.5, 'f', 1), QStringLiteral("1") + decimal + QStringLiteral("5"));
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
#else
    QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), folder);
#endif
}

QUILLMONT_WIDGET_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
