#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Registered with QDesktopServices::setUrlHandler, receives the addresses
// that would have gone to the desktop's default handler (browser, file
// manager), so tests never start one.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};
