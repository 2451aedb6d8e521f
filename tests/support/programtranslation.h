#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The program's translation of one language, installed for as long as this
// lives (or until remove()).
class ProgramTranslation
{
public:
    explicit ProgramTranslation(const QString& code)
    {
        m_installed = m_translator.load(QStringLiteral(":/translations/Quillmont_%1.qm").arg(code))
                      && QCoreApplication::installTranslator(&m_translator);
    }
    ~ProgramTranslation() { remove(); }
    ProgramTranslation(const ProgramTranslation&) = delete;
    ProgramTranslation& operator=(const ProgramTranslation&) = delete;

    bool isInstalled() const { return m_installed; }
    void remove()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }

private:
    QTranslator m_translator;
    bool m_installed = false;
};
