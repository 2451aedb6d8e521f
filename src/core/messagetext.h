#pragma once

#include <QString>

#include <initializer_list>

// Messages the core makes in English, for the log and the command line,
// shown in the user's language. Each template is marked with
// QT_TRANSLATE_NOOP(context, ...) where the message is made from it; a
// message that matches one comes back translated with its %1, %2 parts put
// into the translation, any other text (the system's own) as it is.
namespace MessageText {

QString translated(const char* context, std::initializer_list<const char*> templates, const QString& message);

} // namespace MessageText
