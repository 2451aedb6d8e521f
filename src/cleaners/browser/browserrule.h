#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QByteArray;

// One kind of browser data: where the Chromium family keeps it and, where it
// differs, where Firefox does.
struct BrowserRule
{
    QString id;
    QString name;
    QString description;
    QString subPath;          // below a Chromium profile; empty: the profile itself
    QString firefoxSubPath;
    QStringList patterns;
    QStringList firefoxPatterns;
    bool defaultChecked = true;
    int riskLevel = 0;
};

namespace BrowserRules {

// Parses a rule table ({"version": ..., "rules": [...]}). Missing or
// mistyped keys take their defaults. Returns false, leaving rules alone, when
// the text is not a JSON object.
bool parse(const QByteArray& json, QList<BrowserRule>* rules);

} // namespace BrowserRules
