#pragma once

#include <QString>
#include <QStringList>


// The interface language: chosen once at start-up, from the stored choice or
// the system locale, and installed as a translator for the whole process.
namespace Language {

// Language used when nothing is stored: the locale's two-letter prefix when
// a translation of it ships, "zh_TW" for any Chinese, else "en".
QString fromSystemLocale(const QString& localeName);

// A stored language is used as it stands; otherwise the system locale decides.
QString choose(const QString& stored, const QString& systemLocaleName);

// ":/translations/Quillmont_<language>.qm"
QString translationFile(const QString& language);

// The "language" key of the native settings store ("" when unset).
QString storedLanguage();

// Reads the stored language, chooses, loads and installs the process-wide
// translator, printing the diagnostic lines. Never writes the store.
// Returns the language chosen; loaded tells whether its file was installed.
QString installTranslation(const QString& systemLocaleName, bool* loaded = nullptr);

// Installs one language for the whole process, without reading the store:
// the program's translation, Qt's own (qtbase_<code>.qm, for the standard
// buttons and dialogs) and the default locale that numbers and sizes follow.
// Returns whether the program's translation was installed.
bool installLanguage(const QString& language);

// Where Qt's own translations are looked for, in order: a "translations"
// folder beside the program (the Windows zip and installer ship them there),
// then the Qt installation's folder (Debian's qt6-translations-l10n).
QStringList qtTranslationFolders();

// The language of this run: the one installTranslation() chose, stored or
// detected; before it ran, the one it would choose for the system locale.
QString current();

} // namespace Language
