/*
 * Picks the interface language and installs it for the whole process. installTranslation() reads
 * the stored choice, falls back to the system locale and hands the result to installLanguage(),
 * which sets the default locale and swaps two translators, Qt's and the program's. s_installed
 * remembers the outcome, so current() need not read the settings again. The application and
 * organization names must be set first, since they locate the settings store.
 */
#include "core/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <QtDebug>

namespace Language {

namespace {
// Empty until a language is installed; current() then works the choice out itself.
QString s_installed;
}

QString fromSystemLocale(const QString& localeName)
{
    static const QStringList shipped = {
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
        QStringLiteral("ja"), QStringLiteral("es"), QStringLiteral("ko"),
        QStringLiteral("nl"), QStringLiteral("pt"), QStringLiteral("it"),
    };
    // "de_AT" gives "de". A three-letter code is cut too: "fil_PH" becomes "fi", which is not in
    // the list, and ends at English.
    const QString prefix = localeName.left(2);
    if (shipped.contains(prefix))
        return prefix;
    if (prefix == QLatin1String("zh"))
        return QStringLiteral("zh_TW");
    return QStringLiteral("en");
}

QString choose(const QString& stored, const QString& systemLocaleName)
{
    return stored.isEmpty() ? fromSystemLocale(systemLocaleName) : stored;
}

QString translationFile(const QString& language)
{
    return QStringLiteral(":/translations/Quillmont_%1.qm").arg(language);
}

QString storedLanguage()
{
    QSettings native(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    return native.value(QStringLiteral("language"), QString()).toString();
}

QString installTranslation(const QString& systemLocaleName, bool* loaded)
{
    qDebug().noquote() << "========== Translation Init ==========";
    QSettings native(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const QString stored = native.value(QStringLiteral("language"), QString()).toString();
    qDebug().noquote() << "[Main] Settings path:" << native.fileName();
    qDebug().noquote() << "[Main] User language from settings:" << stored;

    if (stored.isEmpty())
        qDebug().noquote() << "[Main] System language:" << systemLocaleName;
    const QString language = choose(stored, systemLocaleName);
    if (stored.isEmpty())
        qDebug().noquote() << "[Main] Auto-detected:" << language;
    else
        qDebug().noquote() << "[Main] Using user language:" << language;

    const QString file = translationFile(language);
    qDebug().noquote() << "[Main] Translation file:" << file;
    qDebug().noquote() << "[Main] File exists:" << QFile::exists(file);

    bool installed = false;
    if (QFile::exists(file)) {
        installed = installLanguage(language);
        qDebug().noquote() << (installed ? "[Main] ✓ Translation loaded successfully:" : "[Main] ✗ Failed to install translator")
                           << language;
    } else {
        // Still called without a file, because the default locale and Qt's own texts do not depend
        // on the program's translation.
        installLanguage(language);
        qDebug().noquote() << "[Main] ✗ Failed to load translation file:" << file;
    }
    qDebug().noquote() << "=======================================";
    if (loaded)
        *loaded = installed;
    s_installed = language;
    return language;
}

QStringList qtTranslationFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool installLanguage(const QString& language)
{
    // Numbers and sizes follow the language, not the machine's regional settings.
    const QLocale locale(language);
    QLocale::setDefault(locale);

    // Static because Qt keeps only a pointer to an installed translator, which must outlive this
    // call.
    static QTranslator program;
    static QTranslator qt;
    // Both are taken out before they load again, so a later call replaces the earlier language
    // instead of adding to it.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    // Qt's own texts (message box buttons, standard dialogs); "pt" finds
    // qtbase_pt_BR, the only Portuguese Qt ships.
    bool qtLoaded = false;
    for (const QString& folder : qtTranslationFolders()) {
        if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            qtLoaded = QCoreApplication::installTranslator(&qt);
            break;
        }
    }
    // Qt's source texts are English, so a missing file matters only for other languages.
    if (!qtLoaded && language != QLatin1String("en"))
        qDebug().noquote() << "[Main] No Qt translation found for" << language << "in" << qtTranslationFolders();
    s_installed = language;
    // Installed after Qt's translator, because Qt searches the newest one first. If the file does
    // not load, the source texts show.
    return program.load(translationFile(language)) && QCoreApplication::installTranslator(&program);
}

QString current()
{
    return s_installed.isEmpty() ? choose(storedLanguage(), QLocale::system().name()) : s_installed;
}

} // namespace Language
