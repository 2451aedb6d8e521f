#include "core/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <QtDebug>

namespace Language {

namespace {
QString s_installed;
}

QString fromSystemLocale(const QString& localeName)
{
    static const QStringList shipped = {
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
        QStringLiteral("ja"), QStringLiteral("es"), QStringLiteral("ko"),
        QStringLiteral("nl"), QStringLiteral("pt"), QStringLiteral("it"),
    };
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

    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    bool installed = false;
    if (translator.load(file)) {
        installed = QCoreApplication::installTranslator(&translator);
        if (installed)
            qDebug().noquote() << "[Main] ✓ Translation loaded successfully:" << language;
        else
            qDebug().noquote() << "[Main] ✗ Failed to install translator";
    } else {
        qDebug().noquote() << "[Main] ✗ Failed to load translation file:" << file;
    }
    qDebug().noquote() << "=======================================";
    if (loaded)
        *loaded = installed;
    s_installed = language;
    return language;
}

QString current()
{
    return s_installed.isEmpty() ? choose(storedLanguage(), QLocale::system().name()) : s_installed;
}

} // namespace Language
