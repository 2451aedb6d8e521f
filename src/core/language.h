#pragma once

#include <QString>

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

// The language of this run: the one installTranslation() chose, stored or
// detected; before it ran, the one it would choose for the system locale.
QString current();

} // namespace Language
