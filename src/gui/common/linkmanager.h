#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// The table of the product's web links in every supported language, loaded
// from ":/rules/links.json", and the one place that opens them.
class LinkManager : public QObject
{
    Q_OBJECT

public:
    static LinkManager* instance();

    // Detects the link language from the stored "language" or, failing
    // that, from the given system locale name ("de_DE"). instance() passes
    // the real system locale; tests pass their own.
    explicit LinkManager(const QString& systemLocaleName, QObject* parent = nullptr);

    QString getLink(const QString& category, const QString& key) const;
    // Opens the link in the default browser. Error boxes get `parent`; with
    // a null parent a failure is only returned.
    bool openLink(const QString& category, const QString& key, QWidget* parent);
    void setLanguage(const QString& code);

    QString currentLanguage() const { return m_currentLanguage; }
    QString fallbackLanguage() const { return m_fallbackLanguage; }
    QStringList supportedLanguages() const { return m_supportedLanguages; }

Q_SIGNALS:
    void languageChanged(const QString& newLanguage);

private:
    bool loadLinks();
    QString detectLanguage(const QString& systemLocaleName) const;
    static QString mapLocale(const QString& localeName);
    QString linkFor(const QString& category, const QString& key, const QString& language) const;

    QString m_currentLanguage;
    QString m_fallbackLanguage = QStringLiteral("en");
    QStringList m_supportedLanguages;
    QJsonObject m_links;
};
