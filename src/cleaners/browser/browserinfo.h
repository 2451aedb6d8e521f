#pragma once

#include <QString>

// The five browsers the cleaner knows. A plain int so that pages can carry it
// on widgets as a number.
enum BrowserType : int { Chrome = 0, Edge = 1, Firefox = 2, Opera = 3, Brave = 4 };

struct BrowserInfo
{
    QString name;          // display name, translated when the list is built
    QString dataPath;      // user data folder, "/" separators
    QString cachePath;     // Firefox: the local profiles folder
    QString profilesPath;  // Firefox: the roaming profiles folder
    BrowserType type = Chrome;
    bool installed = false;
};

namespace Browsers {

// Untranslated name, for everything that must not change with the language;
// empty for an unknown type.
QString sourceName(int type);
// Prefix of the browser's category ids: the source name in lower case with
// spaces as "_" ("google_chrome").
QString key(int type);
// File name of the browser's main executable; empty for an unknown type.
QString executableName(int type);

} // namespace Browsers
