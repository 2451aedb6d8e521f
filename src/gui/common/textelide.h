#pragma once

#include <QString>

// Keeps the start and the end of a long text and puts "..." between them:
// texts longer than maxLength become head characters, "..." and tail
// characters.
inline QString elideMiddle(const QString& text, int maxLength, int head, int tail)
{
    if (text.size() <= maxLength)
        return text;
    return text.left(head) + QStringLiteral("...") + text.right(tail);
}
