#include <QCoreApplication>

namespace {

// Texts of Qt's own file dialog that the translations Qt ships lack in most of
// the nine languages: Qt 6 asks for them in a context its files do not have
// yet. Listed here only so that the program's translation files carry them;
// Qt asks in its own context, and the program's translator, installed after
// Qt's, answers first.
struct QtText
{
    const char* source;
    const char* comment;
};

[[maybe_unused]] const QtText kQtTexts[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
};

} // namespace
