#pragma once

#include <QString>
#include <QStringList>

// One row of the junk rule table: where a kind of junk lives and which file
// names it has.
struct JunkRule
{
    QString id;
    QString name;
    QString description;
    QStringList paths;      // with %VARIABLE% placeholders, see JunkCleaner::expandPath
    QStringList patterns;   // "*" and "?" wildcards against whole file names
    bool defaultChecked = true;
    int riskLevel = 0;
    bool recursive = true;
};
