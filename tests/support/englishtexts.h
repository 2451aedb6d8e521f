#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The program's English, as an English user sees it: plural forms chosen and
// the Chinese source texts replaced. Installed while the object lives.
class EnglishTexts
{
public:
    EnglishTexts()
    {
        m_loaded = m_translator.load(QStringLiteral(":/translations/Quillmont_en.qm"))
                   && QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&m_translator); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
