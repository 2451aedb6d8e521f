/*
 * Checks how the link manager picks a language, looks up a web address in its JSON table and opens
 * it. A language comes from the stored setting if it is supported, otherwise from the locale given
 * to the constructor. The setting outlives each manager, so init() removes it before every test,
 * and tests that need one store it before they construct the manager. Addresses are compared as
 * text or caught on their way to the desktop, so no browser starts. The table and the English
 * texts of the error boxes are read straight from the resources.
 */
#include "gui/common/linkmanager.h"

#include "gui/shell/modalwatcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QUrl>

#include "support/testmain.h"
#include "support/urlcatcher.h"

class TestLinkManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void localeDecidesWhenNothingStored_data();
    void localeDecidesWhenNothingStored();
    void storedLanguageDecides_data();
    void storedLanguageDecides();
    void tableHasEveryKeyInEveryLanguage();
    void openLinkHandsTheAddressToTheDesktop();
    void openLinkWithoutParentShowsNoBox();
    void setLanguage();
    void boxTextsHaveEnglish();

private:
    static void storeLanguage(const QString& code);
    static QString storedLanguage();
};

// An empty code removes the key instead of storing an empty text, which gives the state of a first
// start. The settings object is local and writes its change out when it goes out of scope.
void TestLinkManager::storeLanguage(const QString& code)
{
    QSettings native(QStringLiteral("Tolvek"), QStringLiteral("Quillmont"));
    if (code.isEmpty())
        native.remove(QStringLiteral("language"));
    else
        native.setValue(QStringLiteral("language"), code);
}

// A missing key reads as an empty string, which the tests take as "nothing stored".
QString TestLinkManager::storedLanguage()
{
    return QSettings(QStringLiteral("Tolvek"), QStringLiteral("Quillmont")).value(QStringLiteral("language")).toString();
}

void TestLinkManager::init()
{
    storeLanguage(QString());
}

void TestLinkManager::localeDecidesWhenNothingStored_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("helpLink");
    // Hong Kong shares the Traditional Chinese links of zh_TW, while zh_CN has none and gets
    // English. For other locales the region is dropped, so pt_BR gives pt, and an unsupported one
    // such as sv_SE falls back to en. In the address zh_TW is written zh-tw.
    QTest::newRow("zh_HK") << "zh_HK" << "zh_TW" << "https://www.quillmont.example/zh-tw/help";
    QTest::newRow("zh_TW") << "zh_TW" << "zh_TW" << "https://www.quillmont.example/zh-tw/help";
    QTest::newRow("zh_CN") << "zh_CN" << "en" << "https://www.quillmont.example/en/help";
    QTest::newRow("pt_BR") << "pt_BR" << "pt" << "https://www.quillmont.example/pt/help";
    QTest::newRow("sv_SE") << "sv_SE" << "en" << "https://www.quillmont.example/en/help";
    QTest::newRow("de_AT") << "de_AT" << "de" << "https://www.quillmont.example/de/help";
    QTest::newRow("empty") << "" << "en" << "https://www.quillmont.example/en/help";
}

void TestLinkManager::localeDecidesWhenNothingStored()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, helpLink);
    LinkManager links(locale);
    QCOMPARE(links.currentLanguage(), language);
    QCOMPARE(links.getLink(QStringLiteral("support"), QStringLiteral("help")), helpLink);
    // A language worked out from the locale must not be saved, or it would win over a changed
    // locale at the next start.
    QVERIFY(storedLanguage().isEmpty());
}

void TestLinkManager::storedLanguageDecides_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // zh_TW is not on the language menu but is a supported link language.
    QTest::newRow("zh_TW used") << "zh_TW" << "fr_FR" << "zh_TW";
    QTest::newRow("ko over French") << "ko" << "fr_FR" << "ko";
    // An unsupported code counts as nothing stored, so de_DE decides and gives de.
    QTest::newRow("ru ignored") << "ru" << "de_DE" << "de";
    // Codes are compared exactly: "DE" does not match "de", so the Italian locale wins.
    QTest::newRow("case matters") << "DE" << "it_IT" << "it";
}

void TestLinkManager::storedLanguageDecides()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, language);
    storeLanguage(stored);
    LinkManager links(locale);
    QCOMPARE(links.currentLanguage(), language);
    // The constructor leaves the stored value as it was, even one it ignored.
    QCOMPARE(storedLanguage(), stored);
}

