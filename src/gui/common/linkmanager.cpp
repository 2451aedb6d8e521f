/*
 * Loads the link table from a resource, settles on a language and opens links in the browser. The
 * constructor reads the table first and picks the language from what it lists; after that
 * getLink() looks up category, key and language in turn, falling back where the language has no
 * link. openLink() builds on getLink() and reports failures, while setLanguage() changes the
 * language, stores it and tells listeners.
 */
#include "gui/common/linkmanager.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>
#include <QtDebug>

namespace {
LinkManager* s_instance = nullptr;
}

LinkManager* LinkManager::instance()
{
    // Created on first use, without a parent, and kept from then on; the check takes no lock.
    if (!s_instance)
        s_instance = new LinkManager(QLocale::system().name());
    return s_instance;
}

LinkManager::LinkManager(const QString& systemLocaleName, QObject* parent)
    : QObject(parent)
{
    // Must come before detectLanguage(), which relies on the supported and fallback languages read
    // here. If loading fails the list stays empty, so detection ends at the default fallback "en"
    // and each lookup finds no category.
    if (!loadLinks())
        qCritical().noquote() << "[LinkManager] 加载链接配置失败！";
    m_currentLanguage = detectLanguage(systemLocaleName);
    qDebug().noquote() << "[LinkManager] Current language:" << m_currentLanguage;
    qDebug().noquote() << "[LinkManager] Supported languages:" << m_supportedLanguages.join(QStringLiteral(", "));
}

bool LinkManager::loadLinks()
{
    QFile file(QStringLiteral(":/rules/links.json"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical().noquote() << "[LinkManager] 无法打开 links.json:" << file.errorString();
        return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (doc.isNull() || !doc.isObject()) {
        qCritical().noquote() << "[LinkManager] JSON 格式错误";
        return false;
    }
    const QJsonObject root = doc.object();
    // The metadata is optional: without it no language counts as supported, and the fallback keeps
    // its default.
    if (root.contains(QStringLiteral("metadata"))) {
        const QJsonObject meta = root.value(QStringLiteral("metadata")).toObject();
        const QJsonArray languages = meta.value(QStringLiteral("supported_languages")).toArray();
        for (const QJsonValue& language : languages)
            m_supportedLanguages.append(language.toString());
        if (meta.contains(QStringLiteral("fallback_language")))
            m_fallbackLanguage = meta.value(QStringLiteral("fallback_language")).toString();
        qDebug().noquote() << "[LinkManager] Links version:" << meta.value(QStringLiteral("version")).toString()
                           << "last updated:" << meta.value(QStringLiteral("last_updated")).toString();
    }
    // The whole root is kept, so categories are its top-level keys, next to "metadata".
    m_links = root;
    return true;
}

QString LinkManager::detectLanguage(const QString& systemLocaleName) const
{
    const QSettings native(QStringLiteral("Tolvek"), QStringLiteral("Quillmont"));
    // A stored choice wins over the system locale, but only while the table still lists it;
    // otherwise the locale decides, "de_DE" giving "de" if that is supported.
    const QString stored = native.value(QStringLiteral("language"), QString()).toString();
    if (!stored.isEmpty() && m_supportedLanguages.contains(stored))
        return stored;
    const QString mapped = mapLocale(systemLocaleName);
    return m_supportedLanguages.contains(mapped) ? mapped : m_fallbackLanguage;
}

QString LinkManager::mapLocale(const QString& localeName)
{
    // Compared in full, as the two-letter prefix used below cannot tell the Chinese locales apart.
    // "zh" is not among the known prefixes, so "zh_SG", say, ends up as "en".
    if (localeName == QLatin1String("zh_TW") || localeName == QLatin1String("zh_HK"))
        return QStringLiteral("zh_TW");
    if (localeName == QLatin1String("zh_CN"))
        return QStringLiteral("en");
    static const QStringList known = {
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
        QStringLiteral("ja"), QStringLiteral("es"), QStringLiteral("ko"),
        QStringLiteral("nl"), QStringLiteral("pt"), QStringLiteral("it"),
    };
    const QString prefix = localeName.left(2).toLower();
    return known.contains(prefix) ? prefix : QStringLiteral("en");
}

QString LinkManager::linkFor(const QString& category, const QString& key, const QString& language) const
{
    if (!m_links.contains(category)) {
        qWarning().noquote() << "[LinkManager] Unknown link category:" << category;
        return QString();
    }
    const QJsonObject keys = m_links.value(category).toObject();
    if (!keys.contains(key)) {
        qWarning().noquote() << "[LinkManager] Unknown link key:" << category << key;
        return QString();
    }
    const QJsonObject entries = keys.value(key).toObject();
    // An entry that is present but empty is returned as it is, without trying the fallback;
    // getLink() catches that case.
    if (entries.contains(language))
        return entries.value(language).toString();
    if (entries.contains(m_fallbackLanguage)) {
        qWarning().noquote() << "[LinkManager] No" << language << "link for" << category << key
                             << "- using" << m_fallbackLanguage;
        return entries.value(m_fallbackLanguage).toString();
    }
    qCritical().noquote() << "[LinkManager] No link at all for" << category << key;
    return QString();
}

QString LinkManager::getLink(const QString& category, const QString& key) const
{
    QString link = linkFor(category, key, m_currentLanguage);
    if (!link.isEmpty())
        return link;
    qWarning().noquote() << "[LinkManager] Trying the fallback language for" << category << key;
    // Helps when the current language has an empty entry, since a missing one has already been
    // replaced in linkFor(). An unknown category or key fails again here and is logged a second
    // time.
    link = linkFor(category, key, m_fallbackLanguage);
    if (link.isEmpty()) {
        qCritical().noquote() << "[LinkManager] Link not found:" << category << key;
        qCritical().noquote() << "[LinkManager] Please check links.json";
    }
    return link;
}

bool LinkManager::openLink(const QString& category, const QString& key, QWidget* parent)
{
    const QString link = getLink(category, key);
    if (link.isEmpty()) {
        qCritical().noquote() << "[LinkManager] Cannot open link:" << category << key;
        if (parent)
            QMessageBox::critical(parent, tr("配置错误"),
                                  tr("无法加载页面链接。\n\n请联系技术支持或重新安装软件。"),
                                  QMessageBox::Ok);
        return false;
    }
    // True means only that the link was handed over to the desktop, not that the page loaded.
    if (QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode))) {
        qDebug().noquote() << "[LinkManager] Opened" << link;
        return true;
    }
    qWarning().noquote() << "[LinkManager] The default browser did not open" << link;
    if (parent)
        QMessageBox::warning(parent, tr("无法打开浏览器"),
                             tr("无法打开默认浏览器。\n\n请手动复制链接访问：\n%1").arg(link),
                             QMessageBox::Ok);
    return false;
}

void LinkManager::setLanguage(const QString& code)
{
    // An unsupported code changes nothing, and the current one returns early, so listeners hear of
    // real changes only.
    if (!m_supportedLanguages.contains(code)) {
        qWarning().noquote() << "[LinkManager] 不支持的语言:" << code;
        return;
    }
    if (code == m_currentLanguage)
        return;
    m_currentLanguage = code;
    // The same settings store that detectLanguage() reads, so the choice holds at the next start.
    QSettings native(QStringLiteral("Tolvek"), QStringLiteral("Quillmont"));
    native.setValue(QStringLiteral("language"), code);
    qDebug().noquote() << "[LinkManager] Link language set to" << code;
    // Emitted last, so that a listener calling getLink() already gets links in the new language.
    Q_EMIT languageChanged(code);
}
