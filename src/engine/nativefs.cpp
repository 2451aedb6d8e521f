/*
 * Turns raw name bytes into printable ASCII, escaping the backslash too so that a literal "\x41"
 * stays distinct.
 */
#include "engine/nativefs.h"

namespace NativeFs {

QString escaped(const QByteArray& raw)
{
    QString out;
    for (const char c : raw) {
        const uchar u = uchar(c);
        if (u >= 0x20 && u < 0x7f && u != '\\')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace NativeFs