void TestLinkManager::tableHasEveryKeyInEveryLanguage()
{
    QFile file(QStringLiteral(":/rules/links.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject meta = root.value(QStringLiteral("metadata")).toObject();
    QCOMPARE(meta.value(QStringLiteral("version")).toString(), QStringLiteral("1.0.0"));
    QCOMPARE(meta.value(QStringLiteral("fallback_language")).toString(), QStringLiteral("en"));

    LinkManager links(QStringLiteral("en_US"));
    const QStringList languages = {"en", "fr", "de", "ja", "es", "ko", "zh_TW", "nl", "pt", "it"};
    // The comparison includes the order, so moving a language in the table's list fails here as
    // well as adding or dropping one.
    QCOMPARE(links.supportedLanguages(), languages);

    const QList<QPair<QString, QString>> keys = {
        {"support", "help"}, {"support", "contact"}, {"support", "tutorial"}, {"support", "faq"},
        {"menu", "about"}, {"menu", "support"}, {"menu", "updates"}, {"website", "home"},
    };
    // Adds up the keys of every section but the metadata, here 4 for support, 3 for menu and 1 for
    // website. A key added to the table and not to the list above makes the totals differ, so it
    // cannot slip past the checks below.
    int keyCount = 0;
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != QLatin1String("metadata"))
            keyCount += it.value().toObject().size();
    QCOMPARE(keyCount, keys.size());

    for (const QString& language : languages) {
        const QJsonObject help = root.value("support").toObject().value("help").toObject();
        for (const auto& key : keys) {
            const QJsonObject entries = root.value(key.first).toObject().value(key.second).toObject();
            // A missing section, key or language reads as an empty text, and an empty QUrl is not
            // valid, so gaps are reported with their key and language.
            const QUrl url(entries.value(language).toString());
            QVERIFY2(url.isValid() && url.scheme() == QLatin1String("https"),
                     qPrintable(key.first + "/" + key.second + " " + language));
            QCOMPARE(url.host(), QStringLiteral("www.quillmont.example"));
        }
        // Catches an address filed under the wrong language: zh_TW must contain /zh-tw/. The
        // slashes keep a short code such as "it" from matching inside another word.
        QVERIFY(help.value(language).toString().contains(QLatin1Char('/') + language.toLower().replace('_', '-') + QLatin1Char('/')));
    }
}

void TestLinkManager::openLinkHandsTheAddressToTheDesktop()
{
    UrlCatcher catcher;
    // Sends https addresses to the catcher in place of a browser. The catcher is a local, so the
    // handler is taken back before the addresses are compared.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // Differs from the English locale passed below, so the /ja/ address also shows that openLink()
    // follows the stored language.
    storeLanguage(QStringLiteral("ja"));
    LinkManager links(QStringLiteral("en_US"));
    QVERIFY(links.openLink(QStringLiteral("support"), QStringLiteral("contact"), nullptr));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.quillmont.example/ja/contact"))});
}

void TestLinkManager::openLinkWithoutParentShowsNoBox()
{
    LinkManager links(QStringLiteral("en_US"));
    ModalWatcher watcher;
    // First an unknown key in a known section, then a known key in an unknown section; both have
    // to fail.
    QVERIFY(!links.openLink(QStringLiteral("support"), QStringLiteral("nothing"), nullptr));
    QVERIFY(!links.openLink(QStringLiteral("nothing"), QStringLiteral("help"), nullptr));
    // Gives a box that was only queued the time to appear; without the wait it would go unnoticed.
    QTest::qWait(50);
    QVERIFY(watcher.seen().isEmpty());

    // With a parent the user is told.
    QWidget parent;
    QVERIFY(!links.openLink(QStringLiteral("support"), QStringLiteral("nothing"), &parent));
    // Read without waiting, so the box must have been seen by the time openLink() returned.
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(watcher.seen().first().className, QStringLiteral("QMessageBox"));
}

void TestLinkManager::setLanguage()
{
    LinkManager links(QStringLiteral("en_US"));
    QSignalSpy spy(&links, &LinkManager::languageChanged);

    // Neither call may change anything: ru is not supported and en is already in use. No signal is
    // sent and nothing is stored.
    links.setLanguage(QStringLiteral("ru"));
    links.setLanguage(QStringLiteral("en"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(links.currentLanguage(), QStringLiteral("en"));
    QVERIFY(storedLanguage().isEmpty());

    // A real change does three things: one signal with the new code, a stored setting, and links
    // in the new language from the same object.
    links.setLanguage(QStringLiteral("de"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), QStringLiteral("de"));
    QCOMPARE(storedLanguage(), QStringLiteral("de"));
    QCOMPARE(links.getLink(QStringLiteral("menu"), QStringLiteral("about")), QStringLiteral("https://www.quillmont.example/de/about"));
}

void TestLinkManager::boxTextsHaveEnglish()
{
    // The Chinese source text is the lookup key, so it has to match the text in the code exactly,
    // line breaks included. QTranslator returns an empty string for an unknown text, which makes a
    // missing translation fail here. The %1 must survive translation, as the address is put in its
    // place.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/Quillmont_en.qm")));
    QCOMPARE(english.translate("LinkManager", "配置错误"), QStringLiteral("Configuration error"));
    QCOMPARE(english.translate("LinkManager", "无法加载页面链接。\n\n请联系技术支持或重新安装软件。"),
             QStringLiteral("Unable to load page link.\n\nPlease contact technical support or reinstall the software."));
    QCOMPARE(english.translate("LinkManager", "无法打开浏览器"), QStringLiteral("Unable to open browser"));
    QCOMPARE(english.translate("LinkManager", "无法打开默认浏览器。\n\n请手动复制链接访问：\n%1"),
             QStringLiteral("Unable to open the default browser.\n\nPlease manually copy the link to visit:\n%1"));
}

QUILLMONT_WIDGET_TEST_MAIN(TestLinkManager)
#include "tst_linkmanager.moc"
