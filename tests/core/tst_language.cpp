/*
 * Checks which interface language is chosen and whether its translation gets installed. A stored
 * setting wins over the system locale, an unmatched locale ends in English, and a detected
 * language must not be written back to the settings. The installing test writes the native
 * QSettings itself before each row, then reads the result through the return value, the loaded
 * flag and one translated text.
 */
#include "core/identity.h"
#include "core/language.h"
#include "support/testmain.h"

#include <QSettings>

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void systemLocaleTable_data();
    void systemLocaleTable();
    void installs_data();
    void installs();
};

void TestLanguage::initTestCase()
{
    // QSettings is located by the organisation and application names, so the identity has to be in
    // place before installs() opens it.
    Identity::apply();
}

void TestLanguage::systemLocaleTable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // "_XX" is no listed region, so these rows pass on the language part alone: "fr_XX" gives
    // "fr".
    for (const char* code : {"en", "fr", "de", "ja", "es", "ko", "nl", "pt", "it"})
        QTest::newRow(code) << QString::fromLatin1(code) + QStringLiteral("_XX") << QString::fromLatin1(code);
    QTest::newRow("de_AT") << "de_AT" << "de";
    QTest::newRow("pt_BR") << "pt_BR" << "pt";
    // Mainland and Hong Kong locales both map to the one Chinese code, zh_TW.
    QTest::newRow("zh_CN") << "zh_CN" << "zh_TW";
    QTest::newRow("zh_HK") << "zh_HK" << "zh_TW";
    QTest::newRow("sv_SE") << "sv_SE" << "en";
    QTest::newRow("C") << "C" << "en";
    QTest::newRow("empty") << "" << "en";
}

void TestLanguage::systemLocaleTable()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(Language::fromSystemLocale(locale), language);
    // With no stored language, choose() has to give the same answer as the locale table.
    QCOMPARE(Language::choose(QString(), locale), language);
}

void TestLanguage::installs_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("low"); // a text of the interface, as it then reads

    QTest::newRow("stored ko wins over French") << "ko" << "fr_FR" << "ko" << true << "낮음";
    QTest::newRow("de_AT gives German") << "" << "de_AT" << "de" << true << "Niedrig";
    QTest::newRow("zh_CN stays untranslated") << "" << "zh_CN" << "zh_TW" << false << "Low";
    QTest::newRow("sv_SE gives English") << "" << "sv_SE" << "en" << true << "Low";
    QTest::newRow("stored xx starts untranslated") << "xx" << "de_DE" << "xx" << false << "Low";
    QTest::newRow("stored value is not checked") << "fr" << "ja_JP" << "fr" << true << "Faible";
}

void TestLanguage::installs()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(bool, loaded);
    QFETCH(QString, low);

    {
        // The block ends this QSettings before the language is read. Clearing it first keeps one
        // row's stored value out of the next.
        QSettings native(QCoreApplication::organizationName(), QCoreApplication::applicationName());
        native.clear();
        if (!stored.isEmpty())
            native.setValue(QStringLiteral("language"), stored);
        native.sync();
    }

    // Starts as the opposite of the expected value, so a call that never sets the flag fails.
    bool wasLoaded = !loaded;
    QCOMPARE(Language::installTranslation(locale, &wasLoaded), language);
    QCOMPARE(wasLoaded, loaded);
    // translate() returns the source text when nothing matches, so "Low" alone cannot tell English
    // from untranslated. The loaded flag can: sv_SE gives true, zh_CN false.
    QCOMPARE(QCoreApplication::translate("CleanItemWidget", "Low"), low);

    // An auto-detected language holds for this run only.
    QSettings native(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    QCOMPARE(native.contains(QStringLiteral("language")), !stored.isEmpty());
    QCOMPARE(Language::storedLanguage(), stored);
}

QUILLMONT_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
